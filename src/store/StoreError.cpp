/*
 * Turns a StoreError into a message for the user. Each StoreProblem picks one or two sentences,
 * passed through Tr, that name the file in the platform's native path form and, where the problem
 * concerns one, the table or field. The detail member is not used in the message.
 */
#include "store/StoreError.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFileInfo>

namespace salvero {

QString DescribeStoreError(const StoreError& error) {
    // Native separators, so a path held as C:/data/x.db is shown as C:\data\x.db on Windows.
    const QString file = QDir::toNativeSeparators(error.file);
    switch (error.problem) {
    case StoreProblem::FileMissing:
        return Tr("The file %1 was not found. It belongs to the installation: restore it from a "
                  "backup or reinstall the program.")
            .arg(file);
    case StoreProblem::CannotOpen:
        return Tr("The file %1 could not be opened. Check that it is a file you may read and "
                  "write, and that no other program is using it.")
            .arg(file);
    case StoreProblem::ReadOnly:
        return Tr("The file %1 is read-only, so nothing could be saved in it. Ask whoever looks "
                  "after this computer to allow changes to it.")
            .arg(file);
    case StoreProblem::FolderReadOnly:
        // The folder named is the absolute path of the file's directory, so a relative file name
        // still gives a full folder path.
        return Tr("The folder %1 is read-only, so nothing could be saved in the file %2: saving "
                  "needs a temporary file beside it. Ask whoever looks after this computer to "
                  "allow changes to the folder.")
            .arg(QDir::toNativeSeparators(QFileInfo(error.file).absolutePath()), file);
    case StoreProblem::Damaged:
        return Tr("The file %1 is damaged or is not a database of this program. Restore it from "
                  "a backup or reinstall the program.")
            .arg(file);
    case StoreProblem::InUse:
        return Tr("The file %1 is in use by another program, or by another copy of this one "
                  "that is printing or saving at this moment. Wait a moment and try again.")
            .arg(file);
    case StoreProblem::TableMissing:
        return Tr("The file %1 has no table \"%2\". Restore the file from a backup or reinstall "
                  "the program.")
            .arg(file, error.name);
    case StoreProblem::FieldMissing:
        return Tr("The file %1 lacks the field \"%2\". Restore the file from a backup or "
                  "reinstall the program.")
            .arg(file, error.name);
    case StoreProblem::RecordMissing:
        // QString::arg fills the lowest-numbered marker first, wherever it stands in the text, so
        // %1 is still the file and %2 the name.
        return Tr("The table \"%2\" in the file %1 holds no record. Restore the file from a "
                  "backup or reinstall the program.")
            .arg(file, error.name);
    case StoreProblem::FieldEmpty:
        return Tr("The field \"%2\" in the file %1 holds no value. Enter the value again and "
                  "save it, or restore the file from a backup.")
            .arg(file, error.name);
    case StoreProblem::NotANumber:
        return Tr("The field \"%2\" of the file %1 needs a number, but the value is not a "
                  "valid number.")
            .arg(file, error.name);
    case StoreProblem::UnknownName:
        return Tr("\"%2\" is not a table or field of the file %1.").arg(file, error.name);
    case StoreProblem::WriteFailed:
        return Tr("The file %1 could not be saved to. Check that the disk is not full and "
                  "try again.")
            .arg(file);
    }
    // Reached only by a StoreProblem value outside the listed ones, such as one cast from an
    // integer, because the switch returns for every listed value.
    return Tr("The file %1 could not be used.").arg(file);
}

} // namespace salvero

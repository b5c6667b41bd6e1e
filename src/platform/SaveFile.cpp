/*
 * Lets Qt writers that take a QIODevice save through SafeSave, and words a SaveFailure in the
 * interface's language. open() begins the save, each write goes to SafeSave::Write, and commit()
 * or cancelWriting() closes the device before committing or abandoning; Problem() words whatever
 * failure the save kept.
 */
#include "platform/SaveFile.h"

#include "platform/Translation.h"

#include <QFile>

namespace salvero {

QString DescribeSaveFailure(const SaveFailure& failure) {
    if (failure.reason == SaveFailure::Reason::System)
        return QString::fromLocal8Bit(SystemErrorText(failure.error));
    switch (failure.kind) {
    case PathKind::Folder:
        return Tr("it is a folder");
    case PathKind::Device:
        return Tr("it is a device, not an ordinary file");
    case PathKind::NamedPipe:
        return Tr("it is a named pipe (FIFO), not an ordinary file");
    case PathKind::Socket:
        return Tr("it is a socket, not an ordinary file");
    case PathKind::SymbolicLink:
        return Tr("it is a symbolic link, not an ordinary file");
    case PathKind::Absent:
    case PathKind::Ordinary:
    case PathKind::Other:
        break;
    }
    return Tr("it is not an ordinary file");
}

SaveFile::SaveFile(const QString& target, QObject* parent)
    : QIODevice(parent), m_save(QFile::encodeName(target).toStdString()) {}

SaveFile::~SaveFile() {
    m_save.Abandon();
}

bool SaveFile::open(OpenMode mode) {
    if ((mode & ReadOnly) || !(mode & WriteOnly) || isOpen() || !m_save.Begin())
        return false;
    // Unbuffered keeps QIODevice from holding bytes of its own, so each write reaches writeData at
    // once and its failure shows at once.
    return QIODevice::open(mode | Unbuffered);
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    return m_save.Write(data, static_cast<std::size_t>(size)) ? size : -1;
}

bool SaveFile::commit() {
    // The device is closed first so that nothing more is written through it once the temporary is
    // renamed.
    if (isOpen())
        QIODevice::close();
    return m_save.Commit(); // fails unless open() began the save
}

void SaveFile::cancelWriting() {
    if (isOpen())
        QIODevice::close();
    m_save.Abandon();
}

QString SaveFile::Problem() const {
    return m_save.Failure() ? DescribeSaveFailure(*m_save.Failure()) : QString();
}

} // namespace salvero

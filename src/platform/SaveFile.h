#pragma once

#include "platform/SafeSave.h"

#include <QIODevice>
#include <QString>

// The program's side of the one safe-save routine (platform/SafeSave.h): the failure in the interface's
// language, and the routine as a QIODevice for the writers that take one (the PDF writer).
namespace salvero {

// Why a save failed, to follow "could not be written: ": the system's reason ("No space left on device")
// or what the target is ("it is a folder").
QString DescribeSaveFailure(const SaveFailure& failure);

// A file written whole or not at all: open(WriteOnly), write, then commit(); until then, and after a
// failure or cancelWriting(), the target is untouched and no temporary is left.
class SaveFile final : public QIODevice {
    Q_DISABLE_COPY_MOVE(SaveFile)

public:
    explicit SaveFile(const QString& target, QObject* parent = nullptr);
    ~SaveFile() override;

    bool open(OpenMode mode) override;
    bool commit();
    void cancelWriting();
    // Why open() or commit() failed, in the interface's language (DescribeSaveFailure).
    QString Problem() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    SafeSave m_save;
};

} // namespace salvero

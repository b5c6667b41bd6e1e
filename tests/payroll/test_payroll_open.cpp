// Opening a payroll file in the window: paths that are no file, the Cancel of a reading, and the columns
// a run cannot calculate with, each told with the window going on as it was.
#include "payroll/PayrollWindowFixture.h"

#include <QFileInfo>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace salvero::test {
namespace {

class PayrollOpenTest : public PayrollWindowTest {
protected:
    // The messages told since the last call, emptied.
    std::vector<Message> Told() {
        std::vector<Message> told;
        told.swap(m_presenter.messages);
        return told;
    }
};

// Each path that is no payroll file is refused with a message naming it, and the window goes on with the
// run it had. A pipe without a writer is refused unopened; /dev/zero and /dev/urandom, never ending, are
// never read.
TEST_F(PayrollOpenTest, PathsThatAreNoFileAreRefusedAndTheWindowGoesOn) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->RowCount(), 4u);
    Told();
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("folder"));
    const QString folderNamedCsv = QDir(m_dir.path()).filePath(QStringLiteral("staff-folder.csv"));
    const QString fifo = QDir(m_dir.path()).filePath(QStringLiteral("pipe.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkdir(folderNamedCsv));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char* what;
        bool dropped;
    } cases[] = {
        {folder, "a folder", false},
        {folderNamedCsv, "a folder", true},
        {fifo, "a named pipe (FIFO)", false},
        {QStringLiteral("/dev/zero"), "a device", false},
        {QStringLiteral("/dev/urandom"), "a device", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(c.path)});
            QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            static_cast<QObject*>(m_window.get())->event(&drop);
        } else {
            window->OpenFile(c.path);
        }
        const bool answered = WaitReady(*window);
        // Should the pipe ever be opened for reading, a writer that comes and goes lets it go again.
        if (const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
        ASSERT_TRUE(answered);
        const std::vector<Message> told = Told();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].icon, MessageIcon::Error);
        EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(c.path))) << told[0].text.toStdString();
        EXPECT_TRUE(told[0].text.contains(QLatin1String(c.what))) << told[0].text.toStdString();
        EXPECT_EQ(window->Run()->RowCount(), 4u) << "the run is as it was";
        EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isHidden());
        EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isEnabled());
    }
    // The window still opens a file.
    window->OpenFile(WriteFile(QStringLiteral("again.csv"), "id;Rem\n1;20000\n"));
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(window->Run()->RowCount(), 1u);
}

// Cancel ends the opening at once: the window is free again with the run it had, and what the reading
// gives is no longer awaited.
TEST_F(PayrollOpenTest, CancelEndsTheOpeningAndKeepsTheRun) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    Told();
    QByteArray big = "id;Name;Age;Rem\n";
    for (int i = 0; i < 5000; ++i)
        big += "E" + QByteArray::number(i) + ";Someone;40;20000\n";
    window->OpenFile(WriteFile(QStringLiteral("big.csv"), big));
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    EXPECT_TRUE(window->Busy());
    EXPECT_FALSE(cancel->isHidden());
    EXPECT_FALSE(window->findChild<QProgressBar*>(QStringLiteral("prgPrintAll"))->isHidden());
    EXPECT_EQ(window->focusWidget(), cancel);
    cancel->click();
    EXPECT_FALSE(window->Busy());
    EXPECT_TRUE(cancel->isHidden());
    QTest::qWait(200);
    QApplication::processEvents();
    EXPECT_EQ(window->Run()->RowCount(), 4u);
    EXPECT_TRUE(Label(*window, "lblStatus").contains(QStringLiteral("cancelled")));
    EXPECT_TRUE(Told().empty());
}

// A misspelt input is told with the input it may have meant, the file otherwise opening; a file that
// names none of the calculator's amounts is refused, never opened with every employee at 0.00.
TEST_F(PayrollOpenTest, ColumnsTheCalculatorDoesNotKnowAreTold) {
    PayrollWindow* window = OpenStaff("id;Name;Age;Rem;Trv\r\nE1;Thandi Mokoena;35;18500;3000\r\n");
    ASSERT_NE(window, nullptr);
    std::vector<Message> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("\"Trv\": did you mean Trav?"))) << told[0].text.toStdString();
    EXPECT_FALSE(told[0].text.contains(QStringLiteral("Name")));
    EXPECT_EQ(window->Run()->RowCount(), 1u);

    const QString misspelt = WriteFile(QStringLiteral("misspelt.csv"), "id;Name;Age;Remuneration\r\n"
                                                                         "E1;Thandi Mokoena;35;18500\r\n"
                                                                         "E2;Pieter de Wet;67;42000\r\n");
    window->OpenFile(misspelt);
    ASSERT_TRUE(WaitReady(*window));
    told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].icon, MessageIcon::Error);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("names none of the amounts"))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("\"Remuneration\": did you mean Rem?")));
    EXPECT_EQ(window->Run()->RowCount(), 1u) << "the run is as it was";
    EXPECT_NE(window->RecentFiles().value(0), QFileInfo(misspelt).absoluteFilePath());
}

// A UTF-16 file opens as its text, and the status says that a save writes UTF-8.
TEST_F(PayrollOpenTest, Utf16FileOpensAsItsText) {
    const QString text = QStringLiteral("id;Name;Rem\r\nE1;Zoë Ndlovu;18500\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    PayrollWindow* window = OpenStaff(bytes);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Told().empty());
    ASSERT_EQ(window->Run()->RowCount(), 1u);
    EXPECT_EQ(Cell(*window, 0, Column(*window, QStringLiteral("Name"))), QStringLiteral("Zoë Ndlovu"));
    EXPECT_EQ(Cell(*window, 0, Column(*window, QStringLiteral("TaxDeduction"))), QStringLiteral("3,092.00"));
    EXPECT_TRUE(Label(*window, "lblStatus").contains(QStringLiteral("UTF-16")));
}

// A file is calculated with the settings stored when it opens, never with a copy read earlier, nor with
// stand-ins for settings the store cannot give.
TEST_F(PayrollOpenTest, FilesAreCalculatedWithTheSettingsStoredNow) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    Told();
    const std::string settings = m_paths.SettingsDatabase().toStdString();
    ExecSql(settings, "UPDATE Setup SET EmployeeUIF = 2");
    window->OpenFile(WriteFile(QStringLiteral("staff.csv"), StaffFile));
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(Cell(*window, 0, Column(*window, QStringLiteral("UIFEmployee"))), QStringLiteral("249.56"));

    ExecSql(settings, "ALTER TABLE Setup RENAME TO Away");
    const QString other = WriteFile(QStringLiteral("other.csv"), "id;Rem\n1;20000\n");
    window->OpenFile(other);
    ASSERT_TRUE(WaitReady(*window));
    const std::vector<Message> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("contribution settings could not be read")));
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(other)));
    EXPECT_EQ(window->Run()->RowCount(), 4u) << "the run is as it was";
}

} // namespace
} // namespace salvero::test

/*
 * Opens payroll run windows the way a user does, through the menu or by opening a staff file, then
 * reads back the table the run fills. SetUp installs the report templates and writes the settings
 * before the main window is shown, so windows opened later find them. OpenStaff waits until the
 * window is no longer busy before it returns. Column looks a key up first among the run's input
 * columns, then among the calculator's outputs, which the model places from FirstOutputColumn on.
 */
#pragma once

// The payroll run window's test fixture: a main window over a temporary application folder with the
// tax checks' templates, and a staff file of three employees and one row with an error.
#include "payroll/PayrollRun.h"
#include "payroll/PayrollTableModel.h"
#include "payroll/PayrollWindow.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"
#include "support/BatchRun.h"
#include "support/SettingsDb.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QDropEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include <sstream>

// Lets googletest print a QString in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace salvero::test {

using payroll::PayrollWindow;

// Returns an empty string when the program does not finish within 30 seconds or exits non-zero. A
// caller cannot tell that case from a program that printed nothing.
inline QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Three employees and one row with an error, as a South African spreadsheet saves them.
inline constexpr char StaffFile[] = "id;Name;Age;Rem;Trav;Med\r\n"
                         "E1;Thandi Mokoena;35;18500;3000;0\r\n"
                         "E2;Pieter de Wet;67;42000;0;1500\r\n"
                         "E3;Fatima Essop;29;9800;1200;0\r\n"
                         "E4;Typing Error;40;18 5OO;0;0\r\n";

class PayrollWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallDatabases({"Annual.rpt", "Monthly.rpt", "Weekly.rpt", "Daily.rpt", "comphosE.rpt",
                          "compcar.rpt", "caeprk.rpt", "caepnrk.rpt", "CarComp.rpt", "Salvero.rpt",
                          "Ambrovel.rpt"});
        // Writes the same new-installation values as PayrollFolder, into the application's
        // settings database.
        WriteSettingsDb(m_paths.SettingsDatabase().toStdString(), {0, 0, 1, 1, 1, 0, 0, 12478});
        ShowActiveMainWindow();
    }

    QString WriteFile(const QString& name, const QByteArray& text) {
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT records a failed open and still returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Through File > Payroll run…, as the clerk opens it.
    PayrollWindow* OpenWindow() {
        m_window->findChild<QAction*>(QStringLiteral("mnuPayrollRun"))->trigger();
        return qobject_cast<PayrollWindow*>(m_window->FindWindow(QStringLiteral("frmPayrollRun")));
    }

    PayrollWindow* OpenStaff(const QByteArray& text = StaffFile) {
        const QString path = WriteFile(QStringLiteral("staff.csv"), text);
        auto* window = qobject_cast<PayrollWindow*>(m_window->OpenPayrollFile(path));
        EXPECT_NE(window, nullptr);
        if (window) {
            // Waits up to 20 seconds for the run to finish. A window that stays busy fails the
            // test but is still returned.
            EXPECT_TRUE(WaitReady(*window));
        }
        return window;
    }

    static bool WaitReady(PayrollWindow& window) {
        // qWaitFor keeps processing events while it polls, and gives false on timeout.
        return QTest::qWaitFor([&] { return !window.Busy(); }, 20000);
    }

    static QString Cell(PayrollWindow& w, int row, int column) {
        return w.Model()->data(w.Model()->index(row, column), Qt::DisplayRole).toString();
    }
    static int Column(PayrollWindow& w, const QString& key) {
        const auto& run = *w.Run();
        for (std::size_t c = 0; c < run.Columns().size(); ++c)
            if (QString::fromStdString(run.Columns()[c].name) == key)
                return static_cast<int>(c);
        const auto& outputs = run.Calculator().outputs;
        for (std::size_t i = 0; i < outputs.size(); ++i)
            if (QString::fromStdString(outputs[i]) == key)
                return w.Model()->FirstOutputColumn() + static_cast<int>(i);
        // An unknown key fails the test and gives -1, which callers must not pass on as a real
        // column.
        ADD_FAILURE() << key.toStdString();
        return -1;
    }
    static QString Label(PayrollWindow& w, const char* name) {
        return w.findChild<QLabel*>(QLatin1String(name))->text();
    }
};

} // namespace salvero::test

#pragma once

#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "platform/ReportPreview.h"
#include "shell/MainWindow.h"
#include "shell/SharedState.h"
#include "store/DatabaseSetup.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace salvero::test {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

// What the stand-in windows did, in order.
struct WindowLog {
    std::vector<QString> opened;
    std::vector<QString> closed;
    std::vector<QString> activated;
};

// A calculator window stand-in: records its opening, activation and closing steps.
class StandInWindow final : public QWidget, public ActivationStep {
public:
    StandInWindow(QString name, WindowLog& log, std::function<void()> closingStep)
        : m_name(std::move(name)), m_log(log), m_closingStep(std::move(closingStep)) {
        m_log.opened.push_back(m_name);
        setFixedSize(200, 120);
    }
    void OnActivated() override { m_log.activated.push_back(m_name); }

protected:
    void closeEvent(QCloseEvent* event) override {
        m_log.closed.push_back(m_name);
        if (m_closingStep)
            m_closingStep();
        event->accept();
    }

private:
    QString m_name;
    WindowLog& m_log;
    std::function<void()> m_closingStep;
};

// Types `text` over a field's text as a clerk does: the focus comes by Tab, the old text is selected and
// typed over; Tab then leaves the field, which checks the entry, unless `leave` is false.
inline void TypeOver(QLineEdit* field, const QString& text, bool leave = true) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    if (leave)
        QTest::keyClick(field, Qt::Key_Tab);
}

// A real main window over a temporary application folder, with a recording presenter, a clock set by
// the test and no desktop calculator or printer dialog.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_paths.appDir = m_dir.path();
        // A fixture that sets the state's year calculates that year: the main window takes the year from
        // the preference, as the program does, so the preference says it before the window is made.
        if (m_state.Year != &NewInstallationTaxYear) {
            ASSERT_TRUE(WriteTaxYearChoice(m_paths.AboutPreferenceFile(), *m_state.Year));
        }
        m_window = MakeWindow();
    }

    void TearDown() override {
        // A preview a test opened is a window of its own, outside the main window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreview*>(top))
                preview->close();
        m_window.reset();
        QApplication::processEvents();
    }

    // Freshly installed settings and staging databases in the folder, the state pointing at them, and
    // these report templates of the sources beside them, as a window that prints finds them.
    void InstallDatabases(std::initializer_list<const char*> templates) {
        ASSERT_TRUE(SetUpDatabase(m_paths.SettingsDatabase(), SettingsSchemaScript()));
        ASSERT_TRUE(SetUpDatabase(m_paths.ReportDatabase(), StagingSchemaScript()));
        const QDir resources(
            QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(QStringLiteral("resources")));
        for (const char* name : templates)
            ASSERT_TRUE(
                QFile::copy(resources.filePath(QLatin1String(name)), m_paths.File(QLatin1String(name))))
                << name;
        m_state.ReportDatabasePath = m_paths.ReportDatabase();
        m_state.SettingsDatabasePath = m_paths.SettingsDatabase();
    }

    std::unique_ptr<MainWindow> MakeWindow() {
        ShellOptions options;
        options.clock = [this] { return m_time; };
        options.calculatorPrograms = [this] { return m_programs; };
        options.printerSetup = [this](QPrinter& printer, QWidget*) { m_printerShown = &printer; };
        return std::make_unique<MainWindow>(m_state, m_paths, m_presenter, m_printer, options);
    }

    void CopyHelpFile() {
        const QString source =
            qEnvironmentVariable("SALVERO_SOURCE_DIR") + QStringLiteral("/resources/Salvero2010.hlp");
        ASSERT_TRUE(QFile::copy(source, m_paths.HelpFile())) << source.toStdString();
    }

    void WritePreferenceFile(const QByteArray& content) {
        QFile file(m_paths.AboutPreferenceFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Registers a stand-in for one of the twelve windows, keeping its caption and cascade rule.
    void RegisterStandIn(const QString& menuItem, std::function<void()> closingStep = {}) {
        CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(menuItem);
        const QString name = info.windowName;
        info.factory = [this, name, closingStep](const WindowServices&, SharedState&) {
            return new StandInWindow(name, m_log, closingStep);
        };
        m_window->Registry().Register(info);
    }

    void ShowMainWindow() {
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Shown and active, as the clerk meets it: keys typed go to its windows.
    void ShowActiveMainWindow() {
        ShowMainWindow();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Every window of the registry that has a factory (those `which` takes, where given), opened through the
    // program as its menu item opens it, handed to `look` and closed again; how many were looked at.
    int ForEachWindow(const std::function<void(const CalculatorWindowInfo&, QWidget&)>& look,
                      const std::function<bool(const CalculatorWindowInfo&)>& which = {}) {
        int windows = 0;
        for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
            if (!info.factory || (which && !which(info)))
                continue;
            SCOPED_TRACE(info.windowName.toStdString());
            QWidget* window = m_window->OpenCalculator(info.menuItem);
            if (!window) {
                ADD_FAILURE() << "no window opens for " << info.menuItem.toStdString();
                continue;
            }
            QApplication::processEvents();
            look(info, *window);
            ++windows;
            window->close();
            QApplication::processEvents();
        }
        return windows;
    }

    std::vector<QString> OpenWindowNames() const {
        std::vector<QString> names;
        for (QMdiSubWindow* frame : m_window->MdiArea()->subWindowList())
            if (frame->isVisible() && frame->widget())
                names.push_back(frame->widget()->objectName());
        return names;
    }

    bool m_application = (EnsureApplication(), true); // before the printer
    QTemporaryDir m_dir;
    AppPaths m_paths;
    SharedState m_state;
    RecordingPresenter m_presenter;
    QPrinter m_printer;
    QTime m_time{10, 21};
    QStringList m_programs{QStringLiteral("no-such-calculator-program")};
    QPrinter* m_printerShown = nullptr;
    WindowLog m_log;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace salvero::test

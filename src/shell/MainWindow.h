#pragma once

#include "platform/PrinterSetup.h"
#include "shell/ChildWindow.h"
#include "shell/WindowRegistry.h"

#include <QMainWindow>
#include <QStringList>
#include <QTime>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;

namespace salvero {

struct AppPaths;
struct SharedState;
struct TaxYearFacts;
class HelpViewer;
class MessagePresenter;

// What the main window takes from outside, so that tests can set the clock and the calculator programs
// and keep the printer dialog from showing.
struct ShellOptions {
    std::function<QTime()> clock;                          // empty: the system clock
    std::function<QStringList()> calculatorPrograms;       // empty: DesktopCalculatorPrograms()
    std::function<void(QPrinter&, QWidget*)> printerSetup; // empty: ShowPrinterSetup
    std::vector<CalculatorWindowInfo> calculators;         // empty: CalculatorWindows()
};

// The main window MDIForm1: the frame every calculator window opens in, its menus, start-up,
// Initialise All and exit.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The program's printer holder, which outlives the window (the program builds the printer when first
    // needed).
    MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter, ProgramPrinter& printer,
               ShellOptions options = {}, QWidget* parent = nullptr);
    // A printer made by the caller, which outlives the window.
    MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter, QPrinter& printer,
               ShellOptions options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Centres and shows the window, registers the help file, resets the shared state, records the
    // database paths, then shows the About box and the help notice as the preference and the clock say.
    void StartUp();
    // The same start-up as the program runs it: the window is shown and its first frame drawn before the
    // About box and the help notice are made, then `afterwards` runs. Returns at once; the rest happens
    // in the event loop.
    void StartUpAfterFirstFrame(std::function<void()> afterwards = {});

    // The calculator windows of the menus; tests and later windows register here.
    WindowRegistry& Registry() { return m_registry; }

    // What a menu item does: opens (or activates) the calculator window and answers its content, or
    // nullptr when the window has no factory yet.
    QWidget* OpenCalculator(const QString& menuItem);
    // The content of an open child window ("frmCompHouse", "frmAbout", "frmF1"), or nullptr.
    QWidget* FindWindow(const QString& windowName) const;
    QMdiSubWindow* SubWindowOf(const QString& windowName) const;

    // Opens the payroll run window with a spreadsheet file (a file dropped or named on the command line).
    QWidget* OpenPayrollFile(const QString& file);

    void InitialiseAll();
    // File > Tax Year: the year every window calculates from now on, remembered for the next start. The
    // open calculator windows follow (CalculatorWindow::ChangeYear) and their titles name the year.
    void ChooseTaxYear(const TaxYearFacts& year);
    void ShowAboutBox();            // the Help menu's About item
    void ShowHelpContents();        // the Help menu's Contents item
    void ShowHelpForActiveWindow(); // F1
    void StartCalculator();         // the MS-Calculator command
    void ShowPrinterSetupDialog();

    QMdiArea* MdiArea() const { return m_mdiArea; }
    HelpViewer& Help() { return *m_help; }

    // The order in which Initialise All closes the program's calculator windows.
    static QStringList InitialiseOrder();
    // Design sizes are in twips (1/1440 inch); these convert with the screen's logical resolution.
    int TwipsToPixelsX(int twips) const;
    int TwipsToPixelsY(int twips) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
               std::unique_ptr<ProgramPrinter> kept, ProgramPrinter* shared, ShellOptions options, QWidget* parent);
    void ShowAtStartupPlace();
    void RecordStartupState();
    void ShowStartupWindows();
    void CreateMenus();
    void CreateTaxYearMenu(QMenu* file);
    // A calculator window's title: its caption and the year it calculates.
    QString CalculatorTitle(const QString& caption) const;
    // The design size, widened where the whole menu bar needs more at the user's font.
    QSize OpeningSize() const;
    // Where the size and place are kept in the preferences file.
    static QString GeometryPreferenceKey();
    ChildWindow* AddChild(QWidget* content, const QString& caption, FrameButtons buttons,
                          QSize designTwips = {});
    ChildWindow* OpenChild(const QString& windowName) const;
    void PlaceAtStartup(QMdiSubWindow* frame);
    void MakeRoomFor(QMdiSubWindow* child);
    void KeepInView(QMdiSubWindow* child);
    void ShowHelpNotice();
    bool CloseAllChildren();
    WindowServices Services();

    SharedState& m_state;
    const AppPaths& m_paths;
    MessagePresenter& m_presenter;
    std::unique_ptr<ProgramPrinter> m_keptPrinter; // holds a printer handed in as a QPrinter
    ProgramPrinter& m_printer;
    ShellOptions m_options;
    WindowRegistry m_registry;
    QMdiArea* m_mdiArea;
    HelpViewer* m_help;
    std::map<QString, ChildWindow*> m_open; // open child windows by window object name
};

} // namespace salvero

/*
 * Runs the MDI shell: the menu bar, the child frames, the tax-year and language choices, help,
 * drag-and-drop and closing. Calculator descriptors go into m_registry at construction, and
 * CreateMenus turns them into actions that call OpenCalculator. OpenCalculator builds the content
 * through the descriptor's factory with a fresh WindowServices, wraps it in a ChildWindow via
 * AddChild, and records it in m_open by object name until the frame's close callback removes it.
 * m_state is shared with every window, and its Year drives titles, services and ChooseTaxYear's
 * update of open calculators. Closing the main window first closes every child and stops if any
 * refuses.
 */
#include "payroll/PayrollWindow.h"
#include "shell/MainWindow.h"

#include "kit/CalculatorWindow.h"
#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/CalculatorLauncher.h"
#include "platform/HelpViewer.h"
#include "platform/MessagePresenter.h"
#include "platform/Preferences.h"
#include "platform/PrinterSetup.h"
#include "platform/TranslateTexts.h"
#include "platform/Translation.h"
#include "shell/AboutBox.h"
#include "shell/CalculatorWindows.h"
#include "shell/ChildWindow.h"
#include "shell/SharedState.h"
#include "taxrules/TaxYear.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <tuple>

namespace salvero {

namespace {

// At 96 dpi these give 630 by 511 pixels; OpeningSize widens the first if the menu bar needs more
// room.
constexpr int MainWidthTwips = 9450;
constexpr int MainHeightTwips = 7665;

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
    // Only the caption is translated; the object name stays the same in every language.
    QAction* action = menu->addAction(Tr(caption));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace

// Borrows a printer the caller keeps, so the private constructor receives no owned one.
MainWindow::MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
                       ProgramPrinter& printer, ShellOptions options, QWidget* parent)
    : MainWindow(state, paths, presenter, nullptr, &printer, std::move(options), parent) {}

// Wraps a bare QPrinter in a ProgramPrinter that this window owns for its lifetime.
MainWindow::MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
                       QPrinter& printer, ShellOptions options, QWidget* parent)
    : MainWindow(state, paths, presenter, std::make_unique<ProgramPrinter>(printer), nullptr, std::move(options),
                 parent) {}

// m_printer refers to the shared printer when one is given, and otherwise to the one kept in
// m_keptPrinter.
MainWindow::MainWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
                       std::unique_ptr<ProgramPrinter> kept, ProgramPrinter* shared, ShellOptions options,
                       QWidget* parent)
    : QMainWindow(parent), m_state(state), m_paths(paths), m_presenter(presenter), m_keptPrinter(std::move(kept)),
      m_printer(shared ? *shared : *m_keptPrinter),
      m_options(std::move(options)), m_mdiArea(new QMdiArea(this)), m_help(new HelpViewer(presenter, this)) {
    // Each hook the caller leaves empty gets the desktop's own behaviour: the current time, the
    // desktop calculator programs, or the printer set-up dialog.
    if (!m_options.clock)
        m_options.clock = [] { return QTime::currentTime(); };
    if (!m_options.calculatorPrograms)
        m_options.calculatorPrograms = [] { return DesktopCalculatorPrograms(); };
    if (!m_options.printerSetup)
        m_options.printerSetup = [](QPrinter& p, QWidget* w) { ShowPrinterSetup(p, w); };

    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(Tr("Salvero 2010"));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // The frame area in the desktop's colour for an empty workspace (light grey in a light theme).
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A calculator opened over a maximised window (the payroll run) keeps its own size and title bar.
    m_mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_mdiArea);

    // The year the windows calculate, as the user chose it last (a new installation: its first year).
    m_state.Year = &ProgramTaxYear(m_paths.AboutPreferenceFile());

    // Calculators given in the options replace the program's own; the standard windows are
    // registered only when none are given. The year must be set above before CreateMenus, which
    // checks the matching year item, and before any window opens, since Services dereferences it.
    if (m_options.calculators.empty())
        RegisterCalculatorWindows(m_registry);
    for (CalculatorWindowInfo& info : m_options.calculators)
        m_registry.Register(std::move(info));
    // The descriptors have been moved into the registry; clearing drops the moved-from leftovers.
    m_options.calculators.clear();
    CreateMenus();
    // Called after CreateMenus, because OpeningSize measures the finished menu bar.
    resize(OpeningSize());

    // The signal also fires with a null frame when no window is active, and can name a frame whose
    // content has already ended its close; both cases are skipped. Content that is an
    // ActivationStep gets OnActivated each time its frame becomes active.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* frame) {
        auto* child = dynamic_cast<ChildWindow*>(frame);
        if (!child || child->IsClosed())
            return;
        if (auto* step = dynamic_cast<ActivationStep*>(child->Content()))
            step->OnActivated();
    });

    // F1 anywhere in the main window opens the topic of the active child window.
    auto* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("actHelpTopic"));
    f1->setShortcut(Qt::Key_F1);
    f1->setShortcutContext(Qt::WindowShortcut);
    connect(f1, &QAction::triggered, this, &MainWindow::ShowHelpForActiveWindow);
    addAction(f1);

    // A spreadsheet file dropped on the window opens as a payroll run.
    setAcceptDrops(true);
}

QWidget* MainWindow::OpenPayrollFile(const QString& file) {
    // Opens or raises the payroll window through its menu item. The cast gives null if that item
    // is not registered or its content is another type, and then no file is opened.
    auto* window = qobject_cast<payroll::PayrollWindow*>(OpenCalculator(QStringLiteral("mnuPayrollRun")));
    if (window)
        window->OpenFile(file);
    return window;
}

namespace {

QString DroppedSpreadsheet(const QMimeData* data) {
    // Returns the first dropped URL that is a local file ending in .csv or .txt in any letter
    // case, so "RUN.CSV" matches. A remote URL gives an empty local path and never matches.
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        const QString file = url.toLocalFile();
        if (file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
            file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            return file;
    }
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without such a file is not accepted, so the cursor shows it cannot be dropped here.
    if (!DroppedSpreadsheet(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedSpreadsheet(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPayrollFile(file);
}

// m_open holds plain pointers to frames the MDI area owns. Emptying it first leaves no entry
// pointing at a frame being destroyed along with the area.
MainWindow::~MainWindow() {
    // The child windows go with the area; none is open any more.
    m_open.clear();
}

int MainWindow::TwipsToPixelsX(int twips) const {
    return salvero::TwipsToPixelsX(this, twips);
}

int MainWindow::TwipsToPixelsY(int twips) const {
    return salvero::TwipsToPixelsY(this, twips);
}

// The main window's size and place, kept in the preferences file between starts.
QString MainWindow::GeometryPreferenceKey() {
    return QStringLiteral("MainWindow/Geometry");
}

QSize MainWindow::OpeningSize() const {
    // No menu falls into the overflow button at a large font: every menu is the only way to its windows.
    const int menus = menuBar()->sizeHint().width();
    // Takes the larger of the design width and the menu bar's full width: at 96 dpi with a 700-px
    // menu bar, the window opens 700 by 511.
    return {std::max(TwipsToPixelsX(MainWidthTwips), menus), TwipsToPixelsY(MainHeightTwips)};
}

void MainWindow::changeEvent(QEvent* event) {
    // Without this, a theme change would leave the workspace in the colour of the old palette,
    // which the constructor set only once.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    QMainWindow::changeEvent(event);
}

void MainWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    // Sets the same name on the menu and on its menu-bar action, so either can be found by it.
    auto addMenu = [&](const QString& name, const QString& caption) {
        QMenu* menu = bar->addMenu(Tr(caption));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    // The items of the calculator windows whose descriptors name `menuName` (empty: the menu bar).
    auto addCalculators = [&](QWidget* menu, const QString& menuName) {
        for (const CalculatorWindowInfo& info : m_registry.Windows()) {
            if (info.menu != menuName)
                continue;
            // The descriptor's caption goes through TrMenuItem as UTF-8. The slot captures the
            // item's name by value and looks the descriptor up again when triggered.
            auto* item = new QAction(TrMenuItem(info.itemCaption.toUtf8().constData()), menu);
            item->setObjectName(info.menuItem);
            menu->addAction(item);
            connect(item, &QAction::triggered, this,
                    [this, menuItem = info.menuItem] { OpenCalculator(menuItem); });
        }
    };

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    connect(AddItem(file, "mnuNew", "&Initialise All"), &QAction::triggered, this,
            &MainWindow::InitialiseAll);
    file->addSeparator();
    connect(AddItem(file, "mnuPrinterSet", "&Printer Setup"), &QAction::triggered, this,
            &MainWindow::ShowPrinterSetupDialog);
    file->addSeparator();
    // The interface's language, for the next start (the windows are built in the language of this one).
    QMenu* language = file->addMenu(Tr("&Language"));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    language->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    auto* languages = new QActionGroup(language);
    // Checks the saved choice if there is one, otherwise the language running now, so after a
    // change the menu shows what the next start will use.
    const Language current = ReadLanguageChoice(m_paths.AboutPreferenceFile()).value_or(InstalledLanguage());
    for (const auto& [name, caption, choice] :
         {std::tuple{"mnuLanguageEnglish", "&English", Language::English},
          std::tuple{"mnuLanguageAfrikaans", "&Afrikaans", Language::Afrikaans}}) {
        QAction* item = AddItem(language, name, caption);
        item->setCheckable(true);
        item->setChecked(choice == current);
        languages->addAction(item);
        connect(item, &QAction::triggered, this, [this, chosen = choice] {
            QString error;
            // The choice is only written to the file here; this run keeps the language it started
            // in.
            if (!WriteLanguageChoice(m_paths.AboutPreferenceFile(), chosen, &error)) {
                m_presenter.Show(this, {Tr("The language could not be saved in %1: %2.")
                                            .arg(QDir::toNativeSeparators(m_paths.AboutPreferenceFile()), error),
                                        {}, MessageIcon::Error, MessageButtons::Ok});
                return;
            }
            // The language the program speaks now needs no word about the next start.
            if (chosen == InstalledLanguage())
                return;
            m_presenter.Show(this, {Tr("The new language takes effect when Salvero 2010 is started again."), {},
                                    MessageIcon::Information, MessageButtons::Ok});
        });
    }
    CreateTaxYearMenu(file);
    file->addSeparator();
    // Counting actions shows whether any window was placed in the File menu, so the separator
    // before Exit is added only then and never doubled.
    const int beforeWindows = file->actions().size();
    addCalculators(file, QStringLiteral("mnuFile"));
    if (file->actions().size() > beforeWindows)
        file->addSeparator();
    connect(AddItem(file, "mnuExit", "E&xit"), &QAction::triggered, this, &QWidget::close);

    // The calculator menus follow File in the table's order. An empty name then places the
    // remaining descriptors' items directly on the bar.
    for (const CalculatorMenu& menu : CalculatorMenus())
        addCalculators(addMenu(menu.name, menu.caption), menu.name);
    // Windows of their own on the menu bar, then the desktop calculator's command.
    addCalculators(bar, QString());
    // "MS-Ca&lculator": the letter M is Company House's on the same bar.
    QAction* calculator = bar->addAction(Tr("MS-Ca&lculator"));
    calculator->setObjectName(QStringLiteral("mnuMSCalculator"));
    connect(calculator, &QAction::triggered, this, &MainWindow::StartCalculator);

    QMenu* help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    connect(AddItem(help, "mnuContents", "C&ontents"), &QAction::triggered, this,
            &MainWindow::ShowHelpContents);
    help->addSeparator();
    connect(AddItem(help, "mnuAbout", "&About Salvero2010..."), &QAction::triggered, this,
            &MainWindow::ShowAboutBox);

    // F10 takes the keyboard to the menu bar from anywhere: while a calculator window has the focus its
    // own mnemonics answer the Alt+letter keys, several of which the menus share.
    auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    toMenuBar->setObjectName(QStringLiteral("scMenuBar"));
    toMenuBar->setContext(Qt::ApplicationShortcut);
    // File is always the bar's first action here, so constFirst never meets an empty list and F10
    // lands on File.
    connect(toMenuBar, &QShortcut::activated, this, [bar] {
        bar->setFocus(Qt::ShortcutFocusReason);
        bar->setActiveAction(bar->actions().constFirst());
    });
}

void MainWindow::CreateTaxYearMenu(QMenu* file) {
    QMenu* years = file->addMenu(Tr("&Tax Year"));
    years->setObjectName(QStringLiteral("mnuTaxYear"));
    years->menuAction()->setObjectName(QStringLiteral("mnuTaxYear"));
    auto* group = new QActionGroup(years);
    // One checkable item per known year in an exclusive group, with the year chosen at start-up
    // checked.
    for (const TaxYearFacts* year : KnownTaxYears) {
        // "&2024/2025": the access letters go down the list, the first nine by their digit's place.
        const QString label = QString::fromUtf8(year->Label);
        QAction* item = years->addAction(label);
        // The object name ends in the label's last four characters: "2024/2025" gives
        // "mnuTaxYear2025", the name ChooseTaxYear looks up again.
        item->setObjectName(QStringLiteral("mnuTaxYear") + label.right(4));
        item->setCheckable(true);
        item->setChecked(year == m_state.Year);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, year] { ChooseTaxYear(*year); });
    }
}

QString MainWindow::CalculatorTitle(const QString& caption) const {
    // The translated caption, an em dash and the year's label: "Monthly" in 2024/2025 gives
    // "Monthly — 2024/2025".
    return Tr(caption) + QStringLiteral(" \u2014 ") + QString::fromUtf8(m_state.Year->Label);
}

void MainWindow::ChooseTaxYear(const TaxYearFacts& year) {
    QString error;
    // A failed save only warns; the year still changes for this run.
    if (!WriteTaxYearChoice(m_paths.AboutPreferenceFile(), year, &error))
        m_presenter.Show(this, {Tr("The tax year %1 is used until Salvero 2010 is closed, but it could not be "
                                   "remembered in %2: %3.")
                                    .arg(QString::fromUtf8(year.Label),
                                         QDir::toNativeSeparators(m_paths.AboutPreferenceFile()), error),
                                {}, MessageIcon::Warning, MessageButtons::Ok});
    // findChildren searches the whole tree below the main window, so the year's item is checked
    // even when this is called from somewhere other than the menu.
    for (QAction* item : findChildren<QAction*>(QStringLiteral("mnuTaxYear") + QString::fromUtf8(year.Label).right(4)))
        item->setChecked(true);
    // Choosing the current year again stops after the menu check, and no window is recalculated.
    if (m_state.Year == &year)
        return;
    const BusyCursor busy;
    m_state.Year = &year;
    // Only open calculator windows with a descriptor follow the new year: each recalculates, gets
    // a title naming the year, and is refitted because its texts may change size. Other content
    // keeps what it had.
    for (const auto& [name, child] : m_open) {
        if (child->IsClosed())
            continue;
        auto* calculator = qobject_cast<CalculatorWindow*>(child->Content());
        const CalculatorWindowInfo* info = m_registry.FindByWindowName(name);
        if (!calculator || !info)
            continue;
        calculator->ChangeYear(year);
        child->setWindowTitle(CalculatorTitle(info->caption));
        child->FitContent();
    }
}

WindowServices MainWindow::Services() {
    // Built afresh at each opening, so a window gets the year current when it opens, with the
    // database paths and print destination read from the shared state at that moment.
    return {m_paths,
            m_presenter,
            m_printer,
            *m_help,
            {m_state.ReportDatabasePath, m_state.SettingsDatabasePath, m_state.PrintDestination},
            *m_state.Year};
}

ChildWindow* MainWindow::OpenChild(const QString& windowName) const {
    const auto found = m_open.find(windowName);
    // A frame marked closed counts as absent even while it still sits in m_open, before its
    // callback removes it.
    if (found == m_open.end() || found->second->IsClosed())
        return nullptr;
    return found->second;
}

QWidget* MainWindow::FindWindow(const QString& windowName) const {
    ChildWindow* child = OpenChild(windowName);
    return child ? child->Content() : nullptr;
}

QMdiSubWindow* MainWindow::SubWindowOf(const QString& windowName) const {
    return OpenChild(windowName);
}

ChildWindow* MainWindow::AddChild(QWidget* content, const QString& caption, FrameButtons buttons,
                                  QSize designTwips) {
    const QString name = content->objectName();
    // The callback erases the entry only if it still maps to this frame, so a newer frame under
    // the same name is left in place.
    auto* child = new ChildWindow(content, buttons, designTwips, [this, name](ChildWindow* closed) {
        const auto found = m_open.find(name);
        if (found != m_open.end() && found->second == closed)
            m_open.erase(found);
    });
    child->setWindowTitle(Tr(caption));
    // Texts are translated before FitContent, so the frame is sized for the translated words.
    TranslateTexts(content);
    child->setObjectName(name + QStringLiteral("Frame"));
    // The frame joins the area before FitContent, since only a frame inside the area knows its
    // border.
    m_mdiArea->addSubWindow(child);
    child->FitContent();
    // Stored under the content's object name, which the caller must set first; OpenCalculator sets
    // it to the descriptor's windowName.
    m_open[name] = child;
    return child;
}

QWidget* MainWindow::OpenCalculator(const QString& menuItem) {
    const CalculatorWindowInfo* info = m_registry.FindByMenuItem(menuItem);
    // For an unknown item or a descriptor without a factory, nothing opens and null is returned.
    if (!info || !info->factory)
        return nullptr;
    const BusyCursor busy;
    ChildWindow* child = OpenChild(info->windowName);
    // Already open: restored if minimised, then activated and raised; no second copy is built.
    if (child) {
        if (child->isMinimized())
            child->showNormal();
        m_mdiArea->setActiveSubWindow(child);
        child->raise();
    } else {
        QWidget* content = info->factory(Services(), m_state);
        // A factory may return null, and then no frame is made.
        if (!content)
            return nullptr;
        content->setObjectName(info->windowName);
        child = AddChild(content, info->caption,
                         info->minimiseButton ? FrameButtons::CloseAndMinimise : FrameButtons::CloseOnly);
        // Only calculator windows carry the year in their title, since only they follow
        // ChooseTaxYear.
        if (qobject_cast<CalculatorWindow*>(content))
            child->setWindowTitle(CalculatorTitle(info->caption));
        child->show();
        m_mdiArea->setActiveSubWindow(child);
    }
    // Cascading rearranges every frame in the area, not only this one.
    if (info->cascade)
        m_mdiArea->cascadeSubWindows();
    // The main window grows first, then the frame is moved inside the now larger workspace.
    MakeRoomFor(child);
    KeepInView(child);
    return child->Content();
}

// A window opens inside the visible workspace, its title bar showing, also over a maximised window or
// after the workspace was scrolled: moved in as far as the workspace allows, never above or left of it.
void MainWindow::KeepInView(QMdiSubWindow* child) {
    if (child->isMaximized())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    QRect placed = child->geometry();
    // Right and bottom are pulled in first and left and top last, so a frame bigger than the
    // workspace ends with its top-left corner, and its title bar, inside. In a viewport 600 px
    // wide, a 300-px frame at x 500 moves to 300, and a 700-px frame ends at 0.
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    if (placed.topLeft() != child->pos())
        child->move(placed.topLeft());
}

// A calculator taller or wider than the main window's working area would open cut off behind a scroll
// bar: the main window grows to show it whole, as far as the screen allows, and stays on the screen.
void MainWindow::MakeRoomFor(QMdiSubWindow* child) {
    const QSize area = m_mdiArea->viewport()->size();
    const QRect frame = child->geometry();
    // How far the frame reaches past the viewport: with a viewport 600 px wide and a frame whose
    // right edge is at 699, 100 more pixels are wanted. A frame that fits gives 0.
    const int wider = std::max(0, frame.right() + 1 - area.width());
    const int taller = std::max(0, frame.bottom() + 1 - area.height());
    if (wider == 0 && taller == 0)
        return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect desk = s ? s->availableGeometry() : QRect();
    QSize wanted = size() + QSize(wider, taller);
    if (desk.isValid()) {
        // The desktop's title bar and border around the window.
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        // The gap between frameGeometry and geometry is the desktop's title bar and border. The
        // client size is bounded by the available desktop less that gap, so the whole window still
        // fits.
        const QMargins border(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom());
        wanted = wanted.boundedTo(desk.size().shrunkBy(border));
    }
    resize(wanted);
    if (desk.isValid()) {
        QRect placed = frameGeometry();
        // After growing, a window that now sticks out past the available desktop is moved back
        // onto it; if it still cannot fit, its top-left corner is kept on screen.
        if (!desk.contains(placed)) {
            placed.moveRight(std::min(placed.right(), desk.right()));
            placed.moveBottom(std::min(placed.bottom(), desk.bottom()));
            placed.moveLeft(std::max(placed.left(), desk.left()));
            placed.moveTop(std::max(placed.top(), desk.top()));
            move(placed.topLeft());
        }
    }
}

QStringList MainWindow::InitialiseOrder() {
    return InitialiseAllOrder();
}

void MainWindow::InitialiseAll() {
    // The shared values are reset first. Then the open windows close in the registry's order, each
    // through its own closing step, and a window that refuses stays open.
    ResetSharedState(m_state);
    for (const QString& name : m_registry.InitialiseOrder())
        if (ChildWindow* child = OpenChild(name))
            child->close();
}


void MainWindow::ShowHelpContents() {
    m_help->ShowContents();
}

void MainWindow::ShowHelpForActiveWindow() {
    auto* child = dynamic_cast<ChildWindow*>(m_mdiArea->activeSubWindow());
    if (child && !child->IsClosed()) {
        const QString name = child->Content()->objectName();
        const CalculatorWindowInfo* calculator = m_registry.FindByWindowName(name);
        // Uses the descriptor's help topic where there is one, else the content's object name;
        // with no open child active, the main window's own name.
        m_help->ShowTopic(calculator && !calculator->helpTopic.isEmpty() ? calculator->helpTopic : name);
    } else
        m_help->ShowTopic(objectName());
}

void MainWindow::StartCalculator() {
    // Tries the candidate programs from the options; the message appears only when none of them
    // started.
    if (StartDesktopCalculator(m_options.calculatorPrograms()))
        return;
    m_presenter.Show(this,
                     {Tr("The Microsoft Calculator is not installed or in the Windows directory"),
                      ApplicationTitle(), MessageIcon::None, MessageButtons::Ok});
}

void MainWindow::ShowPrinterSetupDialog() {
    try {
        m_options.printerSetup(m_printer.Get(), this);
    } catch (...) {
        // The printer set-up reports nothing: a failing dialog leaves the printer as it was.
    }
}

bool MainWindow::CloseAllChildren() {
    QList<ChildWindow*> order;
    // Registry order comes first, so the calculators close as Initialise All would close them. Any
    // other child frame, such as one holding the help notice, follows in the area's order.
    for (const QString& name : m_registry.InitialiseOrder())
        if (ChildWindow* child = OpenChild(name))
            order.append(child);
    for (QMdiSubWindow* frame : m_mdiArea->subWindowList())
        if (auto* child = dynamic_cast<ChildWindow*>(frame);
            child && !child->IsClosed() && !order.contains(child))
            order.append(child);
    bool allClosed = true;
    for (ChildWindow* child : order) {
        // The help notice refuses every close on its own, so it is unlocked here to let the main
        // window end.
        if (auto* notice = dynamic_cast<HelpNotice*>(child->Content()))
            notice->AllowClose();
        // A refusal is recorded, but the remaining windows are still asked to close.
        if (!child->close())
            allClosed = false;
    }
    return allClosed;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A single window that stays open keeps the main window open too.
    if (!CloseAllChildren()) {
        event->ignore();
        return;
    }
    // The help viewer's window, when it has one, closes together with the program.
    if (QWidget* help = m_help->Window())
        help->close();
    // The size and place for the next start; a preferences file that cannot be written keeps the old.
    if (isVisible())
        WritePreference(m_paths.AboutPreferenceFile(), GeometryPreferenceKey(), saveGeometry(), nullptr);
    event->accept();
}

} // namespace salvero

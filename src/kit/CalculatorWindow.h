#pragma once

#include "kit/PrintStep.h"
#include "kit/WindowServices.h"
#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
#include "platform/PrintPanel.h"
#include "store/StagingStore.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QKeyEvent;

// The base of every calculator window. A window builds its rows with a FormBuilder, hands them over with
// Finish(), and then holds only its own rules: its Calculate, its print record and what its design adds.
// What every window gets from here:
//
// - Keyboard: Tab follows the rows top to bottom (the inputs of a row left to right), then the buttons;
//   on opening the focus is in the first input; Enter in an input calls OnEnter() (by default Calculate);
//   Alt+letter presses the window's live buttons and options before the main window's menu bar (while a
//   panel shows, only the panel's); the focus is always visible.
// - Entries: every input's change is noted, so ChangedSinceCalculate() tells whether the figures shown
//   still belong to the entries. An entry a field refuses is always told: with the window's own message
//   where it set one (SetRangeMessage), otherwise with one that names the field's range. The message waits
//   until the event that left the field is done (a click on a button completes first), shows once, and
//   puts the focus back into the field with its text selected.
// - Escape (where the window asks for it, UndoOnEscape): puts back the value the field being edited held
//   when it got the focus (kit/EscapeUndo.h); not while a panel shows or the window closes.
// - Closing: once the window starts closing (its OK, the close box, Initialise All, Exit), its fields say
//   nothing more: a half-typed entry that is refused or committed on the way out writes nothing back into
//   the values, which Initialise All may already have reset.
// - Panels: frames shown over the window (the print panel, a settings panel); ShowPanel disables the
//   window buttons it is given until HidePanel, which gives the focus back to the button that opened it.
//   While a panel shows, Tab goes round the panel's controls and never reaches the fields under it.
//   An entry a panel's field refuses is told as the window's own are.
// - Printing: EnablePrinting() makes the print panel and wires the window's "&Print" button
//   (kit/PrintStep.h). Print runs PrepareToPrint() (by default: Calculate again when an entry changed since
//   the last Calculate, so a printout never pairs new entries with old results; again while the last
//   calculation stopped), shows the panel, and on the panel's buttons prints the window's PrintJobFor().
// - A calculation that stops (a check refused the entries, or the entries give no result) leaves no
//   figures behind: the window's result fields are emptied, so that nothing on screen was worked from
//   other entries, and Print files nothing until a calculation succeeds. A stop that told its own message
//   has said why; for one without (a required net of 0) Print says that there is nothing to print and
//   what to enter.
// - Size: a window with a design size (twips, frame included) is made that size less the frame its child
//   window really has, or larger where this font's captions or a panel need it; one without is fixed at the
//   size its rows need. Where that is taller than the screen leaves it, the rows scroll above the buttons,
//   which stay in view, and the field that takes the focus scrolls into view.
// - The tax year: the window calculates the program's year (Year()). A window that cannot calculate a year
//   yet says so in one line above its rows (YearRefusal) and calculates nothing while that year is chosen.
//   When the program's year changes (ChangeYear) the window keeps its entries, moves what is the year's own
//   (OnYearChanged: its date ranges, the rows of a year's rules) and empties its results: figures of one
//   year never stand under another's name, and the next Calculate (or Print) works them out afresh.
namespace salvero {

class CommandButton;
class EntryField;
class EscapeUndo;
class FormBuilder;
class MnemonicScope;
class ReportEngine;

class CalculatorWindow : public QWidget, public ActivationStep {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorWindow)

public:
    explicit CalculatorWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // "&Calculate": the window's calculation from its values, results shown. False when the calculation
    // stopped (a check of the window refused the entries, its message told, or the entries give no
    // result): the result fields are then empty.
    bool Calculate();
    // True when an entry changed since the last Calculate (or since opening).
    bool ChangedSinceCalculate() const { return m_changed; }
    // False from a calculation that stopped until one succeeds: the result fields show nothing then.
    bool HasResults() const { return m_hasResults; }

    // The tax year the window calculates now.
    const TaxYearFacts& Year() const { return *m_year; }
    // The program's year changed to `year` (see The tax year above).
    void ChangeYear(const TaxYearFacts& year);
    // Why the window cannot calculate `year` yet, in one line; nothing when it can. By default a window
    // calculates 2009/10 only; a window that knows the later years' rules overrides this.
    virtual std::optional<QString> YearRefusal(const TaxYearFacts& year) const;

    // Called by the frame once its border is known (see Size above).
    void FitIntoFrame(const QMargins& frame);

    // Every time the window becomes the active child window: by default the focus goes to the first input
    // when nothing in the window has it (a window that always starts at one field overrides this).
    void OnActivated() override;

    // The first input, where the focus goes on opening.
    QWidget* FirstInput() const;
    // The window's report engine, made at the first printout (nullptr before).
    ReportEngine* Engine() const { return m_print ? m_print->Engine() : nullptr; }
    PrintPanel* PrintPanelWidget() const { return m_print ? m_print->Panel() : nullptr; }

protected:
    const WindowServices& Services() const { return m_services; }
    MessagePresenter& Presenter() const { return m_services.presenter; }
    StoreLocations& Store() { return m_services.store; }

    void SetDesignSize(int widthTwips, int heightTwips) { m_designTwips = QSize(widthTwips, heightTwips); }

    // Takes over the rows and buttons of `form` (built on this window): layout, Tab order, first focus,
    // Enter lines, change tracking and range messages.
    void Finish(FormBuilder& form);
    // The input lines of the form, top to bottom.
    const std::vector<std::vector<QWidget*>>& Lines() const { return m_lines; }
    // The line `widget` belongs to, or -1.
    int LineOf(const QWidget* widget) const;

    // The window's own part of a change of the tax year, Year() already the new one: the date ranges and
    // defaults, the rows that only some years use. The results are emptied afterwards.
    virtual void OnYearChanged() {}

    // Enter (or Return) in an input of line `line`, once its entry has been accepted.
    virtual void OnEnter(int line);

    // The window's own message for an entry `field` refuses, in place of the one naming the range.
    void SetRangeMessage(EntryField* field, std::function<Message(int rangeError)> message);
    // Shows `message` once the current event is done, then puts the focus back into `field`.
    void TellAfterEvent(EntryField* field, const Message& message);
    // The window's own calculation, behind Calculate(): works out and shows the results, or stops and
    // answers false (with its message, or after NoResult()).
    virtual bool OnCalculate() = 0;
    // Called by OnCalculate when it stops without a message of its own (the entries give no result):
    // `whatToEnter` completes the message Print then shows ("Enter the net monthly salary required.").
    void NoResult(const QString& whatToEnter);
    // The fields that show the window's figures, emptied when a calculation stops (besides the form's
    // results, which Finish takes over).
    void AddResultFields(std::vector<QLineEdit*> fields);

    // Escape undoes the entry of the field being edited (see Escape above). `fields` are the entries that
    // remember their value on getting the focus; `keepMemory` the controls whose focus leaves that memory
    // as it is.
    void UndoOnEscape(std::vector<EntryField*> fields, std::vector<QWidget*> keepMemory = {});

    // Panels over the window.
    void ShowPanel(QWidget* panel, std::vector<QWidget*> disabledWhileShown = {});
    void HidePanel(QWidget* panel);
    // The panel in front now, or nullptr.
    QWidget* ShownPanel() const;

    // Printing (see Printing above). `printButton` is the window's "&Print"; `disabledWhilePrinting` are
    // the window's controls that stay disabled while the print panel shows.
    void EnablePrinting(QAbstractButton* printButton, PrintPanelOptions options = {},
                        const QString& engineName = QStringLiteral("rptMainPrint"),
                        std::vector<QWidget*> disabledWhilePrinting = {});
    // What Print does before the panel shows; false stops it.
    virtual bool PrepareToPrint();
    // Where the print panel shows: its top-left corner and width; by default centred over the window.
    virtual QRect PrintPanelArea() const;
    // The printout of the window's values now, in the panel's language, for the panel's name.
    virtual PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // While a panel shows, Tab and Shift+Tab go round its own controls only.
    bool focusNextPrevChild(bool next) override;

private:
    // The print step shows its panel and asks for the job as the window's own code does.
    friend class PrintStep;

    PrintStep& Printing(const QString& engineName = QStringLiteral("rptMainPrint"));
    // The height the window may take on its screen inside the main window, frame `frame` aside.
    int RoomOnScreen(const QMargins& frame) const;
    // Puts the rows into a scroll area of their own above the buttons; false when the window's layout is
    // not the kit's.
    bool ScrollRows();
    // Tells every entry `field` refuses (OnRangeError); once per field.
    void TellRefusals(EntryField* field);
    void OnRangeError(EntryField* field, int rangeError);
    bool UndoEntry();
    void ClearResults();
    // Shows or hides the line that says the year cannot be calculated here.
    void ShowYearRefusal();

    WindowServices m_services;
    const TaxYearFacts* m_year;
    QLabel* m_yearLine = nullptr;
    QSize m_designTwips;
    std::vector<std::vector<QWidget*>> m_lines;
    std::vector<QWidget*> m_panels;
    std::map<QWidget*, std::vector<QWidget*>> m_disabledByPanel;
    std::map<QWidget*, QWidget*> m_openedFrom;
    std::map<EntryField*, std::function<Message(int)>> m_rangeMessages;
    std::set<EntryField*> m_told; // the fields whose refusals are told
    MnemonicScope* m_mnemonics = nullptr;
    QGridLayout* m_rowsGrid = nullptr;   // the rows, where the window itself holds them
    QScrollArea* m_rowsArea = nullptr;   // where they scroll, on a screen too small for them
    bool m_changed = false;
    bool m_hasResults = true;
    std::optional<QString> m_noResult; // the last stop had no message of its own: what to enter
    std::vector<QLineEdit*> m_results;
    bool m_messagePending = false;
    bool m_closing = false;

    EscapeUndo* m_escape = nullptr;
    PrintStep* m_print = nullptr;
};

// The message for an entry `field` refused: why (letters, a sign, cents in a whole-Rand field and the
// like, with the text as typed) and what the field takes, its form and range. For a field without a
// message of its own, and for a malformed number in one whose own message speaks only of its range.
Message RangeMessageFor(const EntryField& field, RangeError error = RangeError::TooHigh);
// A date's out-of-range sentence as the calculations word it ("...please enter a date between <first> and
// <last>"), in the interface's language.
QString DateRangeText(const std::string& sentence);

} // namespace salvero

#pragma once

#include "taxrules/FieldLimits.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QWidget;

// The row builder of the calculator windows. A window lists its rows top to bottom, each a caption, an
// optional "R" before the field, the field, and an optional suffix after it ("p.a.", "%", "months."). The
// rows that hold entries are listed as a table (RowTable), which builds them here and binds them to the
// window's values; the rows that only show are built here directly:
//
//     FormBuilder form(*this);
//     m_age = form.Whole("Age", "silgEdit9", limits::Age);
//     m_rem = form.Amount("Remuneration/salary", "silgEdit10", limits::TaxCheckAmount, Unit::Rand);
//     m_start = form.Date("Start date", "dtMStartDate", year.StartDay, year.EndDay);
//     form.Separator();
//     m_tax = form.Result("Tax deduction", "numMAns", Unit::Rand);
//     auto buttons = form.Buttons({{"cmdOk", "&OK"}, {"cmdCalculate", "&Calculate"}});
//     Finish(form); // CalculatorWindow
//
// The grid has the columns caption | "R" | field | suffix | extra columns (Beside), so the "R"s and the
// fields of all rows stand in one column each. The order of the rows is the order of the Tab key, the
// first input row takes the focus when the window opens, and every input row is a line that Enter works
// on (see CalculatorWindow). Captions are kept exactly as given, blanks included; a caption's trailing
// run of blanks before an "R" of its own ("Salary                           R") is drawn as the gap up
// to the field. Every control gets the object name given; a caption label is named "lbl" + the field's
// name unless a name is given with Caption().
//
// Every input, result and choice is also named for a screen reader, from its row: the caption as read
// (no mnemonic "&", no trailing ":", blanks run together) and its unit ("Net monthly salary required,
// Rand"); a box or option of a pair says the pair's question before its own text ("Furnishing,
// Unfurnished"). A row without a caption of its own gets its spoken name from SpeakAs(); a control
// beside a row's field is spoken as the row and its column (NameColumn) or its tool tip.
namespace salvero {

class CommandButton;
class DateField;
class DecimalField;
class EntryField;
class OptionPair;
class SwitchPair;
class TextField;
class WholeNumberField;

enum class Unit {
    None,
    Rand // an "R" label before the field
};

struct ButtonSpec {
    const char* name;    // "cmdCalculate"
    const char* caption; // "&Calculate"
};

class FormBuilder final {
public:
    // Builds into `container` (the window, or a panel over it), which takes the layout.
    explicit FormBuilder(QWidget& container);

    // Input rows. The field takes the limit's range (and, for an amount, its decimals).
    WholeNumberField* Whole(const char* caption, const char* name, FieldLimit limit, Unit unit = Unit::None,
                            const char* suffix = nullptr);
    DecimalField* Amount(const char* caption, const char* name, FieldLimit limit, Unit unit = Unit::None,
                         const char* suffix = nullptr);
    DateField* Date(const char* caption, const char* name, int earliest, int latest);
    TextField* Text(const char* caption, const char* name, int maxLength);
    // Two check boxes of which at most one is ticked: a click on one unticks the other (SwitchPair).
    SwitchPair* Switch(const char* caption, ButtonSpec first, ButtonSpec second);
    // Two option buttons, exactly one chosen, one Tab stop; the arrows move between them (OptionPair).
    OptionPair* Options(const char* caption, ButtonSpec first, ButtonSpec second);
    // Any other control as an input row of its own (a check box, a combo box).
    QWidget* Input(const char* caption, QWidget* control, Unit unit = Unit::None,
                   const char* suffix = nullptr);
    // Any other control as a row that only shows (a figure drawn as a fraction): no input line, no Tab stop
    // of the form's own.
    QWidget* Display(const char* caption, const char* name, QWidget* control, Unit unit = Unit::None,
                     const char* suffix = nullptr);

    // Rows that only show: a result the window writes (two decimals unless given), a line of text.
    DecimalField* Result(const char* caption, const char* name, Unit unit = Unit::None, int decimals = 2,
                         const char* suffix = nullptr);
    QLabel* Note(const char* text, const char* name);
    // A sunken line across the form.
    void Separator(const char* name = nullptr);

    // Another control on the row just added, in extra column `column` (0 = the first after the suffix),
    // with an "R" before it when asked. An entry field placed here is an input of the same line: Tab
    // reaches it after the row's own field.
    void Beside(QWidget* control, int column = 0, Unit unit = Unit::None);
    // A control in the caption column of the row just added, which has no caption of its own: an entry
    // typed beside the row's field, such as the description of an amount. An entry field placed here is an
    // input of the same line, reached by Tab just before the row's own field.
    // `spoken` is what the control is, said after the row's name ("description").
    void InCaptionColumn(QWidget* control, const char* spoken = "description");
    // The spoken name of the row just added, for a row whose caption stands elsewhere or is empty
    // ("Other expense 1"): its field and the controls beside it are named from it.
    void SpeakAs(const char* spoken);
    // How the controls placed Beside() in extra column `column` are spoken after their row's name
    // ("cost to company").
    void NameColumn(int column, const char* spoken);
    // The caption label of the row just added (to rename it, or hide it with the row).
    QLabel* Caption() const { return m_lastCaption; }
    // Every widget of the row just added, to show or hide the row as a whole.
    const std::vector<QWidget*>& RowWidgets() const { return m_lastRow; }

    // The button row under the form, in the order given, equally wide.
    std::vector<CommandButton*> Buttons(std::initializer_list<ButtonSpec> buttons);

    // What the window takes over when it finishes the form.
    QWidget& Container() const { return m_container; }
    QGridLayout* Grid() const { return m_grid; }
    QHBoxLayout* ButtonRow() const { return m_buttonRow; }
    const std::vector<std::vector<QWidget*>>& Lines() const { return m_lines; }
    const std::vector<EntryField*>& Fields() const { return m_fields; }
    // The rows added with Result(), top to bottom.
    const std::vector<DecimalField*>& Results() const { return m_results; }
    const std::vector<CommandButton*>& CommandButtons() const { return m_buttons; }
    const std::vector<SwitchPair*>& Switches() const { return m_switches; }
    const std::vector<OptionPair*>& OptionPairs() const { return m_options; }

private:
    template <typename Field>
    Field* AddField(const char* caption, const char* name, Field* field, Unit unit, const char* suffix,
                    bool input);
    void StartRow(const char* caption, const char* fieldName, Unit unit, const char* suffix,
                  QWidget* control);
    int FieldWidth(int characters) const;
    // Names `control` as the row `m_lastSpoken` with `qualifier` and its unit; remembered, so that
    // SpeakAs() can name the row's controls again.
    void Speak(QWidget* control, const QString& qualifier, Unit unit, const QString& suffix);

    struct SpokenControl {
        QWidget* control;
        QString qualifier;
        Unit unit;
        QString suffix;
    };

    QWidget& m_container;
    QGridLayout* m_grid;
    QHBoxLayout* m_buttonRow = nullptr;
    int m_row = 0;
    QLabel* m_lastCaption = nullptr;
    std::vector<QWidget*> m_lastRow;
    QString m_lastSpoken;                   // the row just added, as a screen reader names it
    std::vector<SpokenControl> m_lastNamed; // its controls named from it
    std::vector<QString> m_columnNames;
    std::vector<std::vector<QWidget*>> m_lines;
    std::vector<EntryField*> m_fields;
    std::vector<DecimalField*> m_results;
    std::vector<CommandButton*> m_buttons;
    std::vector<SwitchPair*> m_switches;
    std::vector<OptionPair*> m_options;
};

// A caption as a screen reader should say it: without the mnemonic "&", the trailing ":" or the caption's
// own "R", blanks run together ("Salary            R" -> "Salary").
QString SpokenCaption(const QString& caption);
// A field's spoken name: its caption, what it is beside the row's main field, and its unit
// ("Company car value, cost to company, Rand").
QString SpokenName(const QString& caption, const QString& qualifier, Unit unit, const QString& suffix = {});

// Two check boxes for a two-way choice held as 0 (neither), 1 (the first) or 2 (the second). Ticking one
// unticks the other; unticking the ticked one ticks the other, so after a click one is always ticked.
class SwitchPair final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SwitchPair)

public:
    SwitchPair(QCheckBox* first, QCheckBox* second, QObject* parent);

    int Value() const { return m_value; }
    // Shows the choice without a notification (0 unticks both).
    void SetValue(int value);
    QCheckBox* First() const { return m_first; }
    QCheckBox* Second() const { return m_second; }

signals:
    // After the user's click, with the new choice (1 or 2).
    void choiceClicked(int value);

private:
    void OnClicked(QCheckBox* box, bool checked);

    QCheckBox* m_first;
    QCheckBox* m_second;
    int m_value = 0;
};

// Two option buttons of which exactly one is chosen: index 0 (the first) or 1 (the second). The pair is
// one Tab stop, the chosen button; the arrow keys move the choice, as in any dialog.
class OptionPair final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionPair)

public:
    OptionPair(QRadioButton* first, QRadioButton* second, QObject* parent);

    int Index() const;
    // Chooses without a notification.
    void SetIndex(int index);
    QRadioButton* First() const { return m_first; }
    QRadioButton* Second() const { return m_second; }
    QRadioButton* Chosen() const;

signals:
    // When the user changes the choice (click, arrow or mnemonic).
    void chosen(int index);

private:
    void UpdateTabStop();

    QRadioButton* m_first;
    QRadioButton* m_second;
    bool m_setting = false;
};

} // namespace salvero

// What every calculator window owes a clerk who works by keyboard, checked over every window the main
// window registers: the window opens with the focus in an input, no caption is cut off, every button and
// option answers its own Alt mnemonic (no two share a letter), and every input row takes what is typed
// into the value it binds.
#include "kit/CalculatorWindow.h"
#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Mnemonics.h"
#include "platform/PrintPanel.h"
#include "platform/Translation.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "taxrules/DayDate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace salvero::test {
namespace {

class EveryWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The same checks hold in every language the program speaks.
        if (qEnvironmentVariable("SALVERO_TEST_LANGUAGE") == QLatin1String("af")) {
            EnsureApplication();
            ASSERT_TRUE(InstallLanguage(Language::Afrikaans));
        }
        ShellTest::SetUp();
        InstallDatabases({});
        ShowActiveMainWindow();
    }

    void TearDown() override {
        ShellTest::TearDown();
        InstallLanguage(Language::English);
    }

    // The controls a user sees now: visible, outside any panel that is hidden.
    template <typename T> static std::vector<T*> Shown(QWidget* window) {
        std::vector<T*> shown;
        for (T* widget : window->findChildren<T*>())
            if (widget->isVisible())
                shown.push_back(widget);
        return shown;
    }
};

// The payroll run window is a table of many employees, not a calculator's form: no first input, no print
// panel (its own tests cover its keyboard use).
bool IsCalculatorForm(const CalculatorWindowInfo& info) {
    return info.windowName != QStringLiteral("frmPayrollRun");
}

TEST_F(EveryWindowTest, OpensWithTheFocusInAnInputNothingCutAndEveryMnemonicLive) {
    const int checked = ForEachWindow(
        [this](const CalculatorWindowInfo&, QWidget& shown) {
            QWidget* window = &shown;
            EXPECT_TRUE(m_presenter.messages.empty()) << "a message on opening";

            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(window->isAncestorOf(focus));
            const auto* field = qobject_cast<EntryField*>(focus);
            const auto* box = qobject_cast<QAbstractButton*>(focus);
            EXPECT_TRUE((field && !field->isReadOnly()) || (box && box->isCheckable()))
                << "first focus on " << focus->objectName().toStdString();

            for (QLabel* label : Shown<QLabel>(window)) {
                if (label->wordWrap() || label->text().isEmpty())
                    continue;
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << label->objectName().toStdString();
                EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())))
                    << label->objectName().toStdString();
            }

            const auto* scope = window->findChild<MnemonicScope*>();
            ASSERT_NE(scope, nullptr);
            for (QAbstractButton* button : Shown<QAbstractButton>(window)) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << button->objectName().toStdString();
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                if (mnemonic.isEmpty() || !button->isEnabled())
                    continue;
                const QKeyEvent alt(QEvent::KeyPress, mnemonic[0].key(), Qt::AltModifier);
                EXPECT_EQ(scope->Target(alt), button) << button->text().toStdString();
            }
        },
        IsCalculatorForm);
    EXPECT_GT(checked, 0);
}

// What a screen reader hears for a control: the name Qt's accessibility interface gives it.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every entry, result, box, option and list of every window (its panels included, shown or not) is
// spoken by a name of its own: none unnamed, none a bare "text" or the panel's title, none shared by two
// controls of one window, and no mnemonic "&" read out.
TEST_F(EveryWindowTest, EveryInputResultAndChoiceHasANameOfItsOwn) {
    int checked = 0;
    ForEachWindow([&checked](const CalculatorWindowInfo&, QWidget& window) {
        std::map<QString, QString> owner; // spoken name -> object name
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const auto* box = qobject_cast<QAbstractButton*>(widget);
            const bool choice = box && box->isCheckable();
            const bool entry = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
            // An inert cover that never takes the focus is no field.
            if (!(choice || entry) || (widget->focusPolicy() == Qt::NoFocus && !widget->isEnabled()))
                continue;
            ++checked;
            const QString name = SpokenName(widget);
            const std::string object = widget->objectName().toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << object;
            EXPECT_FALSE(name.contains(QLatin1Char('&')) && !name.contains(QLatin1String(" & ")))
                << object << ": " << name.toStdString();
            EXPECT_NE(name, QStringLiteral("Setup")) << object;
            const auto [at, fresh] = owner.emplace(name, widget->objectName());
            EXPECT_TRUE(fresh) << object << " and " << at->second.toStdString() << " are both \""
                               << name.toStdString() << "\"";
        }
    });
    EXPECT_GT(checked, 0);
}

// The row builder's names, as a screen reader says them.
TEST(SpokenNameTest, CaptionUnitAndQuestion) {
    struct Case {
        const char* caption;
        const char* qualifier;
        Unit unit;
        const char* suffix;
        const char* spoken;
    };
    const Case cases[] = {
        {"Net monthly salary required", "", Unit::Rand, "", "Net monthly salary required, Rand"},
        {"Salary                           R", "", Unit::None, "", "Salary, Rand"},
        {"Total cost to company R", "", Unit::None, "", "Total cost to company, Rand"},
        {"Car :", "", Unit::None, "", "Car"},
        {"Employee UIF portion", "", Unit::None, "%", "Employee UIF portion, percent"},
        {"Fuel paid by", "&Employer", Unit::None, "", "Fuel paid by, Employer"},
        {"Principal member & first beneficiary", "", Unit::None, "(R625pm each)",
         "Principal member & first beneficiary, (R625pm each)"},
        {"Company car value", "cost to company", Unit::Rand, "", "Company car value, cost to company, Rand"},
        {"", "description", Unit::None, "", ""}, // nothing says which field: left to the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenName(QString::fromUtf8(c.caption), QString::fromUtf8(c.qualifier), c.unit,
                             QString::fromUtf8(c.suffix))
                      .toStdString(),
                  c.spoken);
}

// What a window needs typed before it has figures to print.
const std::map<QString, std::pair<const char*, const char*>> kEntriesToPrint{
    {QStringLiteral("frmSalveroAnn"), {"numNetMonSalReq", "100000"}},
    {QStringLiteral("frmSalveroMon"), {"numNetMonSalReq", "10000"}},
    {QStringLiteral("frmAmbrovelAnn"), {"numNetMonSalReq", "100000"}},
    {QStringLiteral("frmAmbrovelMon"), {"numNetMonSalReq", "10000"}},
    {QStringLiteral("frmCarComparison"), {"numIncome", "100000"}},
};

// The print panel of every window opens with the focus in the name box, so that a clerk types the name
// at once (a space never presses a button), and the name box answers its caption's Alt letter, which no
// other control of the panel uses.
TEST_F(EveryWindowTest, ThePrintPanelStartsInTheNameBoxWhichHasItsOwnAltLetter) {
    int checked = 0;
    for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
        if (!info.factory || !IsCalculatorForm(info))
            continue;
        SCOPED_TRACE(info.windowName.toStdString());
        auto* window = qobject_cast<CalculatorWindow*>(m_window->OpenCalculator(info.menuItem));
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        const auto needs = kEntriesToPrint.find(window->objectName());
        if (needs != kEntriesToPrint.end()) {
            auto* field = window->findChild<QLineEdit*>(QLatin1String(needs->second.first));
            ASSERT_NE(field, nullptr);
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, QLatin1String(needs->second.second));
            QTest::keyClick(field, Qt::Key_Tab);
        }
        auto* print = window->findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
        ASSERT_NE(print, nullptr);
        QTest::mouseClick(print, Qt::LeftButton);
        PrintPanel* panel = window->PrintPanelWidget();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        ++checked;
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("Text1"));
        EXPECT_EQ(QApplication::focusWidget(), name);

        // A name with blanks goes into the box, and nothing is printed.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jan van Wyk"));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->EmployeeName(), QStringLiteral("Jan van Wyk"));

        auto* caption = panel->findChild<QLabel*>(QStringLiteral("lblEmployeeName"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->buddy(), name);
        const QKeySequence letter = QKeySequence::mnemonic(caption->text());
        ASSERT_FALSE(letter.isEmpty()) << caption->text().toStdString();
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            EXPECT_NE(QKeySequence::mnemonic(button->text()), letter) << button->text().toStdString();
        auto* cancel = panel->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"));
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, static_cast<Qt::Key>(letter[0].key()), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_TRUE(panel->isVisible());

        QTest::keyClick(name, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
        window->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(checked, 12);
    EXPECT_TRUE(m_presenter.messages.empty());
}

// ---- the row tables ----

// The row's widget that takes the keys.
QWidget* KeyTarget(const RowTable::Entry& row) {
    if (auto* pair = qobject_cast<SwitchPair*>(row.control))
        return pair->First();
    if (auto* options = qobject_cast<OptionPair*>(row.control))
        return options->First();
    return qobject_cast<QWidget*>(row.control);
}

// What the row's control shows, in the terms of its value; and whether that is the value it binds.
bool ShowsItsValue(const RowTable::Entry& row) {
    const Binding& value = row.value;
    if (auto* field = qobject_cast<WholeNumberField*>(row.control))
        return field->Value() == static_cast<std::int64_t>(std::floor(value.Number()));
    if (auto* field = qobject_cast<DecimalField*>(row.control))
        return field->Value() == value.Number();
    if (auto* field = qobject_cast<DateField*>(row.control))
        return field->Value() == static_cast<int>(value.Number());
    if (auto* field = qobject_cast<TextField*>(row.control))
        return field->Value() == QString::fromStdString(value.Text());
    if (auto* pair = qobject_cast<SwitchPair*>(row.control))
        return pair->Value() == static_cast<int>(value.Number());
    if (auto* options = qobject_cast<OptionPair*>(row.control))
        return options->Index() == (value.Number() == 1.0 ? 1 : 0);
    if (auto* box = qobject_cast<QCheckBox*>(row.control))
        return box->isChecked() == (value.Number() != 0.0);
    return false;
}

// A whole number for each number row, none the same and none a value any row holds now; the rows with
// the narrowest range choose first.
std::map<const RowTable::Entry*, std::int64_t> DistinctNumbers(const std::vector<RowTable::Entry*>& rows) {
    std::set<std::int64_t> taken;
    for (const RowTable::Entry* row : rows)
        if (!row->value.IsText())
            taken.insert(static_cast<std::int64_t>(std::floor(row->value.Number())));
    std::vector<std::pair<double, const RowTable::Entry*>> byRange;
    for (const RowTable::Entry* row : rows) {
        if (auto* field = qobject_cast<WholeNumberField*>(row->control))
            byRange.emplace_back(static_cast<double>(field->Maximum() - field->Minimum()), row);
        else if (auto* amount = qobject_cast<DecimalField*>(row->control))
            byRange.emplace_back(amount->Maximum() - amount->Minimum(), row);
    }
    std::sort(byRange.begin(), byRange.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::map<const RowTable::Entry*, std::int64_t> chosen;
    for (const auto& [range, row] : byRange) {
        std::int64_t lowest = 1;
        std::int64_t highest = 0;
        if (auto* field = qobject_cast<WholeNumberField*>(row->control)) {
            lowest = std::max<std::int64_t>(field->Minimum(), 1);
            highest = field->Maximum();
        } else if (auto* amount = qobject_cast<DecimalField*>(row->control)) {
            lowest = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(amount->Minimum())), 1);
            highest = static_cast<std::int64_t>(amount->Maximum()) - 1;
        }
        std::int64_t value = lowest;
        while (value <= highest && taken.count(value))
            ++value;
        EXPECT_LE(value, highest) << "no distinct value left for " << row->name.toStdString();
        taken.insert(value);
        chosen[row] = value;
    }
    return chosen;
}

// The hidden panel that holds `widget`, below the window, or nullptr when it shows.
QWidget* HiddenPanel(QWidget* widget, QWidget* window) {
    QWidget* hidden = nullptr;
    for (QWidget* at = widget->parentWidget(); at && at != window; at = at->parentWidget())
        if (at->isHidden())
            hidden = at;
    return hidden;
}

// Every input row of every window, typed into through the keys: the value the row binds takes what was
// typed, and every other row of the window still shows the value it binds. A row bound to another row's
// value, or one whose edits go nowhere, fails here.
TEST_F(EveryWindowTest, EveryInputRowTakesWhatIsTypedIntoItsOwnValue) {
    int windows = 0;
    const auto& registered = m_window->Registry().Windows();
    for (auto info = registered.begin(); info != registered.end(); ++info) {
        if (!info->factory || !IsCalculatorForm(*info))
            continue;
        SCOPED_TRACE(info->windowName.toStdString());
        QWidget* const window = m_window->OpenCalculator(info->menuItem);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        m_presenter.messages.clear();

        std::vector<RowTable::Entry*> rows;
        for (RowTable* table : window->findChildren<RowTable*>())
            for (const RowTable::Entry& row : table->Entries())
                rows.push_back(const_cast<RowTable::Entry*>(&row));
        ASSERT_FALSE(rows.empty());
        ++windows;
        for (const RowTable::Entry* row : rows)
            EXPECT_TRUE(ShowsItsValue(*row)) << "on opening: " << row->name.toStdString();
        const auto numbers = DistinctNumbers(rows);
        std::set<int> typedDays;

        // A row that cannot take the keys yet (disabled or hidden by an answer of the window) waits for a
        // second round, after every option has been answered again.
        std::vector<RowTable::Entry*> pending = rows;
        for (int round = 0; round < 2 && !pending.empty(); ++round) {
            std::vector<RowTable::Entry*> later;
            if (round > 0) {
                std::vector<RowTable::Entry*> again;
                for (RowTable::Entry* row : rows)
                    if (qobject_cast<OptionPair*>(row->control))
                        again.push_back(row);
                pending.insert(pending.begin(), again.begin(), again.end());
            }
            for (RowTable::Entry* row : pending) {
                SCOPED_TRACE(row->name.toStdString());
                QWidget* target = KeyTarget(*row);
                ASSERT_NE(target, nullptr);
                QWidget* panel = HiddenPanel(target, window);
                if (panel)
                    panel->show();
                if (!target->isEnabled() || !target->isVisible()) {
                    if (panel)
                        panel->hide();
                    later.push_back(row);
                    continue;
                }

                if (auto* field = qobject_cast<EntryField*>(row->control)) {
                    const double before = row->value.Number();
                    const std::string textBefore = row->value.Text();
                    field->setFocus(Qt::TabFocusReason);
                    field->selectAll();
                    QString typed;
                    double expected = 0.0;
                    if (auto* date = qobject_cast<DateField*>(field)) {
                        int day = date->Earliest();
                        while (day <= date->Latest() && (day == date->Value() || typedDays.count(day)))
                            ++day;
                        if (day > date->Latest()) {
                            ADD_FAILURE() << "no date left to type";
                            continue;
                        }
                        typedDays.insert(day);
                        typed = QString::fromStdString(FormatDayDate(day));
                        expected = day;
                    } else if (qobject_cast<TextField*>(field)) {
                        typed = QStringLiteral("Row ") + row->name;
                    } else {
                        const std::int64_t whole = numbers.at(row);
                        typed = QString::number(whole);
                        expected = static_cast<double>(whole);
                        if (auto* amount = qobject_cast<DecimalField*>(field);
                            amount && amount->Decimals() > 0) {
                            typed += QStringLiteral(".25");
                            expected += 0.25;
                        }
                    }
                    QTest::keyClicks(field, typed);
                    if (qobject_cast<TextField*>(field))
                        EXPECT_EQ(row->value.Text(), typed.toStdString());
                    else
                        EXPECT_DOUBLE_EQ(row->value.Number(), expected);
                    for (const RowTable::Entry* other : rows)
                        EXPECT_TRUE(ShowsItsValue(*other)) << "after typing: " << other->name.toStdString();
                    // Back to what it held, so that the window's rules between rows (one date within the
                    // other, wear and tear or a lease) leave the next rows alone.
                    EXPECT_TRUE(field->CommitNow());
                    if (auto* whole = qobject_cast<WholeNumberField*>(field))
                        whole->SetValue(static_cast<std::int64_t>(std::floor(before)));
                    else if (auto* amount = qobject_cast<DecimalField*>(field))
                        amount->SetValue(before);
                    else if (auto* date = qobject_cast<DateField*>(field))
                        date->SetValue(static_cast<int>(before));
                    else if (auto* text = qobject_cast<TextField*>(field))
                        text->SetValue(QString::fromStdString(textBefore));
                } else if (auto* options = qobject_cast<OptionPair*>(row->control)) {
                    // The arrow moves the choice to the other option, and the answer stays.
                    const int other = 1 - options->Index();
                    options->Chosen()->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(options->Chosen(), other == 1 ? Qt::Key_Right : Qt::Key_Left);
                    EXPECT_EQ(options->Index(), other);
                    EXPECT_EQ(row->value.Number(), other);
                } else if (auto* pair = qobject_cast<SwitchPair*>(row->control)) {
                    const int other = pair->Value() == 2 ? 1 : 2;
                    QCheckBox* box = other == 1 ? pair->First() : pair->Second();
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box, Qt::Key_Space);
                    EXPECT_EQ(row->value.Number(), other);
                } else if (auto* box = qobject_cast<QCheckBox*>(row->control)) {
                    const double ticked = box->isChecked() ? 0.0 : 1.0;
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box, Qt::Key_Space);
                    EXPECT_EQ(row->value.Number(), ticked);
                } else {
                    ADD_FAILURE() << "a row of no kind the test knows";
                }
                QApplication::processEvents();
                for (const RowTable::Entry* other : rows)
                    EXPECT_TRUE(ShowsItsValue(*other)) << "after the row: " << other->name.toStdString();
                EXPECT_TRUE(m_presenter.messages.empty())
                    << "a message: "
                    << (m_presenter.messages.empty() ? std::string()
                                                     : m_presenter.messages[0].text.toStdString());
                m_presenter.messages.clear();
                if (panel)
                    panel->hide();
            }
            pending = later;
        }
        // A row of a rule the window's year does not have (the people on the medical scheme in 2009/10) stays
        // hidden; the year's own tests type into it.
        for (const RowTable::Entry* row : pending)
            if (!row->control->property("otherYearsRow").toBool())
                ADD_FAILURE() << "never typed into: " << row->name.toStdString();
        window->close();
        QApplication::processEvents();
    }
    EXPECT_GT(windows, 0);
}

} // namespace
} // namespace salvero::test

// Every input row of every window the main window registers, typed into through the keys: the value the
// row binds takes what was typed, and every other row of the window still shows the value it binds. A row
// bound to another row's value, or one whose edits go nowhere, fails here.
#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "taxrules/DayDate.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

#include <cmath>
#include <set>

namespace salvero::test {
namespace {

// Resolves the path against the SALVERO_SOURCE_DIR environment variable and returns an empty
// QString when the file cannot be opened, so the SQL script handed to SetUpDatabase is then empty.
QString SourceText(const QString& relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The row's widget that takes the keys.
QWidget* KeyTarget(const RowTable::Entry& row) {
    // SwitchPair and OptionPair are composite controls, so keys go to their first box or button;
    // any other control takes the keys itself, and a control that is not a widget gives nullptr.
    if (auto* pair = qobject_cast<SwitchPair*>(row.control))
        return pair->First();
    if (auto* options = qobject_cast<OptionPair*>(row.control))
        return options->First();
    return qobject_cast<QWidget*>(row.control);
}

// What the row's control shows, in the terms of its value; and whether that is the value it binds.
bool ShowsItsValue(const RowTable::Entry& row) {
    // Each control kind is compared in its own terms; a control of any kind not listed here
    // returns false, so it already fails the check made when the window opens.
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
    // The binding's 1.0 means the second option; any other number, 0 or 2 alike, means the first.
    if (auto* options = qobject_cast<OptionPair*>(row.control))
        return options->Index() == (value.Number() == 1.0 ? 1 : 0);
    if (auto* box = qobject_cast<QCheckBox*>(row.control))
        return box->isChecked() == (value.Number() != 0.0);
    return false;
}

class RowTableTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(
            SetUpDatabase(m_paths.SettingsDatabase(), SourceText(QStringLiteral("resources/Settings.sql"))));
        ASSERT_TRUE(
            SetUpDatabase(m_paths.ReportDatabase(), SourceText(QStringLiteral("resources/Crysprin.sql"))));
        m_state.ReportDatabasePath = m_paths.ReportDatabase();
        m_state.SettingsDatabasePath = m_paths.SettingsDatabase();
        ShowMainWindow();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // A whole number for each number row, none the same and none a value any row holds now; the rows with
    // the narrowest range choose first.
    static std::map<const RowTable::Entry*, std::int64_t> DistinctNumbers(const std::vector<RowTable::Entry*>& rows) {
        // Every non-text row's current value is taken first, dates and switches included, so a
        // typed number can never equal a value some other row already shows; a row bound to the
        // wrong value then shows a mismatch.
        std::set<std::int64_t> taken;
        for (const RowTable::Entry* row : rows)
            if (!row->value.IsText())
                taken.insert(static_cast<std::int64_t>(std::floor(row->value.Number())));
        // Only whole-number and decimal fields get a number; DistinctNumbers returns no entry for
        // dates, text and option rows.
        std::vector<std::pair<double, const RowTable::Entry*>> byRange;
        for (const RowTable::Entry* row : rows) {
            if (auto* field = qobject_cast<WholeNumberField*>(row->control))
                byRange.emplace_back(static_cast<double>(field->Maximum() - field->Minimum()), row);
            else if (auto* amount = qobject_cast<DecimalField*>(row->control))
                byRange.emplace_back(amount->Maximum() - amount->Minimum(), row);
        }
        // Sorting by width, narrowest first, lets a field such as a count of days from 0 to 7 pick
        // its few values before wide amount fields use up the small numbers.
        std::sort(byRange.begin(), byRange.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::map<const RowTable::Entry*, std::int64_t> chosen;
        for (const auto& [range, row] : byRange) {
            std::int64_t lowest = 1;
            std::int64_t highest = 0;
            if (auto* field = qobject_cast<WholeNumberField*>(row->control)) {
                // The search starts at 1 at the lowest, so zero and negative numbers are never
                // chosen.
                lowest = std::max<std::int64_t>(field->Minimum(), 1);
                highest = field->Maximum();
            } else if (auto* amount = qobject_cast<DecimalField*>(row->control)) {
                lowest = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(amount->Minimum())), 1);
                // One is taken off the maximum because the test may add .25 to a decimal field:
                // with a maximum of 100 the highest pick is 99, and 99.25 still fits.
                highest = static_cast<std::int64_t>(amount->Maximum()) - 1;
            }
            std::int64_t value = lowest;
            // The first free value from the lowest up is used: for a range of 0 to 7 with 1, 2 and
            // 3 taken, the pick is 4.
            while (value <= highest && taken.count(value))
                ++value;
            // EXPECT rather than ASSERT: the over-range value is still recorded and used, and the
            // run goes on to the next row.
            EXPECT_LE(value, highest) << "no distinct value left for " << row->name.toStdString();
            taken.insert(value);
            chosen[row] = value;
        }
        return chosen;
    }

    // The hidden panel that holds `widget`, below the window, or nullptr when it shows.
    static QWidget* HiddenPanel(QWidget* widget, QWidget* window) {
        // Walking up to the window, each hidden ancestor overwrites the last, so the outermost
        // hidden panel is returned; the caller shows that one and still checks the target's own
        // visibility afterwards.
        QWidget* hidden = nullptr;
        for (QWidget* at = widget->parentWidget(); at && at != window; at = at->parentWidget())
            if (at->isHidden())
                hidden = at;
        return hidden;
    }

    // Days typed into date rows across all the windows of one test run; each typed date is new, so
    // two date rows cannot show the same typed day by chance.
    std::set<int> m_typedDays;
};

TEST_F(RowTableTest, EveryInputRowTakesWhatIsTypedIntoItsOwnValue) {
    int windows = 0;
    for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
        // Registered windows without a factory cannot be opened and are neither counted nor typed
        // into.
        if (!info.factory)
            continue;
        SCOPED_TRACE(info.windowName.toStdString());
        QWidget* window = m_window->OpenCalculator(info.menuItem);
        ASSERT_NE(window, nullptr);
        // Lets the newly opened window finish its queued setup before its rows are read; any
        // messages it raised while opening are then dropped so that only messages caused by typing
        // are counted.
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
        // Numbers are chosen once, from the values shown on opening, before any row is typed into.
        const auto numbers = DistinctNumbers(rows);

        // A row that cannot take the keys yet (disabled or hidden by an answer of the window) waits for a
        // second round, after every option has been answered again.
        std::vector<RowTable::Entry*> pending = rows;
        for (int round = 0; round < 2 && !pending.empty(); ++round) {
            std::vector<RowTable::Entry*> later;
            // In the second round each option row is put in front and toggled a second time, which
            // brings its answer back and may enable rows that the first answer disabled or hid.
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
                // A row on a collapsed panel is shown for the duration of its own typing and
                // hidden again afterwards, so the window's layout is the same for the next row.
                QWidget* panel = HiddenPanel(target, window);
                if (panel)
                    panel->show();
                // Still disabled or not visible after its panel is shown: the row is deferred to
                // the next round, and after the last round it is reported as never typed into.
                if (!target->isEnabled() || !target->isVisible()) {
                    if (panel)
                        panel->hide();
                    later.push_back(row);
                    continue;
                }

                if (auto* field = qobject_cast<EntryField*>(row->control)) {
                    const double before = row->value.Number();
                    const std::string textBefore = row->value.Text();
                    // Focus first, then select all, so the typed keys replace the whole text
                    // rather than being appended to it.
                    field->setFocus(Qt::TabFocusReason);
                    field->selectAll();
                    QString typed;
                    double expected = 0.0;
                    if (auto* date = qobject_cast<DateField*>(field)) {
                        // Takes the earliest day in range that is neither the field's current day
                        // nor a day typed earlier in this test; the binding is expected to hold
                        // that day as a number.
                        int day = date->Earliest();
                        while (day <= date->Latest() && (day == date->Value() || m_typedDays.count(day)))
                            ++day;
                        ASSERT_LE(day, date->Latest());
                        m_typedDays.insert(day);
                        typed = QString::fromStdString(FormatDayDate(day));
                        expected = day;
                    } else if (qobject_cast<TextField*>(field)) {
                        typed = QStringLiteral("Row ") + row->name;
                    } else {
                        // Decimal fields with decimals get .25 appended, so a pick of 3 is typed
                        // as "3.25" and the binding must hold 3.25; this checks that the fraction
                        // reaches the binding as well as the whole part.
                        const std::int64_t whole = numbers.at(row);
                        typed = QString::number(whole);
                        expected = static_cast<double>(whole);
                        if (auto* amount = qobject_cast<DecimalField*>(field); amount && amount->Decimals() > 0) {
                            typed += QStringLiteral(".25");
                            expected += 0.25;
                        }
                    }
                    // The binding is checked right after the keys and before the field is left, so
                    // the value must take effect while typing.
                    QTest::keyClicks(field, typed);
                    if (qobject_cast<TextField*>(field))
                        EXPECT_EQ(row->value.Text(), typed.toStdString());
                    else
                        EXPECT_DOUBLE_EQ(row->value.Number(), expected);
                    // Every row is checked again here, not only the one typed into, which is how a
                    // row bound to another row's value shows up.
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
                    // A pair showing 2 is switched by pressing the first box to 1; a pair showing
                    // 1 or 0 is switched by pressing the second box to 2.
                    const int other = pair->Value() == 2 ? 1 : 2;
                    QCheckBox* box = other == 1 ? pair->First() : pair->Second();
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box, Qt::Key_Space);
                    EXPECT_EQ(row->value.Number(), other);
                } else if (auto* box = qobject_cast<QCheckBox*>(row->control)) {
                    // Space toggles the box, so the expected binding is the opposite of the tick
                    // state before the key.
                    const double ticked = box->isChecked() ? 0.0 : 1.0;
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box, Qt::Key_Space);
                    EXPECT_EQ(row->value.Number(), ticked);
                } else {
                    ADD_FAILURE() << "a row of no kind the test knows";
                }
                // Queued updates are flushed before every row is rechecked and before any message
                // raised by the row is looked for.
                QApplication::processEvents();
                for (const RowTable::Entry* other : rows)
                    EXPECT_TRUE(ShowsItsValue(*other)) << "after the row: " << other->name.toStdString();
                EXPECT_TRUE(m_presenter.messages.empty()) << "a message: "
                    << (m_presenter.messages.empty() ? std::string() : m_presenter.messages[0].text.toStdString());
                m_presenter.messages.clear();
                if (panel)
                    panel->hide();
            }
            // Only the deferred rows are tried in the next round.
            pending = later;
        }
        for (const RowTable::Entry* row : pending)
            ADD_FAILURE() << "never typed into: " << row->name.toStdString();
        // Each window is closed before the next registered one is opened.
        window->close();
        QApplication::processEvents();
    }
    // Fails if no registered window had a factory.
    EXPECT_GT(windows, 0);
}

} // namespace
} // namespace salvero::test

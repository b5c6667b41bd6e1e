#pragma once

#include "kit/FormBuilder.h"
#include "taxrules/FieldLimits.h"
#include "taxrules/TaxYearFacts.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// A calculator window as a table of rows. Each row says once what it is (kind, caption, object name,
// range, unit, suffix) and which value it shows; the kit builds the row on the window's FormBuilder,
// shows the value in it and puts every edit back into the value at once:
//
//     using V = MonthlyCheckValues;
//     const Row<V> Rows[] = {
//         WholeRow("Age", "silgEdit9", limits::Age, &V::Age),
//         AmountRow("Remuneration/salary", "silgEdit10", limits::TaxCheckAmount, &V::Rem, Unit::Rand),
//         DateRow("Start date", "dtMStartDate", year, &V::S), // any day of the tax year
//     };
//     auto* rows = new RowTable(form);
//     rows->AddRows(Rows, m_values);
//     ...
//     rows->Show(); // once the window is finished: every row shows its value
//
// Every change of a row's field goes into its value: what the user types, and what the window itself
// writes into the field (an allowed amount shown after a calculation is the value from then on). Only
// while Show() fills the rows is nothing written back, so that a figure shown cut down to whole Rand
// keeps its decimals in the value.
//
// What a row holds:
// - Whole, Amount: a number field in the limit's range; the value is any number type. A whole field
//   shows the value cut down to the whole number below it.
// - Date: a day number (int), between the limit's minimum and maximum day.
// - Text: a std::string, at most the limit's maximum of characters.
// - Switch: two boxes of which at most one is ticked (SwitchPair): 0 neither, 1 the first, 2 the second.
// - Options: two options, exactly one chosen (OptionPair): 0 the first, 1 the second.
// - Check: one box, 1 ticked and 0 not.
//
// The table is a child of the form's container, so a test finds every row of a window with
// findChildren<RowTable*>() and reads each row's control beside the value it binds.
namespace salvero {

// A place in the window's values: what a row shows, and where its edits go.
class Binding {
public:
    Binding() = default;
    Binding(double& value) : m_to(&value) {}
    Binding(int& value) : m_to(&value) {}
    Binding(std::int16_t& value) : m_to(&value) {}
    Binding(std::string& value) : m_to(&value) {}
    // A value the window reaches through code of its own: a setter that keeps a total, a coded answer.
    Binding(std::function<double()> read, std::function<void(double)> write)
        : m_to(Coded{std::move(read), std::move(write)}) {}

    bool IsText() const { return std::holds_alternative<std::string*>(m_to); }
    double Number() const;
    void SetNumber(double value) const;
    std::string Text() const;
    void SetText(const std::string& value) const;

private:
    struct Coded {
        std::function<double()> read;
        std::function<void(double)> write;
    };
    std::variant<std::monostate, double*, int*, std::int16_t*, std::string*, Coded> m_to;
};

enum class RowKind { Whole, Amount, Date, Text, Switch, Options, Check };

// What a row is, without its value.
struct RowSpec {
    RowKind kind = RowKind::Whole;
    const char* caption = nullptr;
    const char* name = nullptr; // the field's object name; a pair's or a box's are in `first`/`second`
    FieldLimit limit{};         // Date: the earliest and latest day; Text: the longest entry
    Unit unit = Unit::None;
    const char* suffix = nullptr;
    ButtonSpec first{};  // Switch, Options, Check
    ButtonSpec second{}; // Switch, Options
    // The caption's and the suffix's own object names, where they are not "lbl" and "lblSuffix" followed
    // by the field's name.
    const char* captionName = nullptr;
    const char* suffixName = nullptr;
};

// The type of a member pointer's member, and the same member seen from a struct derived from its own.
template <typename Member> struct MemberOf;
template <typename T, typename Owner> struct MemberOf<T Owner::*> {
    template <typename Whole> using In = T Whole::*;
};

// A member of the values struct `Values` that a row binds.
template <typename Values>
using ValueMember =
    std::variant<double Values::*, int Values::*, std::int16_t Values::*, std::string Values::*>;

// A row of a window's table: what it is and the member of `Values` it shows.
template <typename Values> struct Row {
    RowSpec spec;
    ValueMember<Values> value;

    // A row of a part the values share (a base of theirs) is a row of the values: &V::Age may name a
    // member V has from its base.
    template <typename Whole>
        requires(std::is_base_of_v<Values, Whole> && !std::is_same_v<Values, Whole>)
    constexpr operator Row<Whole>() const {
        return {spec, std::visit(
                          [](auto member) -> ValueMember<Whole> {
                              using Member = decltype(member);
                              return static_cast<typename MemberOf<Member>::template In<Whole>>(member);
                          },
                          value)};
    }

    constexpr Row CaptionNamed(const char* name) const {
        Row named = *this;
        named.spec.captionName = name;
        return named;
    }
    constexpr Row SuffixNamed(const char* name) const {
        Row named = *this;
        named.spec.suffixName = name;
        return named;
    }

    Binding To(Values& values) const {
        return std::visit([&values](auto member) { return Binding(values.*member); }, value);
    }
};

template <typename Values, typename T>
constexpr Row<Values> WholeRow(const char* caption, const char* name, FieldLimit limit, T Values::*value,
                               Unit unit = Unit::None, const char* suffix = nullptr) {
    return {{RowKind::Whole, caption, name, limit, unit, suffix}, value};
}

template <typename Values, typename T>
constexpr Row<Values> AmountRow(const char* caption, const char* name, FieldLimit limit, T Values::*value,
                                Unit unit = Unit::None, const char* suffix = nullptr) {
    return {{RowKind::Amount, caption, name, limit, unit, suffix}, value};
}

template <typename Values>
constexpr Row<Values> DateRow(const char* caption, const char* name, int earliest, int latest,
                              int Values::*value) {
    return {{RowKind::Date, caption, name,
             FieldLimit{static_cast<double>(earliest), static_cast<double>(latest), 0}},
            value};
}

// A date anywhere in the tax year.
template <typename Values>
constexpr Row<Values> DateRow(const char* caption, const char* name, const TaxYearFacts& year,
                              int Values::*value) {
    return DateRow(caption, name, year.StartDay, year.EndDay, value);
}

template <typename Values>
constexpr Row<Values> TextRow(const char* caption, const char* name, int longest,
                              std::string Values::*value) {
    return {{RowKind::Text, caption, name, FieldLimit{0, static_cast<double>(longest), 0}}, value};
}

template <typename Values, typename T>
constexpr Row<Values> SwitchRow(const char* caption, ButtonSpec first, ButtonSpec second, T Values::*value) {
    return {{RowKind::Switch, caption, first.name, {}, Unit::None, nullptr, first, second}, value};
}

template <typename Values, typename T>
constexpr Row<Values> OptionsRow(const char* caption, ButtonSpec first, ButtonSpec second, T Values::*value) {
    return {{RowKind::Options, caption, first.name, {}, Unit::None, nullptr, first, second}, value};
}

template <typename Values, typename T> constexpr Row<Values> CheckRow(ButtonSpec box, T Values::*value) {
    return {{RowKind::Check, nullptr, box.name, {}, Unit::None, nullptr, box}, value};
}

class RowTable final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowTable)

public:
    // One built row: its control (the field, the SwitchPair, the OptionPair or the box) and its value.
    struct Entry {
        RowKind kind;
        QString name;
        QObject* control;
        Binding value;
    };

    // Builds on `form`; the table belongs to the form's container.
    explicit RowTable(FormBuilder& form);
    // Binds only controls built elsewhere (the fields of a panel): the table belongs to `owner`.
    explicit RowTable(QObject* owner);

    // Builds the row on the form and binds it; answers its control. Only for a table made on a form.
    QObject* Add(const RowSpec& row, Binding value);
    // The same, answering the control as what it is: Add<DateField>(DateRow(...), values).
    template <typename Control> Control* Add(const RowSpec& row, Binding value) {
        return qobject_cast<Control*>(Add(row, std::move(value)));
    }
    template <typename Control = QObject, typename Values>
    Control* Add(const Row<Values>& row, Values& values) {
        return qobject_cast<Control*>(Add(row.spec, row.To(values)));
    }
    // Builds and binds every row of `rows` (an array of Row<Values>, or a part of one), top to bottom.
    template <typename Rows, typename Values> void AddRows(const Rows& rows, Values& values) {
        for (const auto& row : rows)
            Add(row.spec, row.To(values));
    }
    // Binds a control the window built itself (an entry beside a row, a box placed elsewhere).
    void Bind(QObject* control, Binding value);

    // Every row shows its value again; nothing is written back meanwhile.
    void Show();
    // The row of `control` shows its value again, as Show().
    void Show(QObject* control);
    // True while Show() fills the rows: edits seen then are the table's own, not the user's.
    bool Showing() const { return m_showing; }

    // The control of the row named `name` (a pair by its first box's name), or nullptr.
    template <typename Control> Control* Get(const char* name) const {
        return qobject_cast<Control*>(Find(QLatin1String(name)));
    }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    QObject* Find(const QString& name) const;
    void Connect(const Entry& entry);
    void ShowEntry(const Entry& entry);

    FormBuilder* m_form = nullptr;
    std::vector<Entry> m_entries;
    bool m_showing = false;
};

} // namespace salvero

/*
 * Builds each row's control on a FormBuilder, records it as an Entry with the Binding that reads
 * and writes the window's value, and wires the control's change signal back into that Binding.
 * Binding hides whether the value is a double, int, int16, string or a read/write pair behind one
 * number or text interface. Show() pushes every value into its control with m_showing set, which
 * the numeric and text handlers check so that filling the rows never writes back. Find() and the
 * Entries list let callers reach a row's control by its object name.
 */
#include "kit/RowTable.h"

#include "platform/EntryFields.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace salvero {

// ---- Binding ----

double Binding::Number() const {
    // An empty or text binding reads as 0, so a numeric row bound to a string shows zero.
    struct Read {
        double operator()(std::monostate) const { return 0.0; }
        double operator()(double* v) const { return *v; }
        double operator()(int* v) const { return *v; }
        double operator()(std::int16_t* v) const { return *v; }
        double operator()(std::string*) const { return 0.0; }
        double operator()(const Coded& coded) const { return coded.read(); }
    };
    return std::visit(Read{}, m_to);
}

void Binding::SetNumber(double value) const {
    // Integer targets take the value cut toward zero by static_cast: 2.7 stores 2 and -2.7 stores
    // -2. Empty and text bindings ignore the write.
    struct Write {
        double value;
        void operator()(std::monostate) const {}
        void operator()(double* v) const { *v = value; }
        void operator()(int* v) const { *v = static_cast<int>(value); }
        void operator()(std::int16_t* v) const { *v = static_cast<std::int16_t>(value); }
        void operator()(std::string*) const {}
        void operator()(const Coded& coded) const { coded.write(value); }
    };
    std::visit(Write{value}, m_to);
}

// Only a string binding has text; every other kind answers an empty string and ignores SetText.
std::string Binding::Text() const {
    if (const auto* text = std::get_if<std::string*>(&m_to))
        return **text;
    return {};
}

void Binding::SetText(const std::string& value) const {
    if (const auto* text = std::get_if<std::string*>(&m_to))
        **text = value;
}

// ---- RowTable ----

RowTable::RowTable(FormBuilder& form) : QObject(&form.Container()), m_form(&form) {}

// m_form stays null here, so only Bind() may be used; Add() asserts on it.
RowTable::RowTable(QObject* owner) : QObject(owner) {}

QObject* RowTable::Add(const RowSpec& row, Binding value) {
    // A table made with the owner constructor has no form to build on.
    Q_ASSERT(m_form);
    FormBuilder& form = *m_form;
    QObject* control = nullptr;
    switch (row.kind) {
    case RowKind::Whole:
        control = form.Whole(row.caption, row.name, row.limit, row.unit, row.suffix);
        break;
    case RowKind::Amount:
        control = form.Amount(row.caption, row.name, row.limit, row.unit, row.suffix);
        break;
    case RowKind::Date:
        control = form.Date(row.caption, row.name, static_cast<int>(row.limit.Minimum),
                            static_cast<int>(row.limit.Maximum));
        break;
    case RowKind::Text:
        control = form.Text(row.caption, row.name, static_cast<int>(row.limit.Maximum));
        break;
    case RowKind::Switch:
        control = form.Switch(row.caption, row.first, row.second);
        break;
    case RowKind::Options:
        control = form.Options(row.caption, row.first, row.second);
        break;
    case RowKind::Check: {
        auto* box = new QCheckBox(Tr(row.first.caption), &form.Container());
        box->setObjectName(QString::fromUtf8(row.first.name));
        control = form.Input(row.caption, box);
        break;
    }
    }
    // The caption and suffix are renamed right after this row is built, while form.Caption() and
    // form.RowWidgets() still answer for it.
    if (row.captionName && form.Caption())
        form.Caption()->setObjectName(QString::fromUtf8(row.captionName));
    if (row.suffixName) {
        // For row name "silgEdit10" the widget sought is "lblSuffixsilgEdit10", which is then
        // renamed to suffixName.
        const QString suffix = QStringLiteral("lblSuffix") + QString::fromUtf8(row.name);
        for (QWidget* widget : form.RowWidgets())
            if (widget->objectName() == suffix)
                widget->setObjectName(QString::fromUtf8(row.suffixName));
    }
    Bind(control, std::move(value));
    return control;
}

void RowTable::Bind(QObject* control, Binding value) {
    // The kind follows the control's type; a control of none of the listed field or pair types is
    // taken as a check box.
    RowKind kind = RowKind::Check;
    if (qobject_cast<WholeNumberField*>(control))
        kind = RowKind::Whole;
    else if (qobject_cast<DecimalField*>(control))
        kind = RowKind::Amount;
    else if (qobject_cast<DateField*>(control))
        kind = RowKind::Date;
    else if (qobject_cast<TextField*>(control))
        kind = RowKind::Text;
    else if (qobject_cast<SwitchPair*>(control))
        kind = RowKind::Switch;
    else if (qobject_cast<OptionPair*>(control))
        kind = RowKind::Options;
    QString name = control->objectName();
    // A pair is named by its first box, so Find() and Get() reach it through that name.
    if (const auto* pair = qobject_cast<SwitchPair*>(control))
        name = pair->First()->objectName();
    else if (const auto* options = qobject_cast<OptionPair*>(control))
        name = options->First()->objectName();
    m_entries.push_back({kind, name, control, std::move(value)});
    // Connected only after the push, from the stored entry.
    Connect(m_entries.back());
}

// Every edit goes into the value at once, except while the table itself fills the rows.
void RowTable::Connect(const Entry& entry) {
    // The handlers keep their own copy of the Binding, so later push_backs that move m_entries
    // leave them valid.
    const Binding value = entry.value;
    const auto toNumber = [this, value](auto entered) {
        if (!m_showing)
            value.SetNumber(static_cast<double>(entered));
    };
    switch (entry.kind) {
    case RowKind::Whole:
        connect(static_cast<WholeNumberField*>(entry.control), &WholeNumberField::valueChanged, this,
                toNumber);
        break;
    case RowKind::Amount:
        connect(static_cast<DecimalField*>(entry.control), &DecimalField::valueChanged, this, toNumber);
        break;
    case RowKind::Date:
        connect(static_cast<DateField*>(entry.control), &DateField::valueChanged, this, toNumber);
        break;
    case RowKind::Text:
        connect(static_cast<TextField*>(entry.control), &TextField::valueChanged, this,
                [this, value](const QString& text) {
                    if (!m_showing)
                        value.SetText(text.toStdString());
                });
        break;
    // The switch, option and check handlers do not test m_showing, unlike the number and text
    // handlers above.
    case RowKind::Switch:
        connect(static_cast<SwitchPair*>(entry.control), &SwitchPair::choiceClicked, this,
                [value](int choice) { value.SetNumber(choice); });
        break;
    case RowKind::Options:
        connect(static_cast<OptionPair*>(entry.control), &OptionPair::chosen, this,
                [value](int index) { value.SetNumber(index); });
        break;
    case RowKind::Check:
        // QCheckBox::clicked comes from the user, not from setChecked(), so Show() filling the box
        // writes nothing back.
        connect(static_cast<QCheckBox*>(entry.control), &QCheckBox::clicked, this,
                [value](bool ticked) { value.SetNumber(ticked ? 1 : 0); });
        break;
    }
}

void RowTable::ShowEntry(const Entry& entry) {
    const Binding& value = entry.value;
    switch (entry.kind) {
    case RowKind::Whole:
        // The whole field gets the value floored: 12.75 shows 12 and -0.5 shows -1, while the
        // value itself keeps its decimals.
        static_cast<WholeNumberField*>(entry.control)
            ->SetValue(static_cast<std::int64_t>(std::floor(value.Number())));
        break;
    case RowKind::Amount:
        static_cast<DecimalField*>(entry.control)->SetValue(value.Number());
        break;
    case RowKind::Date:
        static_cast<DateField*>(entry.control)->SetValue(static_cast<int>(value.Number()));
        break;
    case RowKind::Text:
        static_cast<TextField*>(entry.control)->SetValue(QString::fromStdString(value.Text()));
        break;
    case RowKind::Switch:
        static_cast<SwitchPair*>(entry.control)->SetValue(static_cast<int>(value.Number()));
        break;
    case RowKind::Options:
        // Only exactly 1.0 chooses the second option; 0, 2 or 0.5 all show the first.
        static_cast<OptionPair*>(entry.control)->SetIndex(value.Number() == 1.0 ? 1 : 0);
        break;
    case RowKind::Check:
        static_cast<QCheckBox*>(entry.control)->setChecked(value.Number() != 0.0);
        break;
    }
}

void RowTable::Show() {
    // Set for the whole loop so the valueChanged handlers skip write-back; cleared afterwards so
    // later edits go through.
    m_showing = true;
    for (const Entry& entry : m_entries)
        ShowEntry(entry);
    m_showing = false;
}

void RowTable::Show(QObject* control) {
    m_showing = true;
    // The loop does not stop at the first match, so every entry bound to the same control is
    // shown.
    for (const Entry& entry : m_entries)
        if (entry.control == control)
            ShowEntry(entry);
    m_showing = false;
}

QObject* RowTable::Find(const QString& name) const {
    // The first entry with the name wins; an unknown name gives nullptr.
    for (const Entry& entry : m_entries)
        if (entry.name == name)
            return entry.control;
    return nullptr;
}

} // namespace salvero

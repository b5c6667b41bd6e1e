#include "kit/FormBuilder.h"

#include "platform/EntryFields.h"
#include "platform/Translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>
#include <string_view>

namespace salvero {
namespace {

constexpr int RColumn = 1;
constexpr int FieldColumn = 2;
constexpr int SuffixColumn = 3;
constexpr int FirstExtraColumn = 4;

// A caption that spaces its own "R" out to the field, as the caption's run of blanks does in the design's
// font: the text is kept exactly as given, and what follows its last run of blanks is drawn against the
// right edge, so that the "R"s of the lines stand in one column whatever the font.
class SpacedCaption final : public QLabel {
public:
    SpacedCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        QString body = text;
        while (body.endsWith(QLatin1Char(' ')))
            body.chop(1);
        static const QRegularExpression blanks(QStringLiteral(" {2,}"));
        const qsizetype gap = body.lastIndexOf(blanks);
        // Only a single word after the gap (the "R" of "Salary       R") is drawn against the edge; a
        // double blank inside the words of a caption ("The  taxable amount is") is kept as typed.
        if (gap > 0 && !body.mid(gap).trimmed().contains(QLatin1Char(' '))) {
            m_left = body.left(gap);
            m_right = body.mid(gap).trimmed();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (m_right.isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              m_left, foregroundRole());
        style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                              m_right, foregroundRole());
    }

private:
    QString m_left;
    QString m_right;
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Digits a value of the limit can have, with room for a thousands' worth of grouping and the decimals.
int CharactersFor(FieldLimit limit) {
    const double biggest = std::max(std::fabs(limit.Minimum), std::fabs(limit.Maximum));
    int digits = 1;
    for (double v = biggest; v >= 10.0; v /= 10.0)
        ++digits;
    return digits + (limit.Decimals > 0 ? limit.Decimals + 1 : 0) + (limit.Minimum < 0 ? 1 : 0);
}

// The caption without its mnemonic marks ("&&" is a literal "&"), blanks run together, and whether it
// ends in an "R" of its own ("Total cost to company R").
struct CleanCaption {
    QString text;
    bool ownRand = false;
};

CleanCaption Clean(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                text += QLatin1Char('&');
                ++i;
            } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char(' ')) {
                text += QLatin1Char('&'); // "member & first": a literal "&", no letter to mark
            }
            continue;
        }
        text += caption[i];
    }
    CleanCaption clean;
    clean.text = text.simplified();
    while (clean.text.endsWith(QLatin1Char(':')))
        clean.text = clean.text.chopped(1).trimmed();
    if (clean.text.size() > 2 && clean.text.endsWith(QLatin1String(" R"))) {
        clean.text = clean.text.chopped(2).trimmed();
        clean.ownRand = true;
    }
    return clean;
}

// What a number field holds, for the words of its refusals: Rand where the row shows "R", a percentage
// where its suffix is "%".
Quantity QuantityOf(Unit unit, const char* suffix) {
    if (unit == Unit::Rand)
        return Quantity::Rand;
    if (suffix && std::string_view(suffix) == "%")
        return Quantity::Percent;
    return Quantity::Number;
}

} // namespace

QString SpokenCaption(const QString& caption) {
    return Clean(caption).text;
}

QString SpokenName(const QString& caption, const QString& qualifier, Unit unit, const QString& suffix) {
    const CleanCaption clean = Clean(caption);
    if (clean.text.isEmpty())
        return {}; // nothing that says which field it is: left for SpeakAs
    QStringList parts{clean.text};
    if (const QString what = SpokenCaption(qualifier); !what.isEmpty())
        parts << what;
    if (unit == Unit::Rand || clean.ownRand)
        parts << QStringLiteral("Rand");
    const QString after = suffix.trimmed();
    if (after == QLatin1String("%"))
        parts << Tr("percent");
    else if (!after.isEmpty())
        parts << SpokenCaption(after);
    return parts.join(QStringLiteral(", "));
}

FormBuilder::FormBuilder(QWidget& container) : m_container(container), m_grid(new QGridLayout) {
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(5);
}

int FormBuilder::FieldWidth(int characters) const {
    return m_container.fontMetrics().horizontalAdvance(QString(std::max(characters, 3), QLatin1Char('0'))) +
           16;
}

void FormBuilder::Speak(QWidget* control, const QString& qualifier, Unit unit, const QString& suffix) {
    m_lastNamed.push_back({control, qualifier, unit, suffix});
    control->setAccessibleName(SpokenName(m_lastSpoken, qualifier, unit, suffix));
}

void FormBuilder::SpeakAs(const char* spoken) {
    m_lastSpoken = Tr(spoken);
    for (const SpokenControl& named : m_lastNamed)
        named.control->setAccessibleName(SpokenName(m_lastSpoken, named.qualifier, named.unit, named.suffix));
}

void FormBuilder::NameColumn(int column, const char* spoken) {
    if (column < 0)
        return;
    if (m_columnNames.size() <= static_cast<std::size_t>(column))
        m_columnNames.resize(static_cast<std::size_t>(column) + 1);
    m_columnNames[static_cast<std::size_t>(column)] = Tr(spoken);
}

void FormBuilder::StartRow(const char* caption, const char* fieldName, Unit unit, const char* suffix,
                           QWidget* control) {
    m_lastRow.clear();
    m_lastNamed.clear();
    m_lastCaption = nullptr;
    m_lastSpoken = caption ? Tr(caption) : QString();
    if (caption && *caption) {
        m_lastCaption = new SpacedCaption(Tr(caption), &m_container);
        m_lastCaption->setObjectName(QStringLiteral("lbl") + Utf8(fieldName));
        m_grid->addWidget(m_lastCaption, m_row, 0);
        m_lastRow.push_back(m_lastCaption);
    }
    if (unit == Unit::Rand) {
        auto* r = new QLabel(QStringLiteral("R"), &m_container);
        r->setObjectName(QStringLiteral("lblR") + Utf8(fieldName));
        m_grid->addWidget(r, m_row, RColumn);
        m_lastRow.push_back(r);
    }
    if (suffix && *suffix) {
        // The suffix stands right after its field ("12 months."), whatever the width of the fields below.
        auto* after = new QLabel(Tr(suffix), &m_container);
        after->setObjectName(QStringLiteral("lblSuffix") + Utf8(fieldName));
        auto* cell = new QHBoxLayout;
        cell->setSpacing(6);
        cell->addWidget(control);
        cell->addWidget(after);
        cell->addStretch();
        m_grid->addLayout(cell, m_row, FieldColumn, 1, SuffixColumn - FieldColumn + 1);
        m_lastRow.push_back(control);
        m_lastRow.push_back(after);
    } else {
        m_grid->addWidget(control, m_row, FieldColumn, Qt::AlignLeft);
        m_lastRow.push_back(control);
    }
    ++m_row;
}

template <typename Field>
Field* FormBuilder::AddField(const char* caption, const char* name, Field* field, Unit unit,
                             const char* suffix, bool input) {
    field->setObjectName(Utf8(name));
    StartRow(caption, name, unit, suffix, field);
    Speak(field, {}, unit, suffix ? Tr(suffix) : QString());
    if (input) {
        m_lines.push_back({field});
        m_fields.push_back(field);
    }
    return field;
}

WholeNumberField* FormBuilder::Whole(const char* caption, const char* name, FieldLimit limit, Unit unit,
                                     const char* suffix) {
    auto* field = new WholeNumberField(&m_container);
    field->SetRange(static_cast<std::int64_t>(limit.Minimum), static_cast<std::int64_t>(limit.Maximum));
    field->SetQuantity(QuantityOf(unit, suffix));
    field->setFixedWidth(FieldWidth(CharactersFor(limit)));
    return AddField(caption, name, field, unit, suffix, true);
}

DecimalField* FormBuilder::Amount(const char* caption, const char* name, FieldLimit limit, Unit unit,
                                  const char* suffix) {
    auto* field = new DecimalField(&m_container);
    field->SetDecimals(limit.Decimals);
    field->SetRange(limit.Minimum, limit.Maximum);
    field->SetQuantity(QuantityOf(unit, suffix));
    field->setFixedWidth(FieldWidth(CharactersFor(limit)));
    return AddField(caption, name, field, unit, suffix, true);
}

DateField* FormBuilder::Date(const char* caption, const char* name, int earliest, int latest) {
    auto* field = new DateField(&m_container);
    field->SetEarliest(earliest);
    field->SetLatest(latest);
    field->SetValue(earliest); // until the window shows its own date: the first day the field takes
    field->setFixedWidth(FieldWidth(10));
    return AddField(caption, name, field, Unit::None, nullptr, true);
}

TextField* FormBuilder::Text(const char* caption, const char* name, int maxLength) {
    auto* field = new TextField(&m_container);
    field->SetMaxLength(maxLength);
    field->setMinimumWidth(m_container.fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                           std::min(maxLength, 20));
    return AddField(caption, name, field, Unit::None, nullptr, true);
}

DecimalField* FormBuilder::Result(const char* caption, const char* name, Unit unit, int decimals,
                                  const char* suffix) {
    auto* field = new DecimalField(&m_container);
    field->SetDecimals(decimals);
    field->SetResultDisplay(true);
    // Results reach far beyond the entries (a tax on 99 999 999 a month): room for 15 digits.
    field->setFixedWidth(FieldWidth(15 + (decimals > 0 ? decimals + 1 : 0)));
    m_results.push_back(field);
    return AddField(caption, name, field, unit, suffix, false);
}

SwitchPair* FormBuilder::Switch(const char* caption, ButtonSpec first, ButtonSpec second) {
    auto* a = new QCheckBox(Tr(first.caption), &m_container);
    a->setObjectName(Utf8(first.name));
    auto* b = new QCheckBox(Tr(second.caption), &m_container);
    b->setObjectName(Utf8(second.name));
    auto* boxes = new QWidget(&m_container);
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    a->setParent(boxes);
    b->setParent(boxes);
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch();
    StartRow(caption, first.name, Unit::None, nullptr, boxes);
    // Each box says the question it answers ("Fuel paid by, Employer"), not only its own word.
    boxes->setAccessibleName(SpokenCaption(Tr(caption)));
    Speak(a, a->text(), Unit::None, {});
    Speak(b, b->text(), Unit::None, {});
    m_grid->removeWidget(boxes);
    m_grid->addWidget(boxes, m_row - 1, FieldColumn, 1, -1);
    m_lines.push_back(std::vector<QWidget*>{a, b});
    auto* pair = new SwitchPair(a, b, &m_container);
    m_switches.push_back(pair);
    return pair;
}

OptionPair* FormBuilder::Options(const char* caption, ButtonSpec first, ButtonSpec second) {
    auto* options = new QWidget(&m_container);
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto* a = new QRadioButton(Tr(first.caption), options);
    a->setObjectName(Utf8(first.name));
    auto* b = new QRadioButton(Tr(second.caption), options);
    b->setObjectName(Utf8(second.name));
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch();
    StartRow(caption, first.name, Unit::None, nullptr, options);
    options->setAccessibleName(SpokenCaption(Tr(caption)));
    Speak(a, a->text(), Unit::None, {});
    Speak(b, b->text(), Unit::None, {});
    m_grid->removeWidget(options);
    m_grid->addWidget(options, m_row - 1, FieldColumn, 1, -1);
    m_lines.push_back(std::vector<QWidget*>{a, b});
    auto* pair = new OptionPair(a, b, &m_container);
    m_options.push_back(pair);
    return pair;
}

QWidget* FormBuilder::Input(const char* caption, QWidget* control, Unit unit, const char* suffix) {
    const QByteArray name = control->objectName().toUtf8();
    StartRow(caption, name.constData(), unit, suffix, control);
    if (caption && *caption) {
        // A box with a text of its own says its row's caption first; other controls are the caption.
        const auto* box = qobject_cast<QAbstractButton*>(control);
        Speak(control, box ? box->text() : QString(), unit, suffix ? Tr(suffix) : QString());
    }
    m_lines.push_back({control});
    if (auto* field = qobject_cast<EntryField*>(control))
        m_fields.push_back(field);
    return control;
}

QWidget* FormBuilder::Display(const char* caption, const char* name, QWidget* control, Unit unit,
                              const char* suffix) {
    control->setObjectName(Utf8(name));
    StartRow(caption, name, unit, suffix, control);
    if (caption && *caption)
        Speak(control, {}, unit, suffix ? Tr(suffix) : QString());
    return control;
}

QLabel* FormBuilder::Note(const char* text, const char* name) {
    auto* label = new QLabel(Tr(text), &m_container);
    label->setObjectName(Utf8(name));
    label->setTextFormat(Qt::PlainText);
    m_grid->addWidget(label, m_row++, 0, 1, -1);
    m_lastRow = std::vector<QWidget*>{label};
    m_lastCaption = label;
    // A control placed beside a note is spoken as the note ("Skills levy, cost to company").
    m_lastSpoken = Tr(text);
    m_lastNamed.clear();
    return label;
}

void FormBuilder::Separator(const char* name) {
    auto* line = new QFrame(&m_container);
    if (name)
        line->setObjectName(Utf8(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_grid->addWidget(line, m_row++, 0, 1, -1);
}

void FormBuilder::Beside(QWidget* control, int column, Unit unit) {
    const int row = m_row - 1;
    int at = FirstExtraColumn + 2 * column;
    if (unit == Unit::Rand) {
        auto* r = new QLabel(QStringLiteral("R"), &m_container);
        r->setObjectName(QStringLiteral("lblR") + control->objectName());
        m_grid->addWidget(r, row, at);
        m_lastRow.push_back(r);
    }
    m_grid->addWidget(control, row, at + 1, Qt::AlignLeft);
    m_lastRow.push_back(control);
    // Spoken as its row and its column, or as its own tip where it has one.
    const auto index = static_cast<std::size_t>(column);
    if (index < m_columnNames.size() && !m_columnNames[index].isEmpty())
        Speak(control, m_columnNames[index], unit, {});
    else if (!control->toolTip().isEmpty())
        control->setAccessibleName(SpokenName(control->toolTip(), {}, unit));
    else
        Speak(control, {}, unit, {});
    if (auto* field = qobject_cast<EntryField*>(control); field && !field->isReadOnly()) {
        if (!m_lines.empty())
            m_lines.back().push_back(field);
        m_fields.push_back(field);
    }
}

void FormBuilder::InCaptionColumn(QWidget* control, const char* spoken) {
    m_grid->addWidget(control, m_row - 1, 0);
    Speak(control, spoken ? Tr(spoken) : QString(), Unit::None, {});
    // A screen reader reads the controls in the order of their parent's children: this one stands left of
    // the row's field, so it comes before it.
    QWidget* first = nullptr; // the row's widget that comes first among its parent's children
    for (QWidget* widget : m_lastRow)
        if (widget->parentWidget() == control->parentWidget() &&
            (!first || control->parentWidget()->children().indexOf(widget) <
                           control->parentWidget()->children().indexOf(first)))
            first = widget;
    if (first)
        control->stackUnder(first);
    m_lastRow.insert(m_lastRow.begin(), control);
    if (auto* field = qobject_cast<EntryField*>(control); field && !field->isReadOnly()) {
        if (!m_lines.empty())
            m_lines.back().insert(m_lines.back().begin(), field);
        m_fields.push_back(field);
    }
}

std::vector<CommandButton*> FormBuilder::Buttons(std::initializer_list<ButtonSpec> buttons) {
    if (!m_buttonRow) {
        m_buttonRow = new QHBoxLayout;
        m_buttonRow->setSpacing(10);
    }
    std::vector<CommandButton*> made;
    for (const ButtonSpec& spec : buttons) {
        auto* button = new CommandButton(Tr(spec.caption), &m_container);
        button->setObjectName(Utf8(spec.name));
        m_buttonRow->addWidget(button, 1);
        made.push_back(button);
        m_buttons.push_back(button);
    }
    return made;
}

// ---- SwitchPair ----

SwitchPair::SwitchPair(QCheckBox* first, QCheckBox* second, QObject* parent)
    : QObject(parent), m_first(first), m_second(second) {
    for (QCheckBox* box : {m_first, m_second})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { OnClicked(box, checked); });
}

void SwitchPair::SetValue(int value) {
    m_value = value;
    m_first->setChecked(value == 1);
    m_second->setChecked(value == 2);
}

void SwitchPair::OnClicked(QCheckBox* box, bool checked) {
    QCheckBox* other = box == m_first ? m_second : m_first;
    other->setChecked(!checked);
    const bool firstTicked = box == m_first ? checked : !checked;
    m_value = firstTicked ? 1 : 2;
    emit choiceClicked(m_value);
}

// ---- OptionPair ----

OptionPair::OptionPair(QRadioButton* first, QRadioButton* second, QObject* parent)
    : QObject(parent), m_first(first), m_second(second) {
    m_first->setChecked(true);
    UpdateTabStop();
    for (QRadioButton* button : {m_first, m_second})
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
            UpdateTabStop();
            if (on && !m_setting)
                emit chosen(button == m_first ? 0 : 1);
        });
}

int OptionPair::Index() const {
    return m_second->isChecked() ? 1 : 0;
}

QRadioButton* OptionPair::Chosen() const {
    return m_second->isChecked() ? m_second : m_first;
}

void OptionPair::SetIndex(int index) {
    m_setting = true;
    (index == 1 ? m_second : m_first)->setChecked(true);
    m_setting = false;
    UpdateTabStop();
}

// Only the chosen button takes the Tab key; the other is reached with the arrows or a click.
void OptionPair::UpdateTabStop() {
    m_first->setFocusPolicy(m_first->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    m_second->setFocusPolicy(m_second->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace salvero

#include "platform/EntryFields.h"

#include "platform/Translation.h"

#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/NumberText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace salvero {
namespace {

// Focus that moves to another application or to a popup menu is no entry into or out of a field.
bool IsFieldFocusChange(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

RangeError ErrorFor(NumberRefusal refusal) {
    switch (refusal) {
    case NumberRefusal::TooLow:
        return RangeError::TooLow;
    case NumberRefusal::TooHigh:
        return RangeError::TooHigh;
    case NumberRefusal::Sign:
        return RangeError::Sign;
    case NumberRefusal::Exponent:
        return RangeError::Exponent;
    case NumberRefusal::Letters:
        return RangeError::Letters;
    case NumberRefusal::TooManyDecimals:
        return RangeError::TooManyDecimals;
    case NumberRefusal::NotWhole:
        return RangeError::NotWhole;
    case NumberRefusal::None:
    case NumberRefusal::NotANumber:
        break;
    }
    return RangeError::NotAValue;
}

// The text read for a field of `form`; the reason when it is refused.
std::optional<double> ReadFor(const QString& text, const NumberForm& form, RangeError* error) {
    const NumberReading read = ReadNumber(text.toStdString(), form);
    if (read.Accepted())
        return read.Value;
    if (error)
        *error = ErrorFor(read.Refusal);
    return std::nullopt;
}

constexpr int FirstDay = 2;      // 01/01/1900
constexpr int LastDay = 2958465; // 31/12/9999

} // namespace

// ---- EntryField ----

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    // textEdited fires for the user's typing only, never for a value the program sets.
    connect(this, &QLineEdit::textEdited, this, [this] { m_entered = true; });
}

bool EntryField::CommitNow() {
    if (!m_entered || isReadOnly()) {
        m_entered = false;
        return true;
    }
    m_entered = false;
    return CommitEntry();
}

void EntryField::Refuse(const QString& typed, RangeError error) {
    m_refusedText = typed;
    emit outOfRange(error);
}

void EntryField::SetTextQuietly(const QString& text) {
    m_settingText = true;
    setText(text);
    m_settingText = false;
}

void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!IsFieldFocusChange(event->reason()))
        return;
    m_entered = false;
    // After the mouse press that brought the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
    emit gotFocus();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!IsFieldFocusChange(event->reason()))
        return;
    CommitNow();
    emit lostFocus();
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter confirms what the field shows: an entry even when nothing was typed.
        m_entered = true;
        if (!CommitNow()) {
            // The refused entry has been reported; Enter goes no further.
            event->accept();
            return;
        }
        emit enterPressed();
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---- WholeNumberField ----

WholeNumberField::WholeNumberField(QWidget* parent) : EntryField(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextQuietly(QStringLiteral("0"));
    connect(this, &QLineEdit::textChanged, this, &WholeNumberField::OnTextEdited);
}

void WholeNumberField::SetValue(std::int64_t value) {
    m_committed = value;
    SetTextQuietly(QString::number(value));
    if (value != m_value) {
        m_value = value;
        emit valueChanged(m_value);
    }
}

void WholeNumberField::SetRange(std::int64_t minimum, std::int64_t maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

std::optional<std::int64_t> WholeNumberField::Read(const QString& text, RangeError* error) const {
    const NumberForm form{static_cast<double>(m_minimum), static_cast<double>(m_maximum), 0};
    const auto read = ReadFor(text, form, error);
    if (!read)
        return std::nullopt;
    return static_cast<std::int64_t>(*read);
}

void WholeNumberField::OnTextEdited(const QString& text) {
    if (TakeTypedValue(text, m_value, [this](const QString& typed) { return Read(typed); }))
        emit valueChanged(m_value);
}

bool WholeNumberField::CommitEntry() {
    if (isReadOnly())
        return true;
    const QString typed = text();
    RangeError error = RangeError::NotAValue;
    if (const auto value = Read(typed, &error)) {
        SetValue(*value);
        return true;
    }
    SetValue(m_committed);
    Refuse(typed, error);
    return false;
}

// ---- DecimalField ----

DecimalField::DecimalField(QWidget* parent) : EntryField(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextQuietly(Format(0.0));
    connect(this, &QLineEdit::textChanged, this, &DecimalField::OnTextEdited);
}

// The same figure as the printouts' (no "-0.00" on screen beside "0.00" in print), in the interface
// language's money form without grouping, so that it stays a number the user can edit.
QString DecimalField::Format(double value) const {
    if (m_showsWholeValue) {
        // Enough decimals to show the value itself (0.755 in a field of two decimals), up to a limit that
        // no stored setting reaches.
        for (int decimals = m_decimals; decimals < m_decimals + 6; ++decimals) {
            if (QString::fromStdString(FormatFixed(value, decimals)).toDouble() == value)
                return MoneyText(value, decimals, false);
        }
    }
    return MoneyText(value, m_decimals, false);
}

void DecimalField::SetShowsWholeValue(bool whole) {
    m_showsWholeValue = whole;
    SetTextQuietly(Format(m_value));
}

void DecimalField::SetValue(double value) {
    m_committed = value;
    SetTextQuietly(Format(value));
    if (value != m_value) {
        m_value = value;
        emit valueChanged(m_value);
    }
}

void DecimalField::SetDecimals(int decimals) {
    m_decimals = decimals;
    SetTextQuietly(Format(m_value));
}

void DecimalField::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void DecimalField::SetResultDisplay(bool result) {
    setReadOnly(result);
    setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    ShowReadOnlyLook();
}

// A result looks like what it is, so that nobody tries to type into it: the window's colour behind the
// figure instead of the entry colour, taken from the palette in force (a dark theme stays dark).
void EntryField::ShowReadOnlyLook() {
    QPalette colours = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    if (isReadOnly())
        colours.setBrush(QPalette::Base, colours.brush(QPalette::Window));
    m_settingPalette = true;
    setPalette(colours);
    m_settingPalette = false;
}

void EntryField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange && isReadOnly() && !m_settingPalette)
        ShowReadOnlyLook();
}

std::optional<double> DecimalField::Read(const QString& text, RangeError* error) const {
    return ReadFor(text, NumberForm{m_minimum, m_maximum, m_decimals}, error);
}

void DecimalField::OnTextEdited(const QString& text) {
    if (TakeTypedValue(text, m_value, [this](const QString& typed) { return Read(typed); }))
        emit valueChanged(m_value);
}

bool DecimalField::CommitEntry() {
    if (isReadOnly())
        return true;
    const QString typed = text();
    // Enter on what the field shows confirms the value it holds, even one with more decimals than the
    // field takes (a setting stored by another window).
    if (typed == Format(m_value)) {
        SetValue(m_value);
        return true;
    }
    RangeError error = RangeError::NotAValue;
    if (const auto value = Read(typed, &error)) {
        SetValue(*value);
        return true;
    }
    SetValue(m_committed);
    Refuse(typed, error);
    return false;
}

// ---- DateField ----

DateField::DateField(QWidget* parent)
    : EntryField(parent), m_value(FirstDay), m_committed(FirstDay), m_earliest(FirstDay),
      m_latest(LastDay) {
    // Every key is taken: the entry is read whole when it is checked (ParseDayDate: 01/05/2009, 1-5-2009,
    // 01.05.2009 or 01052009), and refused with a message when it is no date.
    setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    SetTextQuietly(QString::fromStdString(FormatDayDate(m_value)));
    connect(this, &QLineEdit::textChanged, this, &DateField::OnTextEdited);
}

void DateField::SetValue(int dayNumber) {
    m_committed = dayNumber;
    SetTextQuietly(QString::fromStdString(FormatDayDate(dayNumber)));
    if (dayNumber != m_value) {
        m_value = dayNumber;
        emit valueChanged(m_value);
    }
}

void DateField::OnTextEdited(const QString& text) {
    if (SettingText())
        return;
    const auto typed = ParseDayDate(text.trimmed().toStdString());
    if (!typed || *typed < m_earliest || *typed > m_latest || *typed == m_value)
        return;
    m_value = *typed;
    emit valueChanged(m_value);
}

bool DateField::CommitEntry() {
    if (isReadOnly())
        return true;
    const auto typed = ParseDayDate(text().trimmed().toStdString());
    if (typed && *typed >= m_earliest && *typed <= m_latest) {
        SetValue(*typed);
        return true;
    }
    const QString entered = text();
    SetValue(m_committed);
    Refuse(entered, !typed                ? RangeError::NotAValue
                    : *typed < m_earliest ? RangeError::TooLow
                                          : RangeError::TooHigh);
    return false;
}

// ---- TextField ----

TextField::TextField(QWidget* parent) : EntryField(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& value) { emit valueChanged(value); });
}

void TextField::SetValue(const QString& value) {
    setText(value);
}

// ---- CommandButton ----

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Enter presses the button that has the focus, as Space does.
    setAutoDefault(true);
}

void CommandButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (IsFieldFocusChange(event->reason()))
        emit gotFocus();
}

} // namespace salvero

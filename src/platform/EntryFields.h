#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>

// The entry fields every calculator window is built from: whole numbers, decimals, dates and texts,
// and the command button. What a window can rely on:
//
// - valueChanged(v) fires on every change of the value: while the user types (the value is the leading
//   number of the text, an empty text reads 0) and when the program calls SetValue with a different
//   value. Typing that does not change the value (for example "12" to "12.") does not fire it.
// - What the user enters stays within the field's limits: while typing, the value follows the text only
//   as long as the text reads as a value within them. No key and no pasted character is dropped or cut:
//   a number field takes any text and reads it whole (ReadNumber: grouping by spaces, apostrophes or
//   commas, a decimal point or comma) when the entry is checked. An entry is checked when the user leaves
//   the field or presses Enter. The field itself knows whether there is an entry: something typed since it
//   got the focus, or Enter pressed in it. Leaving a field untouched is no entry and is never checked (a
//   period of 0 right after a reset stays 0 without a word). An entry outside the limits, or one that is
//   no value the field can hold (a half-typed date, letters, cents in a whole-Rand field), is refused: the
//   field goes back to the value it held before the entry (valueChanged tells the window, if typing had
//   changed it) and then raises outOfRange exactly once per entry with the reason, so that the window can
//   tell the user; RefusedText() keeps what was typed. Nothing is refused without that notice.
// - SetValue takes the value as given, without a range check (the window is in charge of what it
//   writes, such as a period of 0 right after a reset); the limits apply to what the user enters.
// - gotFocus() and lostFocus() fire when the field gains or loses the keyboard focus inside the window
//   (not when another application or a popup menu takes it); the check of the entry runs before
//   lostFocus(), so a lostFocus handler reads the committed text.
// - enterPressed() fires after Enter or Return is pressed in a field, once the entry is checked; the key
//   then goes on to the window, so a window may also handle Enter in its own keyPressEvent.
// - Focus selects the whole text; numbers are right-aligned.
namespace salvero {

enum class RangeError {
    TooLow,          // below the minimum; for a date, before the earliest date
    TooHigh,         // above the maximum; for a date, after the latest date
    NotAValue,       // no number or date at all, such as "31/02/2009", "12/0" or "1.2.3"
    Sign,            // a sign in a field that takes no negative numbers ("-250")
    Exponent,        // "1e5"
    Letters,         // "12abc"
    TooManyDecimals, // more decimals than the field holds ("12.345" for Rand and cents)
    NotWhole,        // a fraction in a field of whole numbers ("45000.50" for whole Rand)
};

// What a number field holds, for the words that tell a refused entry ("whole Rand", "a percentage").
enum class Quantity { Number, Rand, Percent };

// What the fields share: focus notifications, select-all on focus, the check on leaving.
class EntryField : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EntryField)

public:
    explicit EntryField(QWidget* parent = nullptr);

    QString Text() const { return text(); }

    // Checks the entry now, as leaving the field would: true when there was none or it was kept.
    bool CommitNow();
    // The text of the entry refused last, as typed.
    QString RefusedText() const { return m_refusedText; }

signals:
    void gotFocus();
    void lostFocus();
    void enterPressed();
    void outOfRange(salvero::RangeError error);

protected:
    // Checks the typed entry: keeps it (and formats the text) and answers true, or gives back the last
    // value, raises outOfRange where the entry was a value outside the limits, and answers false.
    virtual bool CommitEntry() = 0;
    // Puts text into the field without treating it as typing.
    void SetTextQuietly(const QString& text);
    bool SettingText() const { return m_settingText; }
    // A number field's step on every change of its text: typed text that reads as a value other than
    // `held` (by `read`) becomes the value at once; text the field puts in itself does not. True when
    // `held` changed.
    template <typename Value, typename Read> bool TakeTypedValue(const QString& text, Value& held, Read read) {
        if (SettingText())
            return false;
        const auto typed = read(text);
        if (!typed || *typed == held)
            return false;
        held = *typed;
        return true;
    }
    // Puts back `text`'s value as the field did before the entry and raises outOfRange(error).
    void Refuse(const QString& typed, RangeError error);

    // A read-only field (a result) shows the window's colour where an entry shows the entry colour.
    void ShowReadOnlyLook();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_settingPalette = false;
    bool m_settingText = false;
    bool m_entered = false;
    QString m_refusedText;
};

// A whole number with a minimum (0 unless set) and a maximum.
class WholeNumberField final : public EntryField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeNumberField)

public:
    explicit WholeNumberField(QWidget* parent = nullptr);

    std::int64_t Value() const { return m_value; }
    void SetValue(std::int64_t value);

    void SetRange(std::int64_t minimum, std::int64_t maximum);
    std::int64_t Minimum() const { return m_minimum; }
    std::int64_t Maximum() const { return m_maximum; }
    void SetQuantity(Quantity quantity) { m_quantity = quantity; }
    Quantity GetQuantity() const { return m_quantity; }

signals:
    void valueChanged(std::int64_t value);

protected:
    bool CommitEntry() override;

private:
    void OnTextEdited(const QString& text);
    // The text's value when it reads as a whole number within the limits.
    std::optional<std::int64_t> Read(const QString& text, RangeError* error = nullptr) const;

    std::int64_t m_value = 0;
    std::int64_t m_committed = 0; // the value before the entry now being typed
    std::int64_t m_minimum = 0;
    std::int64_t m_maximum = 2147483647;
    Quantity m_quantity = Quantity::Number;
};

// A number shown with a fixed number of decimals (two for amounts, three for percentages). The value is
// kept exactly as set; only the display is rounded to the decimals.
class DecimalField final : public EntryField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecimalField)

public:
    explicit DecimalField(QWidget* parent = nullptr);

    double Value() const { return m_value; }
    void SetValue(double value);

    void SetDecimals(int decimals);
    int Decimals() const { return m_decimals; }
    void SetRange(double minimum, double maximum);
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    void SetQuantity(Quantity quantity) { m_quantity = quantity; }
    Quantity GetQuantity() const { return m_quantity; }

    // A field that shows a value given to it with all its decimals, where it has more than the field
    // takes (a setting another window stored with three decimals), instead of rounding it for display.
    void SetShowsWholeValue(bool whole);

    // A result display: the user cannot type into it and it takes any value the window writes.
    void SetResultDisplay(bool result);

signals:
    void valueChanged(double value);

protected:
    bool CommitEntry() override;

private:
    void OnTextEdited(const QString& text);
    // The text's value when it reads as a number the field holds.
    std::optional<double> Read(const QString& text, RangeError* error = nullptr) const;
    QString Format(double value) const;

    double m_value = 0.0;
    double m_committed = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 999999999999.99;
    int m_decimals = 2;
    bool m_showsWholeValue = false;
    Quantity m_quantity = Quantity::Number;
};

// A date shown as dd/mm/yyyy and held as a day number (day 0 is 30/12/1899), with an earliest and a
// latest allowed date that the window may change while it runs. Changing the limits does not move the
// value; they apply to the next entry. A date may be typed as 01/05/2009, 1/5/2009, 01-05-2009,
// 01.05.2009 or 01052009 (ParseDayDate); it shows as dd/mm/yyyy once it is taken.
class DateField final : public EntryField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)

public:
    explicit DateField(QWidget* parent = nullptr);

    int Value() const { return m_value; }
    void SetValue(int dayNumber);

    void SetEarliest(int dayNumber) { m_earliest = dayNumber; }
    void SetLatest(int dayNumber) { m_latest = dayNumber; }
    int Earliest() const { return m_earliest; }
    int Latest() const { return m_latest; }

signals:
    void valueChanged(int dayNumber);

protected:
    bool CommitEntry() override;

private:
    void OnTextEdited(const QString& text);

    int m_value;
    int m_committed;
    int m_earliest;
    int m_latest;
};

// A text with a length limit. valueChanged fires on every change of the text.
class TextField final : public EntryField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextField)

public:
    explicit TextField(QWidget* parent = nullptr);

    QString Value() const { return text(); }
    void SetValue(const QString& value);
    void SetMaxLength(int length) { setMaxLength(length); }

signals:
    void valueChanged(const QString& value);

protected:
    bool CommitEntry() override { return true; }
};

// A push button that also tells when it receives the focus; clicked() is the click notification.
class CommandButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandButton)

public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace salvero

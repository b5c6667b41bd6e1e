#include "calculators/InputValues.h"

#include "calculators/FigureText.h"
#include "taxrules/DayDate.h"
#include "taxrules/NumberText.h"

#include <cmath>
#include <cstdint>

namespace salvero::calculators {

using nlohmann::json;

std::string NumberText(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

// A value quoted in a message: JSON text, cut short when long (a message never repeats a whole line), with
// bytes that are not UTF-8 shown as U+FFFD.
std::string Quoted(std::string_view s) {
    constexpr std::size_t Longest = 80;
    std::string text(s.substr(0, Longest));
    if (s.size() > Longest)
        text += "...";
    return json(std::move(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A column name that can stand in a message as it is: short, printable ASCII, nothing a CSV cell or a
// command line would have to quote. Other names are only shown quoted and cut (Quoted).
bool PlainColumnName(std::string_view name) {
    if (name.empty() || name.size() > 80)
        return false;
    for (const unsigned char c : name)
        if (c < 0x21 || c > 0x7e || c == '"' || c == ',' || c == ';' || c == '\\' || c == '\'')
            return false;
    return true;
}

std::string RangeText(const InputSpec& spec) {
    if (spec.kind == InputKind::Date)
        return FormatDayDate(static_cast<int>(spec.min)) + " to " + FormatDayDate(static_cast<int>(spec.max));
    return NumberText(spec.min) + " to " + NumberText(spec.max);
}

std::string ChoicesText(const InputSpec& spec) {
    std::string s;
    for (std::size_t i = 0; i < spec.choices.size(); ++i) {
        if (i)
            s += i + 1 == spec.choices.size() ? " or " : ", ";
        s += Quoted(spec.choices[i]);
    }
    return s;
}

std::string OutOfRange(const InputSpec& spec, const std::string& shown) {
    return spec.key + " is " + shown + ", outside the range " + RangeText(spec);
}

// Checks one number against its field; an error text (showing the number as given, when given as text)
// or nothing.
std::optional<std::string> CheckNumber(const InputSpec& spec, double v, std::string_view given) {
    const auto shown = [&] { return given.empty() ? NumberText(v) : std::string(given); };
    if (!std::isfinite(v))
        return spec.key + " must be a finite number";
    if (spec.kind == InputKind::Whole && v != std::floor(v))
        return spec.key + " must be a whole number, not " + shown();
    if (v < spec.min || v > spec.max)
        return OutOfRange(spec, shown());
    return std::nullopt;
}

std::optional<std::string> CheckDate(const InputSpec& spec, const std::string& text, double& out) {
    const auto day = ParseDayDate(text);
    if (!day)
        return spec.key + " must be a date written dd/mm/yyyy, not " + Quoted(text);
    if (*day < spec.min || *day > spec.max)
        return OutOfRange(spec, text);
    out = *day;
    return std::nullopt;
}

std::optional<std::string> CheckChoice(const InputSpec& spec, const std::string& text, std::string& out) {
    for (const auto& c : spec.choices) {
        if (c == text) {
            out = text;
            return std::nullopt;
        }
    }
    return spec.key + " must be " + ChoicesText(spec) + ", not " + Quoted(text);
}

std::string KindName(const InputSpec& spec) {
    switch (spec.kind) {
    case InputKind::Amount:
        return "a number";
    case InputKind::Whole:
        return "a whole number";
    case InputKind::Date:
        return "a date text dd/mm/yyyy";
    case InputKind::Choice:
        return "one of " + ChoicesText(spec);
    case InputKind::AmountList:
        return "an array of at most " + std::to_string(spec.maxItems) + " numbers";
    }
    return {};
}

std::optional<std::string> ValueFromJson(const InputSpec& spec, const json& j, Inputs::Value& v) {
    const auto wrongType = [&] {
        return spec.key + " must be " + KindName(spec) + ", not " + Quoted(j.dump());
    };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        if (!j.is_number())
            return wrongType();
        v.number = j.get<double>() + 0.0; // a field holds no negative zero
        return CheckNumber(spec, v.number);
    case InputKind::Date:
        if (!j.is_string())
            return wrongType();
        return CheckDate(spec, j.get_ref<const std::string&>(), v.number);
    case InputKind::Choice:
        if (!j.is_string())
            return wrongType();
        return CheckChoice(spec, j.get_ref<const std::string&>(), v.text);
    case InputKind::AmountList:
        if (!j.is_array() || j.size() > spec.maxItems)
            return wrongType();
        v.list.clear();
        for (const auto& item : j) {
            if (!item.is_number())
                return wrongType();
            const double x = item.get<double>() + 0.0;
            if (auto e = CheckNumber(spec, x))
                return e;
            v.list.push_back(x);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A plain number cell as a clerk's entry field reads it: digits, and a decimal point (or a decimal comma
// where the dialect has one) with no more decimals than the field holds. The digits and a power of ten are
// exact doubles, so their quotient is the nearest double, as the field's reader gives it. False for any
// other cell (grouping, signs, spaces, a value outside the range), which ValueFromText reads.
bool QuickNumberCell(const InputSpec& spec, std::string_view t, bool decimalComma, double& out) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (t.empty() || t.size() > 15 || (t[0] == '0' && t.size() > 1 && t[1] >= '0' && t[1] <= '9'))
        return false;
    std::uint64_t digits = 0;
    std::size_t intDigits = 0;
    std::size_t i = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++intDigits)
        digits = digits * 10 + static_cast<unsigned>(t[i] - '0');
    if (intDigits == 0)
        return false;
    int decimals = 0;
    if (i < t.size()) {
        const char mark = t[i];
        if (mark != '.' && !(mark == ',' && decimalComma))
            return false;
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++decimals)
            digits = digits * 10 + static_cast<unsigned>(t[i] - '0');
        // "1,234" may group thousands: left to the field's reader.
        if (i != t.size() || decimals == 0 || decimals > spec.decimals || (mark == ',' && decimals == 3))
            return false;
    }
    const double v = static_cast<double>(digits) / Powers[decimals];
    if (v < spec.min || v > spec.max)
        return false;
    out = v;
    return true;
}

// A number in a cell, read as a clerk's entry in the window's field is read (ReadNumber): grouping by
// spaces, apostrophes or commas, and a decimal point or comma, in every dialect. An error names the key
// and, where the number itself is the fault, the range.
std::optional<std::string> NumberFromText(const InputSpec& spec, std::string_view text, bool decimalComma,
                                          double& out) {
    // Read as the window's field reads typing, whatever the file's dialect: a program in a locale of decimal
    // commas quotes "1234,56" in a comma-separated file, and a comma before exactly three digits
    // ("1,234") still groups thousands in every field but a percentage of three decimals.
    const NumberForm form{spec.min, spec.max, spec.decimals};
    const NumberReading read = ReadNumber(text, form);
    // The number as the cell holds it ("24600,5"), within reason.
    const bool plain = text.size() <= 40 && text.find_first_of("\"\\") == std::string_view::npos;
    const std::string shown = plain ? std::string(text) : Quoted(text);
    const auto inRange = [&] { return " in the range " + RangeText(spec) + ", not " + shown; };
    switch (read.Refusal) {
    case NumberRefusal::None:
        out = read.Value;
        return std::nullopt;
    case NumberRefusal::TooLow:
    case NumberRefusal::TooHigh:
        return OutOfRange(spec, shown);
    case NumberRefusal::Sign:
        if (text.find('-') != std::string_view::npos)
            return OutOfRange(spec, shown);
        return spec.key + " must be written without a sign" + inRange();
    case NumberRefusal::NotWhole:
        return spec.key + " must be a whole number, not " + shown;
    case NumberRefusal::TooManyDecimals:
        return spec.key + " takes at most " + std::to_string(spec.decimals) + " decimals" + inRange();
    case NumberRefusal::Exponent:
        return spec.key + " must be written out in digits, without an exponent" + inRange();
    case NumberRefusal::Letters:
    case NumberRefusal::NotANumber:
        break;
    }
    // Of decimals only where the field takes any: a whole-Rand field speaks of whole numbers only.
    const bool decimals = decimalComma && spec.kind == InputKind::Amount && spec.decimals > 0;
    return spec.key + " must be " + KindName(spec) + (decimals ? " (a decimal comma or point)" : "") +
           ", not " + Quoted(text);
}

std::optional<std::string> ValueFromText(const InputSpec& spec, const std::string& text, bool decimalComma,
                                         Inputs::Value& v) {
    const auto wrongType = [&] { return spec.key + " must be " + KindName(spec) + ", not " + Quoted(text); };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        return NumberFromText(spec, text, decimalComma, v.number);
    case InputKind::Date:
        return CheckDate(spec, text, v.number);
    case InputKind::Choice:
        return CheckChoice(spec, text, v.text);
    case InputKind::AmountList: {
        v.list.clear();
        // A JSON array of numbers (one level: nothing nested is parsed), or amounts separated by semicolons.
        if (!text.empty() && text.front() == '[') {
            if (std::count(text.begin(), text.end(), '[') != 1 || text.find('{') != std::string::npos)
                return wrongType();
            const json j = json::parse(text, nullptr, false);
            if (j.is_discarded())
                return wrongType();
            return ValueFromJson(spec, j, v);
        }
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto end = std::min(text.find(';', start), text.size());
            double x = 0;
            if (auto e =
                    NumberFromText(spec, std::string_view(text).substr(start, end - start), decimalComma, x))
                return e;
            v.list.push_back(x);
            if (v.list.size() > spec.maxItems)
                return wrongType();
            start = end + 1;
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace salvero::calculators

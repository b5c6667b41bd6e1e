#pragma once

#include <QString>

namespace salvero::test {

// The leading number of a text as a field shows it: optional spaces, an optional minus sign, digits with at
// most one decimal point. "12abc" reads 12, "" and "-" read 0, "1.5.3" reads 1.5.
inline double LeadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && trimmed[end] == QLatin1Char('-'))
        ++end;
    bool point = false;
    while (end < trimmed.size()) {
        const QChar c = trimmed[end];
        if (c.isDigit()) {
            ++end;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            ++end;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = trimmed.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace salvero::test

/*
 * Finds the run's columns that the calculator will never use and suggests what they may have
 * meant. UnknownColumns walks the run's text columns. It skips employee details through a folded
 * lookup in KnownTexts, and skips unnamed columns that hold only blanks. For each column left,
 * InputsMeant ranks up to three inputs by case, prefix, caption or edit distance. HasAmountColumn
 * checks the input columns against AmountInputs, so a file naming no money input at all can be
 * caught.
 */
#include "payroll/ColumnCheck.h"

#include <algorithm>
#include <iterator>

namespace salvero::payroll {
namespace {

// Only ASCII A–Z is lowered; bytes of a multibyte UTF-8 letter pass unchanged, so non-ASCII
// letters keep their case.
std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// Letters and digits only, lower case: "First name" and "first_name" are one name.
std::string Folded(std::string_view text) {
    std::string s;
    // Bytes of 0x80 and above are kept so the UTF-8 letters of a name survive, while spaces,
    // underscores and punctuation drop out: "Employee_No." folds to "employeeno".
    for (const char c : Lower(text))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80)
            s += c;
    return s;
}

// Levenshtein distance kept in one row: row[j] is the distance between the first i letters of a
// and the first j of b, and diagonal saves the previous row's row[j-1] before it is overwritten;
// "rem" against "ren" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Deletion, insertion, or substitution (free when the two letters are equal),
            // whichever is cheapest.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.substr(0, start.size()) == start;
}

// Employee details a payroll keeps beside the figures, folded.
constexpr std::string_view KnownTexts[] = {
    "id",         "name",        "names",      "surname",    "firstname",      "firstnames",   "initials",
    "title",      "fullname",    "employee",   "employeeno", "employeenumber", "employeeid",   "employeename",
    "number",     "no",          "idnumber",   "taxnumber",  "taxno",          "calculator",   "year",
    "month",      "period",      "department", "branch",     "division",       "costcentre",   "costcenter",
    "position",   "jobtitle",    "notes",      "note",       "comment",        "comments",     "email",
};

} // namespace

// An exact match after folding, so "Employee No", "employee_no" and "EMPLOYEENO" are all known,
// but a near miss such as "employe" is not.
bool KnownTextColumn(std::string_view name) {
    const std::string folded = Folded(name);
    return std::find(std::begin(KnownTexts), std::end(KnownTexts), folded) != std::end(KnownTexts);
}

std::vector<std::string> InputsMeant(const calculators::CalculatorDef& calculator, std::string_view name) {
    // The key is only lowered, not folded, so it is compared both with the lowered name (a key
    // holding punctuation) and with the folded one ("Tax deduction" meets "TaxDeduction").
    const std::string column = Lower(name);
    const std::string folded = Folded(name);
    // Each input that matches, ranked: 0 the same in another case, 1 a beginning, 2 in the caption, 3 a
    // letter or two away.
    std::vector<std::pair<int, std::string>> found;
    for (const calculators::InputSpec& input : calculator.inputs) {
        const std::string key = Lower(input.key);
        const std::string caption = Lower(CaptionOf(input.key));
        int rank = -1;
        // A prefix match needs at least three letters in the shorter of the two, so "No" or "id"
        // does not begin half the keys; "Remuneration" begins with key "rem" and ranks 1.
        const std::size_t shorter = std::min(key.size(), folded.size());
        if (key == column || key == folded)
            rank = 0;
        else if (shorter >= 3 && (StartsWith(folded, key) || StartsWith(key, folded)))
            rank = 1;
        else if (folded.size() >= 4 && caption != key && Folded(caption).find(folded) != std::string::npos)
            rank = 2;
        else if (key.size() >= 3 && EditDistance(folded, key) <= (key.size() >= 6 ? 2u : 1u))
            rank = 3;
        if (rank >= 0)
            found.emplace_back(rank, input.key);
    }
    // A stable sort keeps the calculator's input order among equal ranks, so a tie goes to the
    // earlier input.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> meant;
    for (auto& [rank, key] : found)
        if (meant.size() < 3)
            meant.push_back(std::move(key));
    return meant;
}

std::vector<UnknownColumn> UnknownColumns(const PayrollRun& run) {
    std::vector<UnknownColumn> unknown;
    const auto& columns = run.Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const RunColumn& column = columns[c];
        // Only Text-role columns can be unknown; a column the calculator took has another role.
        if (column.role != ColumnRole::Text || KnownTextColumn(column.name))
            continue;
        if (column.name.empty()) {
            // A column without a name (a separator after the last heading) matters only when it holds
            // something.
            const bool holds = std::any_of(run.Rows().begin(), run.Rows().end(), [c](const RunRow& row) {
                // A short row may have fewer cells than there are columns; only spaces, tabs and
                // carriage returns count as blank.
                return c < row.cells.size() && row.cells[c].find_first_not_of(" \t\r") != std::string::npos;
            });
            if (!holds)
                continue;
        }
        // An unnamed column gets no suggestions, as there is no name to match.
        unknown.push_back({column.name, column.name.empty() ? std::vector<std::string>{}
                                                            : InputsMeant(run.Calculator(), column.name)});
    }
    return unknown;
}

std::vector<std::string> AmountInputs(const calculators::CalculatorDef& calculator) {
    std::vector<std::string> amounts;
    for (const calculators::InputSpec& input : calculator.inputs) {
        // Inputs filled from the settings are not typed per employee, so they never count as
        // amounts.
        if (input.fromSettings)
            continue;
        // Rand amounts, in cents or whole Rand; an age, a count of days or rooms or months has a small range.
        const bool money = input.kind == calculators::InputKind::Amount ||
                           input.kind == calculators::InputKind::AmountList ||
                           (input.kind == calculators::InputKind::Whole && input.max >= 10000);
        if (money)
            amounts.push_back(input.key);
    }
    return amounts;
}

bool HasAmountColumn(const PayrollRun& run) {
    const std::vector<std::string> amounts = AmountInputs(run.Calculator());
    // For an Input-role column, column.input is its index into the calculator's inputs, whose key
    // is looked up among the amounts.
    for (const RunColumn& column : run.Columns())
        if (column.role == ColumnRole::Input &&
            std::find(amounts.begin(), amounts.end(), run.Calculator().inputs[column.input].key) != amounts.end())
            return true;
    return false;
}

} // namespace salvero::payroll

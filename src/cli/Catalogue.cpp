// The catalogue printed by --list: every calculator with its inputs (default, range, help) and outputs.
#include "calculators/InputValues.h"
#include "cli/BatchRunner.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxYearNames.h"

#include <iomanip>
#include <ostream>

namespace salvero::cli {

// Prints a header with the settings in force and the tax year, then each calculator's inputs and
// outputs in registry order.
void PrintCatalogue(const Registry& registry, const SettingsInForce& settings, std::ostream& out) {
    out << "Calculators of salvero-calc. Each input line is a fresh window: an input left out has the\n"
           "default shown; a value outside its range is an error. Dates are written dd/mm/yyyy.\n"
           "Settings in force for the inputs a line leaves out (a line's own values win): "
        << settings.Describe() << ".\n"
        << "Tax year of the defaults and ranges below: " << ShortYearName(registry.Year())
        << " (--year names another; a line's \"year\" wins). Tax years known: " << KnownTaxYearsText()
        << ".\n";
    for (const auto& calc : registry.All()) {
        out << "\n" << calc.name << "\n  " << calc.summary;
        out << "\n  " << CalculatorYearsText(calc.name) << "\n  inputs:\n";
        for (const auto& spec : calc.inputs) {
            std::string what;
            switch (spec.kind) {
            case InputKind::Amount:
            case InputKind::Whole: {
                // Only Amount and Whole inputs marked fromSettings show a stored setting as their
                // default; this is the same lookup PreparedCalculators uses, and it is shown even
                // when the value is out of range.
                const auto stored = spec.fromSettings ? settings.Find(spec.key) : std::nullopt;
                what = std::string(spec.kind == InputKind::Whole ? "whole number" : "number") + ", default " +
                       NumberText(stored ? *stored : spec.defaultValue) +
                       (stored ? " (the settings in force)" : "") + ", range " + RangeText(spec);
                break;
            }
            case InputKind::Date:
                // A Date's default is a day number held in the double defaultValue, so it is cast
                // back to int for FormatDayDate.
                what = "date, default " + FormatDayDate(static_cast<int>(spec.defaultValue)) + ", range " +
                       RangeText(spec);
                break;
            case InputKind::Choice:
                what = "text, default " + Quoted(spec.defaultChoice) + ", one of " + ChoicesText(spec);
                break;
            case InputKind::AmountList:
                // An empty list is the default, whatever defaultValue the spec holds.
                what = "array of up to " + std::to_string(spec.maxItems) + " numbers, default [], each " +
                       RangeText(spec);
                break;
            }
            // setw applies to the next item only, while std::left stays set, so each continuation
            // line pads an empty string to 24 to line up under the description; the stream is left
            // in std::left.
            out << "    " << std::left << std::setw(24) << spec.key << " " << what;
            if (!spec.help.empty())
                out << "\n    " << std::setw(24) << ""
                    << " " << spec.help;
            // The refusal is named for the registry's year, the same year the defaults and ranges
            // above belong to.
            if (!spec.refusedWhenGiven.empty())
                out << "\n    " << std::setw(24) << ""
                    << " refused in " << ShortYearName(registry.Year()) << " when given";
            out << "\n";
        }
        out << "  outputs:\n";
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            out << "    " << calc.outputs[i];
            const std::string csvName = CsvOutputName(calc, i);
            // A CSV column name is shown only when it differs from the output key.
            if (csvName != calc.outputs[i])
                out << " (CSV column " << csvName << ")";
            switch (ShownAs(calc, i)) {
            // Two decimals is the plain display, so it adds no note.
            case Shown::TwoDecimals:
                break;
            case Shown::Whole:
                out << " (--display: whole, as the window shows it)";
                break;
            case Shown::WholeFloored:
                out << " (--display: whole Rand, cut down, as the window shows it)";
                break;
            case Shown::TwoDecimalsNotBelowZero:
                out << " (--display: 0.00 when negative, as the window)";
                break;
            case Shown::WholeOrCents:
                out << " (--display: whole Rand without cents, else two decimals)";
                break;
            }
            out << "\n";
        }
    }
}

} // namespace salvero::cli

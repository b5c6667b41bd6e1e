#pragma once

#include <cstdint>

// The entry ranges of the calculator windows' fields, in one place: the windows' fields take them and
// salvero-calc checks the same ranges on its input lines, so a figure the batch tool accepts is one a
// clerk can type. Minimum, maximum and the decimals a field shows (0: whole numbers).
namespace salvero {

struct FieldLimit {
    double Minimum = 0.0;
    double Maximum = 0.0;
    int Decimals = 0;
};

namespace limits {

// Shared by the calculators that take an age in whole years.
inline constexpr FieldLimit Age{0, 999, 0};
// Percentages of the settings panels (pension, provident, UIF, skills levy).
inline constexpr FieldLimit Percent{0, 100, 2};

// Tax checks: every amount in Rand and cents. The annual and monthly windows' amounts and the weekly and
// daily deductions up to 99 999 999.99; the weekly and daily earnings up to 9 999 999.99 and their medical
// aid up to 999 999.99.
inline constexpr FieldLimit TaxCheckAmount{0, 99999999.99, 2};
inline constexpr FieldLimit TaxCheckRandCents{0, 9999999.99, 2};
inline constexpr FieldLimit TaxCheckMedical{0, 999999.99, 2}; // weekly and daily medical aid
inline constexpr FieldLimit UIFMonthlyLimit{0, 999999.99, 2};   // "UIF monthly limit" of the tax checks
inline constexpr FieldLimit WorkWeekDays{0, 7, 0};              // one digit
// The people on the medical scheme (the employee and dependants), for the medical scheme fees tax credit.
inline constexpr FieldLimit MedSchemeMembers{0, 20, 0};

// Salary package windows.
inline constexpr FieldLimit PackageAmount{0, 99999999.99, 2};
inline constexpr FieldLimit PrincipalMembers{0, 2, 0};
// The window's one-digit field for the principal members: Calculate sets a count above 2 back to 2 with
// its own message.
inline constexpr FieldLimit PrincipalMembersField{0, 9, 0};
// The "Setup" panel's percentages show three decimals.
inline constexpr FieldLimit PackagePercent{0, 100, 3};
inline constexpr FieldLimit AdditionalBeneficiaries{0, 999, 0};
inline constexpr FieldLimit PackageUIFLimit{0, 999999, 0};

// Vehicle windows.
inline constexpr FieldLimit AllowanceField{0, 9999999, 0};   // travel allowance window's amounts and readings
inline constexpr FieldLimit ComparisonField{0, 99999999, 0}; // car comparison's income and car value
inline constexpr FieldLimit CompanyCarValue{0, 9999999, 0};
inline constexpr FieldLimit PeriodMonths{0, 99, 0}; // a two-digit field; the windows accept 1 to 12 only
inline constexpr FieldLimit PeriodMonthsAccepted{1, 12, 0};
inline constexpr FieldLimit YearsHeld{0, 99, 0}; // full years the employer held a company car

// Company house.
// Salary and rent per year: nine digits, a range a clerk can be told (the field once took any 32-bit
// number, 2 147 483 647 at most, which no message should quote).
inline constexpr FieldLimit HouseAmount{0, 999999999, 0};
inline constexpr FieldLimit HouseRooms{0, 99, 0};

} // namespace limits
} // namespace salvero

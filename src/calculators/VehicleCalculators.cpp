/*
 * Builds and registers three vehicle calculators (travel allowance, car comparison and company
 * car), each described by input specs, output keys and a compute lambda, and for two of them by
 * how figures are shown. The specs and keys vary with the TaxYearFacts. PAYE entries appear only
 * when the year has a known travel PAYE share. The company-car entries switch as a whole when the
 * year's rule is the determined value. Each lambda reads Inputs into a values struct (SlotFrom,
 * the Entries functions) and checks for refusals, writing any refusal as the outcome's error.
 * Otherwise it runs the vehicle engine and copies the results into the outcome under the
 * registered keys. The lambdas capture `year` by reference, so it must outlive the registry.
 */
#include "calculators/Calculator.h"
#include "calculators/Entries.h"
#include "taxrules/TaxRules.h"
#include "vehicle/CarComparison.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/TravelAllowance.h"
#include "vehicle/TravelEngine.h"

#include <optional>
#include <string>

namespace salvero::calculators {
namespace {

// Every amount and distance field of the travel allowance window takes whole numbers up to 9999999,
// those of the car comparison window up to 99999999.

// The vehicle entries of one slot, in the windows' screen order.
void AddSlotInputs(std::vector<InputSpec>& specs, FieldLimit field) {
    // AccurateRecordsKept picks which figures the travel allowance lambda reports: 1 gives the
    // actual-cost totals, 0 the per-km scale figures.
    specs.push_back(Whole("AccurateRecordsKept", 0, 1,
                          "\"Accurate record kept\": 0 No (deemed cost), 1 Yes (actual cost)"));
    specs.push_back(Whole("VehicleValue", field, "original value of vehicle, Rand"));
    specs.push_back(
        Whole("AllowanceReceived", field, "allowance received, Rand; caps the claim (0: no allowance)"));
    specs.push_back(Whole("CloseKmReading", field, "close km reading"));
    specs.push_back(Whole("OpenKmReading", field, "open km reading"));
    specs.push_back(Whole("BusinessKmRecorded", field, "business km from a log book (0: none kept)"));
    specs.push_back(Whole("FuelOilCost", field, "fuel/oil, Rand"));
    specs.push_back(Whole("RepairsMaintenanceCost", field, "repairs/maintenance, Rand"));
    specs.push_back(Whole("InsuranceLicenceCost", field, "insurance/licence, Rand"));
    specs.push_back(Whole("OtherExpenses", field, "other expenses, Rand"));
    // Wear and tear and lease payments are checked by SinglePaymentAccepted in both travel lambdas
    // before anything is worked out.
    specs.push_back(Whole("WearAndTear", field, "wear and tear, Rand (not beside lease payments)"));
    specs.push_back(Whole("LeasePayments", field, "lease payments, Rand (not beside wear and tear)"));
}

void AddIncludeFlags(std::vector<InputSpec>& specs) {
    specs.push_back(Whole("IncludeFuelCosts", 0, 1,
                          "the Travel Allowance window's \"Include Fuel Costs\" box: 1 ticked, 0 not", 1));
    specs.push_back(Whole("IncludeMaintenanceCosts", 0, 1,
                          "the Travel Allowance window's \"Include Maintenance Costs\" box: 1 ticked, 0 not",
                          1));
}

// Copies one slot's twelve entries out of Inputs by the same names AddSlotInputs registered, so a
// rename must be made in both places. Only AccurateRecordsKept is narrowed to int16_t; the rest
// are read as doubles.
TravelSlot SlotFrom(const Inputs& in) {
    TravelSlot s;
    s.AccurateRecordsKept = static_cast<std::int16_t>(in.Int("AccurateRecordsKept"));
    s.VehicleValue = in.Num("VehicleValue");
    s.AllowanceReceived = in.Num("AllowanceReceived");
    s.CloseKmReading = in.Num("CloseKmReading");
    s.OpenKmReading = in.Num("OpenKmReading");
    s.BusinessKmRecorded = in.Num("BusinessKmRecorded");
    s.FuelOilCost = in.Num("FuelOilCost");
    s.RepairsMaintenanceCost = in.Num("RepairsMaintenanceCost");
    s.InsuranceLicenceCost = in.Num("InsuranceLicenceCost");
    s.OtherExpenses = in.Num("OtherExpenses");
    s.WearAndTear = in.Num("WearAndTear");
    s.LeasePayments = in.Num("LeasePayments");
    return s;
}

// A fresh window after a reset, with the line's entries typed in.
TravelValues FreshTravelValues(const Inputs& in, TravelSlot TravelValues::*slot) {
    // The pointer-to-member picks which of the two slots (AllowanceSlot or ComparisonSlot)
    // receives the entries; the other keeps its default-constructed values.
    TravelValues v;
    v.*slot = SlotFrom(in);
    v.IncludeFuelCosts = static_cast<std::int16_t>(in.Int("IncludeFuelCosts"));
    v.IncludeMaintenanceCosts = static_cast<std::int16_t>(in.Int("IncludeMaintenanceCosts"));
    return v;
}

// Years from 2010/11 say what part of the allowance PAYE takes (2009/10's window does not).
bool HasTravelPaye(const TaxYearFacts& year) {
    // This one test decides the extra MostlyBusiness input, the extra PayeIncluded output and
    // whether the lambda works out PAYE, so those three stay in step.
    return KnownFigure(year.TravelPayeShare);
}

std::vector<std::string> TravelAllowanceOutputs(const TaxYearFacts& year) {
    // All twelve keys are always registered, but the lambda sets only the group for the chosen
    // cost method: TotalCosts and PrivateUse for actual cost, or the five scale figures otherwise.
    std::vector<std::string> keys{"PeriodDays",      "BusinessDistance",  "PrivateDistance",
                                  "TotalDistance",   "TotalCosts",        "PrivateUse",
                                  "ScaleFixedCost",  "FixedCentsPerKm",   "FuelCentsPerKm",
                                  "MaintenanceCentsPerKm", "TotalCentsPerKm", "DeductionClaim"};
    if (HasTravelPaye(year))
        keys.push_back("PayeIncluded");
    return keys;
}

// The company car from 2011/12: the determined value and its entries.
bool HasDeterminedValue(const TaxYearFacts& year) {
    return year.CompanyCar == CompanyCarRule::DeterminedValueInclVat;
}

std::vector<InputSpec> CompanyCarInputs(const TaxYearFacts& year) {
    // The period of use ends both input lists, so it is built once. A value of 0 means not entered
    // and skips the PeriodOfUseAccepted check in the lambda.
    const InputSpec period = Whole("PeriodOfUse", limits::PeriodMonths,
                                   "period of use in months, 1 to 12 (0: not entered); "
                                   "13 or more gets the window's message");
    // Under the other rule, the two payer choices take the place of the plan, years-held and
    // mostly-business entries.
    if (!HasDeterminedValue(year))
        return {
            Whole("CompCarValue", limits::CompanyCarValue, "car value, Rand"),
            Whole("FuelPaidBy", 1, 2, "fuel costs paid by: 1 employer, 2 employee", 1),
            Whole("MaintenancePaidBy", 1, 2, "maintenance paid by: 1 employer, 2 employee", 1),
            period,
        };
    return {
        Whole("CompCarValue", limits::CompanyCarValue, "determined value of the car including VAT, Rand"),
        Whole("MaintenancePlan", 0, 1, "1: the car came with a maintenance plan"),
        Whole("YearsHeld", limits::YearsHeld, "full years the employer held the car before granting its use"),
        Whole("MostlyBusiness", 0, 1,
              "1: the employer is satisfied that at least 80 % of the use is business (the smaller share "
              "for PAYE)"),
        period,
    };
}

std::vector<std::string> CompanyCarOutputs(const TaxYearFacts& year) {
    // These keys must match what the lambda sets for the same rule: two taxable amounts otherwise,
    // or four figures for the determined value.
    if (!HasDeterminedValue(year))
        return {"CompCarTaxable1", "CompCarTaxable2"};
    return {"DeterminedValue", "CarRatePct", "CompCarTaxable1", "CompCarPayeAmount"};
}

std::vector<InputSpec> TravelAllowanceInputs(const TaxYearFacts& year) {
    std::vector<InputSpec> specs;
    AddSlotInputs(specs, limits::AllowanceField);
    // Both dates are bounded by the year's first and last day. The order of start and end is not a
    // spec limit; it is checked by TravelEndDateAllowed in the lambda.
    specs.push_back(
        Date("PeriodStart", year.StartDay, year.EndDay, "start date (up to the end date)", year.StartDay));
    specs.push_back(Date("PeriodEnd", year.StartDay, year.EndDay, "end date (from the start date)", year.EndDay));
    AddIncludeFlags(specs);
    if (HasTravelPaye(year))
        specs.push_back(Whole("MostlyBusiness", 0, 1,
                              "1: the employer is satisfied that at least 80 % of the use is business "
                              "(the smaller share for PAYE)"));
    return specs;
}

std::vector<InputSpec> CarComparisonInputs() {
    std::vector<InputSpec> specs;
    // The comparison window puts the income and car value ahead of the slot entries and never adds
    // MostlyBusiness, whatever the year.
    specs.push_back(Whole("PresentTaxableIncome", limits::ComparisonField,
                          "present annual taxable income, Rand (0: nothing is worked out)"));
    specs.push_back(Whole("ComparisonCarValue", limits::ComparisonField, "value of the company car, Rand"));
    AddSlotInputs(specs, limits::ComparisonField);
    AddIncludeFlags(specs);
    return specs;
}

} // namespace

// Reads only the entries that the year's specs registered, so the fields of the other rule keep
// their defaults. Every entry is read with Num, as a double.
CompCarValues CompanyCarEntries(const TaxYearFacts& year, const Inputs& in) {
    CompCarValues car;
    car.CompCarValue = in.Num("CompCarValue");
    if (HasDeterminedValue(year)) {
        car.MaintenancePlan = in.Num("MaintenancePlan");
        car.YearsHeld = in.Num("YearsHeld");
        car.MostlyBusiness = in.Num("MostlyBusiness");
    } else {
        car.FuelPaidBy = in.Num("FuelPaidBy");
        car.MaintenancePaidBy = in.Num("MaintenancePaidBy");
    }
    car.PeriodOfUse = in.Num("PeriodOfUse");
    return car;
}

TravelValues TravelAllowanceEntries(const Inputs& in) {
    // Entries go into AllowanceSlot; ComparisonSlot stays at its defaults.
    return FreshTravelValues(in, &TravelValues::AllowanceSlot);
}

TravelValues CarComparisonEntries(const Inputs& in) {
    // Entries go into ComparisonSlot, and the two comparison-only figures are added on top.
    TravelValues v = FreshTravelValues(in, &TravelValues::ComparisonSlot);
    v.PresentTaxableIncome = in.Num("PresentTaxableIncome");
    v.ComparisonCarValue = in.Num("ComparisonCarValue");
    return v;
}

void RegisterVehicleCalculators(Registry& registry, const TaxYearFacts& year) {
    // The key pairs the form name with its printout kind. The trailing map shows PeriodDays as a
    // whole number.
    registry.Add({"frmCarAll1", PrintoutKind::TravelAllowance}, {
        "travel-allowance",
        "Travel Allowance window: business and private distance and the deduction claim against the "
        "allowance",
        TravelAllowanceInputs(year),
        TravelAllowanceOutputs(year),
        [&year](const Inputs& in, Outcome& out) {
            TravelValues v = TravelAllowanceEntries(in);
            // The checks run in a fixed order, and the first refusal ends the case with out.Error
            // and no figures. The order is: one payment kind, then the date order, then the year's
            // own refusal, then the PAYE refusal, which is checked only when the year gave none.
            if (!SinglePaymentAccepted(v.AllowanceSlot.WearAndTear, v.AllowanceSlot.LeasePayments)) {
                out.Error(std::string(SinglePaymentMessage));
                return;
            }
            // The start date is entered first; the end date may then not lie before it.
            const int start = static_cast<int>(in.Num("PeriodStart"));
            // Both dates arrive as numbers and are truncated to int before the range check and the
            // engine use them.
            const int end = static_cast<int>(in.Num("PeriodEnd"));
            if (!TravelEndDateAllowed(year, start, end)) {
                out.Error(EndDateOutOfRangeText(year, start));
                return;
            }
            const TravelIncludeFlags flags{v.IncludeFuelCosts, v.IncludeMaintenanceCosts};
            std::optional<std::string> refusal =
                TravelYearRefusal(year, v.AllowanceSlot, TravelSlotKind::Allowance, flags);
            const bool withPaye = HasTravelPaye(year);
            // MostlyBusiness is looked up only when the year registers it; otherwise it is false.
            const bool mostlyBusiness = withPaye && in.Int("MostlyBusiness") == 1;
            if (!refusal && withPaye)
                refusal = TravelPayeRefusal(year, mostlyBusiness);
            if (refusal) {
                out.Error(*refusal);
                return;
            }
            // PeriodDays is never set from the inputs, so the value reported below is the one left
            // in the slot after RecalcTravelAllowance, which also fills v.Result.
            RecalcTravelAllowance(year, v, start, end);
            const TravelResult& r = v.Result;
            out.Set("PeriodDays", v.AllowanceSlot.PeriodDays);
            out.Set("BusinessDistance", r.BusinessDistance);
            out.Set("PrivateDistance", r.PrivateDistance);
            out.Set("TotalDistance", r.TotalDistance);
            // Exactly one of the two cost groups is set for each case; the other group's keys stay
            // unset in the outcome.
            if (v.AllowanceSlot.AccurateRecordsKept == 1) {
                out.Set("TotalCosts", r.TotalCosts);
                out.Set("PrivateUse", r.PrivateUse);
            } else {
                out.Set("ScaleFixedCost", r.ScaleFixedCost);
                out.Set("FixedCentsPerKm", r.FixedCentsPerKm);
                out.Set("FuelCentsPerKm", r.FuelCentsPerKm);
                out.Set("MaintenanceCentsPerKm", r.MaintenanceCentsPerKm);
                out.Set("TotalCentsPerKm", r.TotalCentsPerKm);
            }
            out.Set("DeductionClaim", r.DeductionClaim);
            if (withPaye)
                out.Set("PayeIncluded", TravelAllowancePaye(year, v.AllowanceSlot.AllowanceReceived, mostlyBusiness));
        },
        {{"PeriodDays", Shown::Whole}},
    });

    registry.Add({"frmCarComparison", PrintoutKind::CarComparison}, {
        "car-comparison",
        "Car Comparison window: tax with a company car beside tax with a travel allowance (full year)",
        CarComparisonInputs(),
        {"PresentTaxCommitment", "CarTaxableAmount1", "CarTaxableAmount2", "TaxCommitment1", "TaxCommitment2",
         "TaxCommitment3", "DeductionClaim"},
        [&year](const Inputs& in, Outcome& out) {
            TravelValues v = CarComparisonEntries(in);
            if (!SinglePaymentAccepted(v.ComparisonSlot.WearAndTear, v.ComparisonSlot.LeasePayments)) {
                out.Error(std::string(SinglePaymentMessage));
                return;
            }
            // This window has no PAYE check: only the year refusal follows the single-payment
            // check.
            if (const auto refusal = CarComparisonYearRefusal(year, v)) {
                out.Error(*refusal);
                return;
            }
            CarComparisonValues w;
            // CalcCarComparison writes the tax figures into w. The deduction claim is read from
            // v.Result after the call, so it is taken from what the call left in v.
            CalcCarComparison(year, v, w);
            out.Set("PresentTaxCommitment", w.PresentTaxCommitment);
            out.Set("CarTaxableAmount1", w.CarTaxableAmount1);
            out.Set("CarTaxableAmount2", w.CarTaxableAmount2);
            out.Set("TaxCommitment1", w.TaxCommitment1);
            out.Set("TaxCommitment2", w.TaxCommitment2);
            out.Set("TaxCommitment3", w.TaxCommitment3);
            out.Set("DeductionClaim", v.Result.DeductionClaim);
        },
        // The window's fields show Int of each figure; the claim is not one of its fields.
        {{"PresentTaxCommitment", Shown::WholeFloored},
         {"CarTaxableAmount1", Shown::WholeFloored},
         {"CarTaxableAmount2", Shown::WholeFloored},
         {"TaxCommitment1", Shown::WholeFloored},
         {"TaxCommitment2", Shown::WholeFloored},
         {"TaxCommitment3", Shown::WholeFloored}},
    });

    registry.Add({"frmCompCar", PrintoutKind::CompanyCar}, {
        "company-car",
        HasDeterminedValue(year)
            ? "Company Motor Vehicle window: taxable value of a company car's private use from its determined "
              "value, and the part for PAYE"
            : "Company Motor Vehicle window: taxable value of a first and a second company car",
        CompanyCarInputs(year),
        CompanyCarOutputs(year),
        [&year](const Inputs& in, Outcome& out) {
            CompCarValues car = CompanyCarEntries(year, in);
            // 0 stands for not entered, so only a non-zero period is checked. For example, 13
            // fails PeriodOfUseAccepted and ends the case with PeriodOfUseMessage.
            if (car.PeriodOfUse != 0.0 && !PeriodOfUseAccepted(car.PeriodOfUse)) {
                out.Error(std::string(PeriodOfUseMessage));
                return;
            }
            if (const auto refusal = CompanyCarYearRefusal(year, car)) {
                out.Error(*refusal);
                return;
            }
            // CalcCompanyCarTaxable updates `car` in place. The branch below must match
            // CompanyCarOutputs for the same year.
            CalcCompanyCarTaxable(year, car);
            if (HasDeterminedValue(year)) {
                out.Set("DeterminedValue", car.DeterminedValue);
                out.Set("CarRatePct", car.CarRatePct);
                out.Set("CompCarTaxable1", car.CompCarTaxable1);
                out.Set("CompCarPayeAmount", car.CompCarPayeAmount);
                return;
            }
            out.Set("CompCarTaxable1", car.CompCarTaxable1);
            out.Set("CompCarTaxable2", car.CompCarTaxable2);
        },
    });
}

} // namespace salvero::calculators

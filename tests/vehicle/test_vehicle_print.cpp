// The three vehicle printouts: their records written into a freshly installed staging database and read
// back, and their templates filled from those records, printed to PDF and read back with pdftotext.
#include "vehicle/VehiclePrint.h"

#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "store/StagingStore.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear.h"
#include "vehicle/TravelAllowance.h"

#include "store/StoreFixture.h"
#include "support/RecordingPresenter.h"
#include "taxrules/TaxYear2010.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace salvero {
namespace {

using test::SourceFile;

QVariant Value(const ReportRecord& record, const QString& field) {
    const ReportField* found = record.Find(field);
    return found ? found->value : QVariant();
}

// Gives the field names in the order the record lists them, for the layout checks.
QStringList Names(const std::vector<StagingField>& fields) {
    QStringList names;
    for (const StagingField& f : fields)
        names << f.name;
    return names;
}

// A fresh staging database in a temporary application folder.
class VehicleRecords : public test::StoreFolder {
protected:
    // Writes the fields into the named table of the staging database. A failed write stops only
    // this helper, since ASSERT returns from the function it is in, and the calling test goes on
    // to read.
    void Write(const char* table, const std::vector<StagingField>& fields) {
        const StoreStatus written = WriteStagingRecord(StagingPath(), QLatin1String(table), fields);
        ASSERT_TRUE(written.Ok()) << DescribeStoreError(written.Error()).toStdString();
    }
    // Reads the table's record back. On failure it records a failed expectation and returns an
    // empty record, in which every field then reads as absent.
    ReportRecord Read(const char* table) {
        auto read = ReadStagingRecord(StagingPath(), QLatin1String(table));
        EXPECT_TRUE(read.Ok());
        return read.Ok() ? read.Value() : ReportRecord{};
    }
};

// ---- company car ----

struct CompCarCase {
    // Each case holds the entries (value, fuel payer, maintenance payer, months), the payer texts
    // expected in the record, and the first and second car taxable amounts.
    const char* name;
    double value;
    double fuelPaidBy;
    double maintenancePaidBy;
    double months;
    const char* fuelText;
    const char* maintenanceText;
    double taxable1;
    double taxable2;
};

// Lets googletest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CompCarCase& c, std::ostream* os) {
    *os << c.name;
}

class CompCarRecordCase : public VehicleRecords, public ::testing::WithParamInterface<CompCarCase> {};

// Calculates under 2009/10's rule, writes the record with a name and reads it back through the
// database. FBCC1 holds the value, FBCC5 the months, FBCC2 and FBCC3 the payers in words, and
// FBANS1 and FBANS2 the two taxable amounts.
TEST_P(CompCarRecordCase, StoresTheEntriesThePayersInWordsAndTheLastResults) {
    const CompCarCase& c = GetParam();
    CompCarValues car;
    car.CompCarValue = c.value;
    car.FuelPaidBy = c.fuelPaidBy;
    car.MaintenancePaidBy = c.maintenancePaidBy;
    car.PeriodOfUse = c.months;
    CalcCompanyCarTaxable(TaxYear2010, car);
    Write(CompCarTable, CompCarRecord(TaxYear2010, car, QStringLiteral("Lindiwe Dube")));

    const ReportRecord record = Read(CompCarTable);
    EXPECT_EQ(Value(record, QStringLiteral("TPName")).toString(), QStringLiteral("Lindiwe Dube"));
    EXPECT_EQ(Value(record, QStringLiteral("FBCC1")).toDouble(), c.value);
    EXPECT_EQ(Value(record, QStringLiteral("FBCC5")).toDouble(), c.months);
    EXPECT_EQ(Value(record, QStringLiteral("FBCC2")).toString(), QLatin1String(c.fuelText));
    EXPECT_EQ(Value(record, QStringLiteral("FBCC3")).toString(), QLatin1String(c.maintenanceText));
    EXPECT_NEAR(Value(record, QStringLiteral("FBANS1")).toDouble(), c.taxable1, 1e-7);
    EXPECT_NEAR(Value(record, QStringLiteral("FBANS2")).toDouble(), c.taxable2, 1e-7);
}

// The expected figures come to 2.5 % (first car) and 4 % (second car) of the value a month, less
// 0.22 % of the value a month when the employee pays for fuel and 0.18 % when the employee pays
// for maintenance. For example, 200 000 × 2.5 % × 12 = 60 000, less 200 000 × 0.22 % × 12 = 5 280,
// gives 54 720. Likewise 150 000 × 4 % × 7 = 42 000, less 1 890, gives 40 110.
INSTANTIATE_TEST_SUITE_P(
    Cars, CompCarRecordCase,
    ::testing::Values(CompCarCase{"BothByEmployer", 200000, 1, 1, 12, "Employer", "Employer", 60000, 96000},
                      CompCarCase{"FuelByEmployee", 200000, 2, 1, 12, "Employee", "Employer", 54720, 90720},
                      CompCarCase{"BothByEmployee", 200000, 2, 2, 12, "Employee", "Employee", 50400, 86400},
                      CompCarCase{"MaintenanceByEmployeePartYear", 150000, 1, 2, 7, "Employer", "Employee",
                                  24360, 40110},
                      // A payer never chosen prints as the employee, as any value but the employer's does.
                      CompCarCase{"NoPayerChosen", 0, 0, 0, 0, "Employee", "Employee", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// In 2009/10 the template fills to the very text the released template gave, whatever a later year's
// printout left in the table's other fields: the page is the same, byte for byte.
TEST_F(VehicleRecords, TwentyTenFillsAsTheReleasedTemplateDid) {
    // The released template is kept among the tests; the current one is read from resources.
    const ReportTemplateRead released =
        LoadReportTemplate(SourceFile(QStringLiteral("tests/vehicle/released/compcar.rpt")));
    const ReportTemplateRead current =
        LoadReportTemplate(SourceFile(QStringLiteral("resources/compcar.rpt")));
    ASSERT_TRUE(released.report) << released.problem.toStdString();
    ASSERT_TRUE(current.report) << current.problem.toStdString();

    // A 2025/26 record is written first, so the table also holds the determined-value fields that
    // the 2009/10 fill must not show.
    CompCarValues later;
    later.CompCarValue = 342000;
    later.MaintenancePlan = 1;
    later.YearsHeld = 3;
    later.PeriodOfUse = 10;
    CalcCompanyCarTaxable(TaxYear2026, later);
    Write(CompCarTable, CompCarRecord(TaxYear2026, later, QStringLiteral("Later")));
    // The aggregate order is value, fuel payer, maintenance payer, months. The name's <, > and &
    // must come out the same in both fills.
    for (const CompCarValues& entered : {CompCarValues{200000, 2, 1, 12}, CompCarValues{150000, 1, 2, 7}}) {
        CompCarValues car = entered;
        CalcCompanyCarTaxable(TaxYear2010, car);
        Write(CompCarTable, CompCarRecord(TaxYear2010, car, QStringLiteral("Lindiwe <Dube> & Co")));
        ReportRecord record = Read(CompCarTable);
        // The engine gives every template the year's words, so they are added by hand here; the
        // record read back holds only the written fields.
        AddTaxYearFields(record, TaxYear2010);
        const ReportFill before = FillReportTemplate(*released.report, record, QStringLiteral("released"));
        const ReportFill now = FillReportTemplate(*current.report, record, QStringLiteral("current"));
        ASSERT_TRUE(before.html) << before.problem.toStdString();
        ASSERT_TRUE(now.html) << now.problem.toStdString();
        EXPECT_EQ(*now.html, *before.html);
        // The second car's amount must appear on the page in the format PrintedMoney gives.
        EXPECT_TRUE(now.html->contains(PrintedMoney(car.CompCarTaxable2)));
    }
}

// The determined-value record writes no FBCC2, FBCC3 or FBANS2. It adds the year, plan, years held
// and their percentage, determined value, rate and PAYE fields. Any field a record leaves out
// keeps the table's earlier contents, as the next tests check.
TEST(CompCarRecordOrder, FollowsTheTableLayout) {
    EXPECT_EQ(Names(CompCarRecord(TaxYear2010, CompCarValues{}, QString())),
              QStringList({"TPName", "FBCC1", "FBCC5", "FBCC2", "FBCC3", "FBANS1", "FBANS2"}));
    EXPECT_EQ(Names(CompCarRecord(TaxYear2026, CompCarValues{}, QString())),
              QStringList({"TPName", "FBYear", "FBCC1", "FBPlan", "FBHeld", "FBHeldPct", "FBDetVal", "FBRate",
                           "FBCC5", "FBANS1", "FBPayePct", "FBPaye"}));
}

// From 2011/12 a car is valued by its determined value: the record holds the year, the entries, the value
// after the reductions for the years held, the monthly rate, the taxable amount and the share for PAYE.
struct DeterminedValueCase {
    // Each case holds the year and entries, the year label and plan text expected, then the
    // determined value, monthly rate, taxable amount, PAYE percentage and PAYE amount.
    const char* name;
    const TaxYearFacts* year;
    double value;
    double plan;
    double yearsHeld;
    double mostlyBusiness;
    double months;
    const char* label;
    const char* planText;
    double determined;
    double ratePct;
    double taxable;
    double payePct;
    double paye;
};

void PrintTo(const DeterminedValueCase& c, std::ostream* os) {
    *os << c.name;
}

class DeterminedValueRecord : public VehicleRecords,
                              public ::testing::WithParamInterface<DeterminedValueCase> {};

TEST_P(DeterminedValueRecord, StoresTheYearTheEntriesTheRateAndTheShareForPaye) {
    const DeterminedValueCase& c = GetParam();
    // An earlier printout of a first and second car: its fields of that rule stay as they are.
    CompCarValues earlier{150000, 1, 2, 7};
    CalcCompanyCarTaxable(TaxYear2010, earlier);
    Write(CompCarTable, CompCarRecord(TaxYear2010, earlier, QStringLiteral("Earlier")));

    CompCarValues car;
    car.CompCarValue = c.value;
    car.MaintenancePlan = c.plan;
    car.YearsHeld = c.yearsHeld;
    car.MostlyBusiness = c.mostlyBusiness;
    car.PeriodOfUse = c.months;
    ASSERT_FALSE(CompanyCarYearRefusal(*c.year, car));
    CalcCompanyCarTaxable(*c.year, car);
    Write(CompCarTable, CompCarRecord(*c.year, car, QStringLiteral("Lindiwe Dube")));

    const ReportRecord r = Read(CompCarTable);
    EXPECT_EQ(Value(r, QStringLiteral("TPName")).toString(), QStringLiteral("Lindiwe Dube"));
    EXPECT_EQ(Value(r, QStringLiteral("FBYear")).toString(), QLatin1String(c.label));
    EXPECT_EQ(Value(r, QStringLiteral("FBCC1")).toDouble(), c.value);
    EXPECT_EQ(Value(r, QStringLiteral("FBPlan")).toString(), QLatin1String(c.planText));
    EXPECT_EQ(Value(r, QStringLiteral("FBHeld")).toDouble(), c.yearsHeld);
    // The reduction for each full year held reads 15 % in every case, even when no year is held.
    EXPECT_NEAR(Value(r, QStringLiteral("FBHeldPct")).toDouble(), 15, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("FBDetVal")).toDouble(), c.determined, 1e-6);
    EXPECT_NEAR(Value(r, QStringLiteral("FBRate")).toDouble(), c.ratePct, 1e-9);
    EXPECT_EQ(Value(r, QStringLiteral("FBCC5")).toDouble(), c.months);
    EXPECT_NEAR(Value(r, QStringLiteral("FBANS1")).toDouble(), c.taxable, 1e-6);
    EXPECT_NEAR(Value(r, QStringLiteral("FBPayePct")).toDouble(), c.payePct, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("FBPaye")).toDouble(), c.paye, 1e-6);
    // These three come from the 2009/10 record written first (150 000, maintenance paid by the
    // employee, 7 months), which the determined-value record does not overwrite.
    EXPECT_EQ(Value(r, QStringLiteral("FBCC2")).toString(), QStringLiteral("Employer"));
    EXPECT_EQ(Value(r, QStringLiteral("FBCC3")).toString(), QStringLiteral("Employee"));
    EXPECT_NEAR(Value(r, QStringLiteral("FBANS2")).toDouble(), 40110, 1e-7);
}

// Held two years: 200 000 × 0.85 × 0.85 = 144 500, × 3.5 % × 12 = 60 690, and 20 % of that is 12
// 138 when the use is mostly business. Held one year: 150 000 × 0.85 = 127 500, × 3.5 % × 7 = 31
// 237.5, and 80 % of that is 24 990. The published example gives 342 000 × 3.25 % × 10 = 111 150,
// with 80 % being 88 920.
INSTANTIATE_TEST_SUITE_P(
    Cars, DeterminedValueRecord,
    ::testing::Values(
        // The published example: R300 000 excluding VAT, R342 000 including it, with a maintenance plan.
        DeterminedValueCase{"PublishedExampleWithAPlan", &TaxYear2018, 342000, 1, 0, 0, 10, "2017/2018",
                            "Yes", 342000, 3.25, 111150, 80, 88920},
        DeterminedValueCase{"HeldTwoYearsMostlyBusiness", &TaxYear2026, 200000, 0, 2, 1, 12, "2025/2026",
                            "No", 144500, 3.5, 60690, 20, 12138},
        DeterminedValueCase{"FirstYearOfTheRuleHeldOneYear", &TaxYear2012, 150000, 0, 1, 0, 7, "2011/2012",
                            "No", 127500, 3.5, 31237.5, 80, 24990}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- travel allowance ----

const QStringList CommonTravelFields{"TPName", "CARNO",       "mta01", "mta04", "mta05", "mta06",
                                     "mta07",  "tadeduction", "MTD",   "MBD",   "mpd"};
// A record lists the common fields, then the fields of its own case, actual costs or deemed costs,
// as the layout checks concatenate them.
const QStringList ActualCostFields{"mta08", "mta09", "mta10", "mta11", "mta12", "mta13", "totcost", "pu"};
const QStringList DeemedCostFields{"mta03", "mta14", "cv",    "fce",       "fc",     "mc",
                                   "tatc",  "FCDet", "MCDet", "DateStart", "DateEnd"};

class TravelDeduction : public VehicleRecords {
protected:
    // Sets up a 2009/10 slot with no records kept: value 150 000, allowance 30 000, and 30 000 km
    // on the clock with no business km entered.
    TravelDeduction() {
        travel.CarDescription = "Toyota Corolla 1.6";
        TravelSlot& slot = travel.AllowanceSlot;
        slot.VehicleValue = 150000;
        slot.AllowanceReceived = 30000;
        slot.CloseKmReading = 30000;
    }
    // The window's calculation over the period, then the record as the print panel writes it.
    std::vector<StagingField> Calculated(int start = TaxYear2010.StartDay, int end = TaxYear2010.EndDay) {
        RecalcTravelAllowance(TaxYear2010, travel, start, end);
        return TravelDeductionRecord(travel, start, end, QStringLiteral("Sipho Mokoena"));
    }
    // Switches to actual costs: the five costs entered add to 60 000, with 20 000 business km of
    // 50 000 and an allowance of 20 000.
    void UseActualCosts() {
        TravelSlot& slot = travel.AllowanceSlot;
        slot.AccurateRecordsKept = 1;
        slot.FuelOilCost = 30000;
        slot.RepairsMaintenanceCost = 10000;
        slot.InsuranceLicenceCost = 8000;
        slot.OtherExpenses = 2000;
        slot.WearAndTear = 10000;
        slot.CloseKmReading = 50000;
        slot.BusinessKmRecorded = 20000;
        slot.AllowanceReceived = 20000;
    }

    TravelValues travel;
};

// The scale's fixed cost of 50 749 over 30 000 km is 169.16 cents, cut to 169.1. With 68.6 for
// fuel and 28.0 for maintenance the total is 265.7, and 12 000 business km at that rate make 31
// 884. With no business km entered, the 30 000 km split into 12 000 business and 18 000 private.
// The deemed case uses the caepnrk template, named with a leading backslash as the program names
// it.
TEST_F(TravelDeduction, DeemedCostsWriteTheScaleTheTextsAndThePeriod) {
    const auto fields = Calculated();
    EXPECT_EQ(Names(fields), CommonTravelFields + DeemedCostFields);
    EXPECT_EQ(CarAllowanceTemplate(travel.AllowanceSlot), QLatin1String("\\caepnrk.rpt"));
    Write(TravelDeductionTable, fields);

    const ReportRecord r = Read(TravelDeductionTable);
    EXPECT_EQ(Value(r, QStringLiteral("TPName")).toString(), QStringLiteral("Sipho Mokoena"));
    EXPECT_EQ(Value(r, QStringLiteral("CARNO")).toDouble(), 1.0);
    EXPECT_EQ(Value(r, QStringLiteral("mta01")).toString(), QStringLiteral("Toyota Corolla 1.6"));
    EXPECT_EQ(Value(r, QStringLiteral("mta03")).toDouble(), 150000);
    EXPECT_EQ(Value(r, QStringLiteral("mta04")).toDouble(), 30000);
    EXPECT_EQ(Value(r, QStringLiteral("mta05")).toDouble(), 30000);
    EXPECT_EQ(Value(r, QStringLiteral("mta14")).toDouble(), 365);
    EXPECT_EQ(Value(r, QStringLiteral("MBD")).toDouble(), 12000);
    EXPECT_EQ(Value(r, QStringLiteral("mpd")).toDouble(), 18000);
    EXPECT_EQ(Value(r, QStringLiteral("MTD")).toDouble(), 30000);
    EXPECT_EQ(Value(r, QStringLiteral("cv")).toDouble(), 50749);
    EXPECT_NEAR(Value(r, QStringLiteral("fce")).toDouble(), 169.1, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("fc")).toDouble(), 68.6, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("mc")).toDouble(), 28.0, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("tatc")).toDouble(), 265.7, 1e-9);
    EXPECT_EQ(Value(r, QStringLiteral("tadeduction")).toDouble(), 30000); // 31884 capped at the allowance
    EXPECT_EQ(Value(r, QStringLiteral("FCDet")).toString(), QStringLiteral("Fuel costs"));
    EXPECT_EQ(Value(r, QStringLiteral("MCDet")).toString(), QStringLiteral("Maintenance costs"));
    EXPECT_EQ(Value(r, QStringLiteral("DateStart")).toString(), QStringLiteral("01/03/2009"));
    EXPECT_EQ(Value(r, QStringLiteral("DateEnd")).toString(), QStringLiteral("28/02/2010"));
}

// Each case holds the two include boxes (0 or 1), the captions expected for them, and the fuel and
// maintenance rates the record then holds.
struct IncludeCase {
    const char* name;
    std::int16_t fuel;
    std::int16_t maintenance;
    const char* fuelText;
    const char* maintenanceText;
    double fuelCents;
    double maintenanceCents;
};

void PrintTo(const IncludeCase& c, std::ostream* os) {
    *os << c.name;
}

class TravelDeductionIncludes : public TravelDeduction, public ::testing::WithParamInterface<IncludeCase> {};

// 1 September 2009 to 28 February 2010 counts 30 + 31 + 30 + 31 + 31 + 28 = 181 days, both ends
// included. An unticked box sets its rate to 0 and its caption to the "not included" text, while
// the other box keeps its scale rate.
TEST_P(TravelDeductionIncludes, TheTextsFollowTheBoxesAndTheRatesDropWithThem) {
    const IncludeCase& c = GetParam();
    travel.IncludeFuelCosts = c.fuel;
    travel.IncludeMaintenanceCosts = c.maintenance;
    Write(TravelDeductionTable, Calculated(DayNumberFromCivil({1, 9, 2009}), TaxYear2010.EndDay));

    const ReportRecord r = Read(TravelDeductionTable);
    EXPECT_EQ(Value(r, QStringLiteral("FCDet")).toString(), QLatin1String(c.fuelText));
    EXPECT_EQ(Value(r, QStringLiteral("MCDet")).toString(), QLatin1String(c.maintenanceText));
    EXPECT_NEAR(Value(r, QStringLiteral("fc")).toDouble(), c.fuelCents, 1e-9);
    EXPECT_NEAR(Value(r, QStringLiteral("mc")).toDouble(), c.maintenanceCents, 1e-9);
    EXPECT_EQ(Value(r, QStringLiteral("mta14")).toDouble(), 181);
    EXPECT_EQ(Value(r, QStringLiteral("DateStart")).toString(), QStringLiteral("01/09/2009"));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TravelDeductionIncludes,
    ::testing::Values(
        IncludeCase{"Both", 1, 1, "Fuel costs", "Maintenance costs", 68.6, 28.0},
        IncludeCase{"NoFuel", 0, 1, "Fuel costs not included", "Maintenance costs", 0, 28.0},
        IncludeCase{"NoMaintenance", 1, 0, "Fuel costs", "Maintenance costs not included", 68.6, 0},
        IncludeCase{"Neither", 0, 0, "Fuel costs not included", "Maintenance costs not included", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Costs are 30 000 + 10 000 + 8 000 + 2 000 + 10 000 = 60 000. Private km are 30 000 of 50 000, so
// private use is 60 % of 60 000, that is 36 000, which leaves 24 000.
TEST_F(TravelDeduction, ActualCostsWriteTheSixCostsTheTotalAndThePrivateUse) {
    UseActualCosts();
    const auto fields = Calculated();
    EXPECT_EQ(Names(fields), CommonTravelFields + ActualCostFields);
    EXPECT_EQ(CarAllowanceTemplate(travel.AllowanceSlot), QLatin1String("\\caeprk.rpt"));
    Write(TravelDeductionTable, fields);

    const ReportRecord r = Read(TravelDeductionTable);
    EXPECT_EQ(Value(r, QStringLiteral("mta08")).toDouble(), 30000);
    EXPECT_EQ(Value(r, QStringLiteral("mta09")).toDouble(), 10000);
    EXPECT_EQ(Value(r, QStringLiteral("mta10")).toDouble(), 8000);
    EXPECT_EQ(Value(r, QStringLiteral("mta11")).toDouble(), 2000);
    EXPECT_EQ(Value(r, QStringLiteral("mta12")).toDouble(), 10000);
    EXPECT_EQ(Value(r, QStringLiteral("mta13")).toDouble(), 0);
    EXPECT_EQ(Value(r, QStringLiteral("totcost")).toDouble(), 60000);
    EXPECT_EQ(Value(r, QStringLiteral("pu")).toDouble(), 36000);
    EXPECT_EQ(Value(r, QStringLiteral("tadeduction")).toDouble(), 20000); // 24000 capped
    EXPECT_EQ(Value(r, QStringLiteral("MBD")).toDouble(), 20000);
    EXPECT_EQ(Value(r, QStringLiteral("mpd")).toDouble(), 30000);
}

// Each case writes only its own fields: the other case's fields keep the previous printout's figures.
TEST_F(TravelDeduction, ADeemedPrintLeavesTheActualCostFieldsAsTheTableHeldThem) {
    UseActualCosts();
    Write(TravelDeductionTable, Calculated());
    const ReportRecord before = Read(TravelDeductionTable);

    // Goes back to the deemed case with a changed fuel cost. The deemed record writes none of the
    // actual-cost fields, so each must equal what the first write left, and the changed 1 must not
    // reach mta08.
    travel.AllowanceSlot.AccurateRecordsKept = 0;
    travel.AllowanceSlot.FuelOilCost = 1; // a changed entry the deemed print must not carry
    Write(TravelDeductionTable, Calculated());
    const ReportRecord after = Read(TravelDeductionTable);
    for (const QString& field : ActualCostFields)
        EXPECT_EQ(Value(after, field), Value(before, field)) << field.toStdString();
    EXPECT_EQ(Value(after, QStringLiteral("DateStart")).toString(), QStringLiteral("01/03/2009"));
    // cv stays 50 749 although the closing reading is now 50 000, because the value is still 150
    // 000.
    EXPECT_EQ(Value(after, QStringLiteral("cv")).toDouble(), 50749);
}

TEST_F(TravelDeduction, AnActualCostPrintLeavesTheDeemedFieldsAsTheTableHeldThem) {
    // The deemed write covers 1 September to the year end, and the actual-cost write then covers
    // the whole year. Even so, the deemed fields, including the dates and the 181 days, keep the
    // first write's figures.
    Write(TravelDeductionTable, Calculated(DayNumberFromCivil({1, 9, 2009}), TaxYear2010.EndDay));
    const ReportRecord before = Read(TravelDeductionTable);

    UseActualCosts();
    Write(TravelDeductionTable, Calculated());
    const ReportRecord after = Read(TravelDeductionTable);
    for (const QString& field : DeemedCostFields)
        EXPECT_EQ(Value(after, field), Value(before, field)) << field.toStdString();
    EXPECT_EQ(Value(after, QStringLiteral("totcost")).toDouble(), 60000);
}

// ---- car comparison ----

class CarComparisonPrintout : public VehicleRecords {
protected:
    // A 2009/10 comparison with no records kept: 123 457 × 2.5 % × 12 = 37 037.1 and 123 457 × 4 %
    // × 12 = 59 259.36. Both taxable amounts have cents, so the record's cutting to whole rand can
    // be seen.
    CarComparisonPrintout() {
        travel.PresentTaxableIncome = 100000;
        travel.ComparisonCarValue = 123457; // taxable amounts 37037.1 and 59259.36
        TravelSlot& slot = travel.ComparisonSlot;
        slot.VehicleValue = 200000;
        slot.AllowanceReceived = 60000;
        slot.CloseKmReading = 40000;
        slot.OpenKmReading = 0;
        // Calculated in the constructor, so each test starts from filled comparison figures and
        // can recalculate after changing the slot.
        CalcCarComparison(TaxYear2010, travel, window);
    }
    TravelValues travel;
    CarComparisonValues window;
};

TEST_F(CarComparisonPrintout, TaxFiguresAreCutToWholeRandAndEntriesKeptAsEntered) {
    // Guards the case: if the third tax commitment were a whole number, the check on its cut
    // figure would prove nothing.
    ASSERT_NE(window.TaxCommitment3, std::floor(window.TaxCommitment3)); // 12280.32: the case has cents
    Write(CarComparisonTable, CarComparisonRecord(travel, window, QStringLiteral("Anna Botha")));

    const ReportRecord r = Read(CarComparisonTable);
    EXPECT_EQ(Value(r, QStringLiteral("TPName")).toString(), QStringLiteral("Anna Botha"));
    EXPECT_EQ(Value(r, QStringLiteral("PTInc")).toDouble(), 100000);
    // Every tax figure is cut to whole rand, not rounded: 20 818.84 becomes 20 818, and 37 037.1
    // and 59 259.36 become 37 037 and 59 259.
    EXPECT_EQ(Value(r, QStringLiteral("PTComit")).toDouble(), 8244);
    EXPECT_EQ(Value(r, QStringLiteral("CarVal")).toDouble(), 123457);
    EXPECT_EQ(Value(r, QStringLiteral("TaxAmount")).toDouble(), 37037);
    EXPECT_EQ(Value(r, QStringLiteral("TaxAmount2")).toDouble(), 59259);
    // 23760 + 25 % of 5037.1 − 9756 = 15263.275, and of 100000 + 59259.36: 20818.84.
    EXPECT_EQ(Value(r, QStringLiteral("TaxComit1")).toDouble(), 15263);
    EXPECT_EQ(Value(r, QStringLiteral("TaxComit2")).toDouble(), 20818);
    EXPECT_EQ(Value(r, QStringLiteral("TaxComit3")).toDouble(), 12280);
    // YesNo holds whether accurate records were kept, and this slot keeps none.
    EXPECT_EQ(Value(r, QStringLiteral("YesNo")).toString(), QStringLiteral("No"));
    EXPECT_EQ(Value(r, QStringLiteral("OrigVal")).toDouble(), 200000);
    EXPECT_EQ(Value(r, QStringLiteral("AllRec")).toDouble(), 60000);
    EXPECT_EQ(Value(r, QStringLiteral("CloseKM")).toDouble(), 40000);
    EXPECT_EQ(Value(r, QStringLiteral("OpenKM")).toDouble(), 0);
}

TEST_F(CarComparisonPrintout, ActualCostsPrintYesAndTheSixCosts) {
    TravelSlot& slot = travel.ComparisonSlot;
    slot.AccurateRecordsKept = 1;
    slot.FuelOilCost = 20000;
    slot.RepairsMaintenanceCost = 5000;
    slot.InsuranceLicenceCost = 7000;
    slot.OtherExpenses = 3000;
    slot.LeasePayments = 15000;
    slot.BusinessKmRecorded = 20000;
    // Recalculated after the slot changes, since the record prints the figures of the last
    // calculation.
    CalcCarComparison(TaxYear2010, travel, window);
    Write(CarComparisonTable, CarComparisonRecord(travel, window, QString())); // no name typed

    const ReportRecord r = Read(CarComparisonTable);
    EXPECT_EQ(Value(r, QStringLiteral("YesNo")).toString(), QStringLiteral("Yes"));
    EXPECT_EQ(Value(r, QStringLiteral("FuelOil")).toDouble(), 20000);
    EXPECT_EQ(Value(r, QStringLiteral("RepMain")).toDouble(), 5000);
    EXPECT_EQ(Value(r, QStringLiteral("InsLic")).toDouble(), 7000);
    EXPECT_EQ(Value(r, QStringLiteral("OtherExp")).toDouble(), 3000);
    EXPECT_EQ(Value(r, QStringLiteral("WearTear")).toDouble(), 0);
    EXPECT_EQ(Value(r, QStringLiteral("LeasePay")).toDouble(), 15000);
    EXPECT_EQ(Value(r, QStringLiteral("BussKM")).toDouble(), 20000);
    // The costs add to 50 000, and 20 000 of the 40 000 km are business, so the claim is 25 000.
    // On 135 000 the tax is 23 760 + 25 % of 3 000 − 9 756 = 14 754.
    EXPECT_EQ(Value(r, QStringLiteral("TaxComit3")).toDouble(), 14754); // tax on 100000 + 60000 - 25000
}

// ---- the templates ----

// Every placeholder a template prints in a year must be a field its own record of that year writes, or one
// of the tax year's words the engine gives every template: a field of the other case or the other year's
// rule, or one no printout writes, would print a stale figure.
struct TemplateFields {
    // Each case holds the test name, the template file, the table the template must read, the year
    // filled in, and a function that builds that year's record from default entries.
    const char* name;
    const char* file;
    const char* table;
    const TaxYearFacts* year;
    std::function<std::vector<StagingField>()> record;
};

void PrintTo(const TemplateFields& c, std::ostream* os) {
    *os << c.name;
}

class TemplateReadsItsRecord : public ::testing::TestWithParam<TemplateFields> {};

// Loads a template from resources, checks that it reads the expected table, and fills it from a
// record holding only its own fields plus the year's words.
TEST_P(TemplateReadsItsRecord, PrintsOnlyFieldsItsRecordWrites) {
    const QString file = SourceFile(QStringLiteral("resources/") + QLatin1String(GetParam().file));
    const ReportTemplateRead read = LoadReportTemplate(file);
    ASSERT_TRUE(read.report) << read.problem.toStdString();
    EXPECT_EQ(read.report->table, QLatin1String(GetParam().table));

    // Only the fields the record writes, each holding something, so that every part printed for a field
    // shows; beside them the year's words. Filling stops at the first field of a part the year prints that
    // the record does not hold.
    ReportRecord written;
    for (const StagingField& field : GetParam().record()) {
        // Numbers become 1.0 and texts become "x", so each field has something to print and keeps
        // its own kind.
        const bool number = std::holds_alternative<double>(field.value);
        written.fields.push_back({field.name, number ? QVariant(1.0) : QVariant(QStringLiteral("x"))});
    }
    AddTaxYearFields(written, *GetParam().year);
    const ReportFill filled = FillReportTemplate(*read.report, written, file);
    EXPECT_TRUE(filled.html) << filled.problem.toStdString();

    // Checks that the body holds at least one {{ placeholder, so a template that prints no field
    // cannot pass the fill check vacuously. The pattern is static, so it is built once.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*[A-Za-z_])"));
    EXPECT_TRUE(read.report->body.contains(placeholder));
}

// Builds a travel record from default entries with only the records-kept box set, over the whole
// 2009/10 year. 1 gives the actual-cost record and 0 gives the deemed-cost one.
std::vector<StagingField> TravelRecordWith(std::int16_t accurateRecordsKept) {
    TravelValues travel;
    travel.AllowanceSlot.AccurateRecordsKept = accurateRecordsKept;
    return TravelDeductionRecord(travel, TaxYear2010.StartDay, TaxYear2010.EndDay, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateReadsItsRecord,
    ::testing::Values(TemplateFields{"compcar", "compcar.rpt", "compcar", &TaxYear2010,
                                     [] { return CompCarRecord(TaxYear2010, {}, QString()); }},
                      TemplateFields{"compcar_determined_value", "compcar.rpt", "compcar", &TaxYear2026,
                                     [] { return CompCarRecord(TaxYear2026, {}, QString()); }},
                      TemplateFields{"caeprk", "caeprk.rpt", "traveldeduction", &TaxYear2010,
                                     [] { return TravelRecordWith(1); }},
                      TemplateFields{"caeprk_later_year", "caeprk.rpt", "traveldeduction", &TaxYear2019,
                                     [] { return TravelRecordWith(1); }},
                      TemplateFields{"caepnrk", "caepnrk.rpt", "traveldeduction", &TaxYear2010,
                                     [] { return TravelRecordWith(0); }},
                      TemplateFields{"caepnrk_later_year", "caepnrk.rpt", "traveldeduction", &TaxYear2019,
                                     [] { return TravelRecordWith(0); }},
                      TemplateFields{"CarComp", "CarComp.rpt", "CarComparison", &TaxYear2010,
                                     [] { return CarComparisonRecord({}, {}, QString()); }},
                      TemplateFields{"CarComp_later_year", "CarComp.rpt", "CarComparison", &TaxYear2019,
                                     [] { return CarComparisonRecord({}, {}, QString()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The text of a PDF as poppler reads it, with the layout kept; empty when it cannot be read.
QString PdfText(const QString& pdf) {
    // Runs pdftotext with -layout, writing to standard output. A run that takes over 30 seconds or
    // exits non-zero gives an empty string, which ExpectLines rejects.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The record written through the print step's pieces and the template printed to PDF through the report
// engine, from the application folder as the program does.
class VehiclePrintout : public VehicleRecords {
protected:
    // Skips before the base SetUp builds the folder when pdftotext is not on the path. The four
    // templates are copied into the application folder because Print loads them from there.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
        VehicleRecords::SetUp();
        if (qEnvironmentVariableIsSet("SALVERO_KEEP_REPORTS")) { // to look at the printouts
            // Keeps the folder after the test instead of removing it, and prints where it is.
            m_dir.setAutoRemove(false);
            std::cout << "printouts in " << m_dir.path().toStdString() << "\n";
        }
        for (const char* name : {"compcar.rpt", "caeprk.rpt", "caepnrk.rpt", "CarComp.rpt"})
            ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("resources/") + QLatin1String(name)),
                                    Path(QLatin1String(name))));
        m_printer.setPageSize(QPageSize(QPageSize::A4));
    }

    // Prints `templateName` (as the program names it, "\compcar.rpt") to <pdfName>; its text, one line per
    // printed line.
    QString Print(const char* templateName, const QString& pdfName) {
        // Drops the leading backslash of the program's template name and loads the copy in the
        // application folder. The printer is set to PDF output at the given path before the engine
        // runs.
        const QString pdf = Path(pdfName);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdf);
        engine.SetReportFile(Path(QString::fromLatin1(templateName).mid(1)));
        engine.SetDestination(ReportDestination::Printer);
        EXPECT_TRUE(engine.Run());
        // The presenter records any message the engine shows. A clean print leaves none, and a
        // failure shows the first.
        EXPECT_TRUE(presenter.messages.empty())
            << (presenter.messages.empty() ? "" : presenter.messages[0].text.toStdString());
        return PdfText(pdf);
    }

    // Each pattern is a regular expression searched anywhere in the text, so \s+ spans the
    // layout's column gaps and \n marks the end of a printed line. An empty text fails first,
    // which covers a pdftotext run that gave nothing.
    static void ExpectLines(const QString& text, const std::vector<const char*>& patterns) {
        ASSERT_FALSE(text.isEmpty());
        for (const char* pattern : patterns)
            EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(pattern)))) << pattern << "\n"
                                                                                       << text.toStdString();
    }

    QPrinter m_printer{QPrinter::HighResolution};
    test::RecordingPresenter presenter;
    StagingRecordSource records{StagingPath()};
    // Members are built in declaration order, so the engine comes after the printer, record source
    // and presenter it is given. It starts on 2009/10, and tests switch the year with SetYear.
    ReportEngine engine{m_printer, records, presenter, salvero::TaxYear2010};
};

TEST_F(VehiclePrintout, CompanyCarShowsTheCarThePayersAndBothTaxableAmounts) {
    CompCarValues car{200000, 2, 1, 12};
    CalcCompanyCarTaxable(TaxYear2010, car);
    Write(CompCarTable, CompCarRecord(TaxYear2010, car, QStringLiteral("Lindiwe <Dube> & Co")));
    // Money prints as R with thousands commas and two decimals, and the name with <, > and &
    // prints as typed.
    ExpectLines(Print(CompCarTemplate, QStringLiteral("compcar.pdf")),
                {"Company Motor Vehicle", "Employee : Lindiwe <Dube> & Co",
                 "Value of the vehicle\\s+R 200,000\\.00", "Period of use\\s+12 months",
                 "Fuel costs paid by\\s+Employee", "Maintenance costs paid by\\s+Employer",
                 "The taxable amount is\\s+R 54,720\\.00", "and for a second car\\s+R 90,720\\.00"});
}

// A car valued by its determined value prints that value, the rate and the share for PAYE in place of the
// first and second car, whatever an earlier printout left in the table.
TEST_F(VehiclePrintout, DeterminedValueCarShowsTheValueTheRateAndTheShareForPaye) {
    CompCarValues earlier{200000, 2, 1, 12};
    CalcCompanyCarTaxable(TaxYear2010, earlier);
    Write(CompCarTable, CompCarRecord(TaxYear2010, earlier, QStringLiteral("Earlier")));

    CompCarValues car; // the published example: R342 000 including VAT, a maintenance plan, 10 months
    car.CompCarValue = 342000;
    car.MaintenancePlan = 1;
    car.PeriodOfUse = 10;
    CalcCompanyCarTaxable(TaxYear2018, car);
    Write(CompCarTable, CompCarRecord(TaxYear2018, car, QStringLiteral("Lindiwe Dube")));
    // The expected page then carries 2017/2018 and the year end, 28 February 2018.
    engine.SetYear(TaxYear2018);
    const QString text = Print(CompCarTemplate, QStringLiteral("compcar2018.pdf"));
    ExpectLines(text, {"Company Motor Vehicle", "28 February 2018", "Employee : Lindiwe Dube",
                       "Tax year\\s+2017/2018", "Value of the vehicle including VAT\\s+R 342,000\\.00",
                       "Maintenance plan\\s+Yes", "Full years held by the employer before\\s+0\\n",
                       "Determined value, less 15 % for each year held\\s+R 342,000\\.00",
                       "Period of use\\s+10 months", "Monthly rate of the determined value\\s+3\\.25 %\\n",
                       "The taxable amount is\\s+R 111,150\\.00",
                       "of which for PAYE \\(80 %\\)\\s+R 88,920\\.00", "3\\.25 % of the determined value"});
    // The texts of the first and second car rule, the 2009/10 amounts and the earlier record's
    // name must be absent. The earlier fields stay in the table, so the template must not print
    // them for this year.
    for (const char* left : {"second car", "Fuel costs paid by", "2.5 %", "54,720", "90,720", "Earlier"})
        EXPECT_FALSE(text.contains(QLatin1String(left))) << left;
}

TEST_F(VehiclePrintout, DeemedCostAllowanceShowsTheFractionTheRatesAndTheClaim) {
    TravelValues travel;
    travel.CarDescription = "VW Polo";
    travel.IncludeFuelCosts = 0;
    TravelSlot& slot = travel.AllowanceSlot;
    slot.VehicleValue = 150000;
    slot.CloseKmReading = 30000;
    // Covers 1 September 2009 to the year end, 181 days, with fuel costs excluded.
    const int start = DayNumberFromCivil({1, 9, 2009});
    RecalcTravelAllowance(TaxYear2010, travel, start, TaxYear2010.EndDay);
    Write(TravelDeductionTable, TravelDeductionRecord(travel, start, TaxYear2010.EndDay, QStringLiteral("Sipho")));
    // A figure of an earlier actual-cost print that this printout must not show.
    Write(TravelDeductionTable, {{QStringLiteral("totcost"), 777777.0}});
    const QString text = Print(CarAllowanceTemplate(slot), QStringLiteral("caepnrk.pdf"));
    // The fixed rate is 50 749 / 30 000 × 181 / 365 = 83.886 cents, cut to 83.80. With fuel at 0
    // and maintenance at 28.00, the total is 111.80.
    ExpectLines(text, {"Car Allowance", "deemed cost", "Employee : Sipho", "Vehicle\\s+VW Polo",
                       "Original value of the vehicle\\s+R 150,000\\.00",
                       "01/09/2009 to 28/02/2010 \\(181 days\\)", "Total distance\\s+30,000\\.00 km",
                       "R 50,749\\.00 ÷ 30,000\\.00 km × 181 ÷ 365 days\\s+83\\.80 cents/km",
                       "Fuel costs not included\\s+0\\.00 cents/km", "Maintenance costs\\s+28\\.00 cents/km",
                       "Total cost\\s+111\\.80 cents/km", "Deduction claim\\s+R "});
    EXPECT_FALSE(text.contains(QStringLiteral("777,777")));
}

TEST_F(VehiclePrintout, ActualCostAllowanceShowsTheLogBookTheCostsAndTheClaim) {
    TravelValues travel;
    travel.CarDescription = "Ford Ranger";
    TravelSlot& slot = travel.AllowanceSlot;
    slot.AccurateRecordsKept = 1;
    slot.FuelOilCost = 60000;
    slot.CloseKmReading = 50000;
    slot.BusinessKmRecorded = 20000;
    slot.AllowanceReceived = 20000;
    RecalcTravelAllowance(TaxYear2010, travel, TaxYear2010.StartDay, TaxYear2010.EndDay);
    Write(TravelDeductionTable,
          TravelDeductionRecord(travel, TaxYear2010.StartDay, TaxYear2010.EndDay, QStringLiteral("Anna")));
    // Only fuel is entered, so total costs are 60 000. Private use is 30 000 of 50 000 km, giving
    // 36 000, which leaves 24 000, capped at the 20 000 received.
    ExpectLines(Print(CarAllowanceTemplate(slot), QStringLiteral("caeprk.pdf")),
                {"Car Allowance", "actual costs", "Vehicle\\s+Ford Ranger",
                 "Allowance received\\s+R 20,000\\.00", "Closing odometer reading\\s+50,000 km",
                 "Business kilometres recorded\\s+20,000 km", "Business distance\\s+20,000\\.00 km",
                 "Private distance\\s+30,000\\.00 km", "Fuel and oil\\s+R 60,000\\.00",
                 "Total costs\\s+R 60,000\\.00", "Less private use\\s+R 36,000\\.00",
                 "Deduction claim\\s+R 20,000\\.00"});
}

TEST_F(VehiclePrintout, CarComparisonSetsTheTaxesSideBySideInWholeRand) {
    TravelValues travel;
    travel.PresentTaxableIncome = 100000;
    travel.ComparisonCarValue = 200000;
    TravelSlot& slot = travel.ComparisonSlot;
    slot.VehicleValue = 200000;
    slot.AllowanceReceived = 60000;
    slot.CloseKmReading = 40000;
    CarComparisonValues window;
    CalcCarComparison(TaxYear2010, travel, window);
    Write(CarComparisonTable, CarComparisonRecord(travel, window, QStringLiteral("Pieter")));
    // Income of 100 000 plus the first car's 60 000 gives a tax of 21 004, and plus the second
    // car's 96 000 it gives 30 004. The ligature alternative accepts the first-car caption
    // whichever way the PDF text gives "fi".
    ExpectLines(Print(CarComparisonTemplate, QStringLiteral("CarComp.pdf")),
                {"Car Comparison", "Employee : Pieter", "Present taxable income\\s+R 100,000\\n",
                 "Present tax commitment\\s+R 8,244\\n",
                 // the two columns on the same lines
                 "Car value\\s+R 200,000\\s+Accurate record kept\\s+No",
                 "Taxable amount \\((?:fi|ﬁ)rst car\\)\\s+R 60,000\\s+Original value of vehicle\\s+R 200,000",
                 "Tax commitment \\(1st\\)\\s+R 21,004", "Tax commitment \\(2nd\\)\\s+R 30,004",
                 "Tax commitment\\s+R 12,280\\n", "With a company car \\((?:fi|ﬁ)rst car\\)\\s+R 21,004",
                 "With the travel allowance less its deduction claim\\s+R 12,280"});
}

// A later year's printouts: the year, and the notes and captions of that year's rules.
TEST_F(VehiclePrintout, LaterYearPrintoutsCarryTheYearAndItsOwnRules) {
    // A second engine for 2018/19 shares the printer, record source and presenter. The lambda
    // prints as Print does but does not check the presenter.
    ReportEngine later{m_printer, records, presenter, salvero::TaxYear2019};
    const auto print = [&](const char* templateName, const char* pdfName) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Path(QLatin1String(pdfName)));
        later.SetReportFile(Path(QString::fromLatin1(templateName).mid(1)));
        later.SetDestination(ReportDestination::Printer);
        EXPECT_TRUE(later.Run());
        return PdfText(Path(QLatin1String(pdfName)));
    };

    TravelValues travel;
    travel.PresentTaxableIncome = 300000;
    travel.ComparisonCarValue = 200000;
    travel.ComparisonSlot.VehicleValue = 150000;
    travel.ComparisonSlot.CloseKmReading = 30000;
    travel.ComparisonSlot.BusinessKmRecorded = 9000;
    CarComparisonValues window;
    // No records are kept and 9 000 business km come from the log book. The 2018/19 rule prints
    // the 3.5 % and 3.25 % amounts of 200 000, which are 84 000 and 78 000, and the tax of 74
    // 012.5 cut to 74 012.
    CalcCarComparison(TaxYear2019, travel, window);
    Write(CarComparisonTable, CarComparisonRecord(travel, window, QStringLiteral("Pieter")));
    const QString comparison = print(CarComparisonTemplate, "CarComp2019.pdf");
    ExpectLines(comparison, {"28 February 2019", "Taxable amount \\(3\\.5 %\\)\\s+R 84,000",
                             "Taxable amount \\(3\\.25 %\\)\\s+R 78,000", "Tax commitment \\(3\\.5 %\\)\\s+R 74,012",
                             "maintenance plan"});
    EXPECT_FALSE(comparison.contains(QStringLiteral("second car")));

    // The allowance uses the same slot. With 9 000 business km of 30 000, the private distance is
    // 21 000 km, not the 18 000 km the 2009/10 deemed split gave for 30 000 km in the tests above.
    travel.AllowanceSlot = travel.ComparisonSlot;
    RecalcTravelAllowance(TaxYear2019, travel, TaxYear2019.StartDay, TaxYear2019.EndDay);
    Write(TravelDeductionTable,
          TravelDeductionRecord(travel, TaxYear2019.StartDay, TaxYear2019.EndDay, QStringLiteral("Sipho")));
    const QString allowance = print(CarAllowanceTemplate(travel.AllowanceSlot), "caepnrk2019.pdf");
    ExpectLines(allowance, {"28 February 2019", "recorded in the log book"});
    EXPECT_FALSE(allowance.contains(QStringLiteral("18,000 km")));
}

} // namespace
} // namespace salvero

#pragma once

#include "package/SalaryPackage.h"
#include "platform/ReportRecord.h"
#include "store/StagingStore.h"

#include <QString>

#include <array>
#include <vector>

// The salary package printout: the one record of staging table SalPackage, which all four package
// windows share, and the template and preview title of each window. "\Salvero.rpt" prints the gross-up
// windows' record, "\Ambrovel.rpt" the forward windows'.
namespace salvero {

inline constexpr char SalPackageTable[] = "SalPackage";
inline constexpr char SalveroTemplate[] = "\\Salvero.rpt";
inline constexpr char AmbrovelTemplate[] = "\\Ambrovel.rpt";

// What differs between the four windows' printouts.
struct SalPackagePrintout {
    const char* Template;     // in the application folder, with its leading backslash
    const char* PreviewTitle; // the preview window's title
    const char* Heading;      // MonAnn: which window wrote the record
    const char* SalaryText;   // MonAnnSal: the caption of the first amount, annual or monthly
};

const SalPackagePrintout& SalPackagePrintoutFor(PackageWindow window, PackagePeriod period);

// What a salary package window holds when it prints, right after the Calculate that printing runs first.
struct SalPackageSheet {
    PackageWindow Window = PackageWindow::Salvero;
    PackagePeriod Period = PackagePeriod::Annual;
    // The entries, mirroring the fields: Input.RAEntered is what "R/A ded." shows, Input.MedDeduct what
    // "Medical deductions" shows, Input.PMems the count after the cap.
    PackageInput Input;
    PackageResult Result;          // the last calculation's figures, shown in the result fields
    PackageCalculation Calculated; // the last Calculate's totals and once-off cost
    // The cost-to-company copies, which enter no calculation: the package amount (Ambrovel windows),
    // the travel allowance, the other taxable benefits and the four other-expense amounts.
    double PackageCC = 0.0;
    double TravAllCC = 0.0;
    double OtherTaxFBCC = 0.0;
    std::array<double, 4> OtherExpCC{};
    std::array<QString, 4> OtherExpText; // the other-expense descriptions
    QString TaxpayerName;                // from the print panel
};

// "(plus a 'once-off' cost of R " and the amount as a plain number: no grouping, as many decimals as it
// has ("250000", "12345.5"). Empty when there is no once-off cost.
QString OnceOffText(double onceOff);

// Every field of the SalPackage record, in the order it is written. Amounts and counts are the values the
// window's fields hold; an other-expense row prints only when its amount is above 0 (its description, "R"
// and two amounts otherwise empty and 0), so a row left empty between filled rows prints blank. The
// Salvero windows write 0 as the package's cost to company, so a record never carries an earlier
// Ambrovel printout's figure.
// PrinMembers and BenMembers name the year's tax-free cap a month ("(R 625pm each)") or, in a year with the
// medical scheme fees tax credit, the credit a month ("(R 364pm credit each)").
std::vector<StagingField> SalPackageRecord(const TaxYearFacts& year, const SalPackageSheet& sheet);

// The printout's lines of a later year's own rules (PrintJob::yearLines), in English as the whole printout:
// the medical scheme fees tax credit taken off the tax (MedCreditText, MedCredit) in a year with the credit;
// the employer's pension and provident contributions taken into the income (FundBenefitText, FundBenefit)
// from 2016/17; where the UIF ceilings go by date, the ceiling used (UIFCeilingText, UIFCeiling) and in a
// monthly window the pay date that chose it (PayDateText, PayDate); where the credit applies at the age, no
// words "tax free" before the medical contribution's tax-free part (TaxFreeMedText empty). None in 2009/10.
std::vector<ReportField> SalPackageYearLines(const TaxYearFacts& year, const SalPackageSheet& sheet);

} // namespace salvero

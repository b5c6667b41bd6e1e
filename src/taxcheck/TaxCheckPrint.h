#pragma once

#include "platform/PrintPanel.h"
#include "platform/ReportRecord.h"
#include "store/StagingStore.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"

#include <QString>

#include <vector>

// The printouts of the four tax checks: for each window its staging table, its template and its preview
// title, and the record it writes. A record carries every caption in the language chosen in the print
// panel, so one template serves English and Afrikaans alike. Building a record touches no window and no
// database; the windows hand it to the print step.
namespace salvero {

inline constexpr char AnnualCheckTable[] = "IRP5Ann";
inline constexpr char AnnualCheckTemplate[] = "\\Annual.rpt";
inline constexpr char AnnualCheckPreviewTitle[] =
    "Annual - To export printout click on the suitcase button or goto Help";

inline constexpr char MonthlyCheckTable[] = "IRP5Mon";
inline constexpr char MonthlyCheckTemplate[] = "\\Monthly.rpt";
inline constexpr char MonthlyCheckPreviewTitle[] =
    "Monthly - To export printout click on the suitcase button or goto Help";

inline constexpr char WeeklyCheckTable[] = "IRP5Week";
inline constexpr char WeeklyCheckTemplate[] = "\\Weekly.rpt";
inline constexpr char WeeklyCheckPreviewTitle[] =
    "Weekly - To export printout click on the suitcase button or goto Help";

inline constexpr char DailyCheckTable[] = "IRP5Day";
inline constexpr char DailyCheckTemplate[] = "\\Daily.rpt";
inline constexpr char DailyCheckPreviewTitle[] =
    "Daily - To export printout click on the suitcase button or goto Help";

// An amount as its two-decimal result field shows it, read back as a number: the UIF and S.D.L. figures
// go into the record as the clerk saw them, so screen and paper agree to the cent.
double AsShownInField(double amount);

// The records, field by field in the order they are written. Inputs and results are taken as the values
// hold them now: the results are those of the last calculation (the window recalculates before printing
// where its inputs changed). The medical amount is the one held, which is 0 after a calculation below the
// secondary rebate's age. Dates print as "dd/mm/yyyy"; the weekly record's day rows hold the day counts as text.
std::vector<StagingField> AnnualCheckRecord(const AnnualCheckValues& v, const QString& employeeName,
                                            PrintLanguage language);
std::vector<StagingField> MonthlyCheckRecord(const MonthlyCheckValues& v, const QString& employeeName,
                                             PrintLanguage language);
std::vector<StagingField> WeeklyCheckRecord(const WeeklyCheckValues& v, const QString& employeeName,
                                            PrintLanguage language);
std::vector<StagingField> DailyCheckRecord(const DailyCheckValues& v, const QString& employeeName,
                                           PrintLanguage language);

// What a later year's rules add to a tax check, as the windows show it and the printouts print it.
// Whether the year's rules use the people on the medical scheme.
bool UsesMedicalMembers(const TaxYearFacts& year);
// The annual window's line for a year without SITE, in the interface's language; empty for a year with it.
QString NoSiteNote(const TaxYearFacts& year);

// The printout's lines of the year's own rules (PrintJob::yearLines): the people on the medical scheme and
// the credit where the year has it ({{MedMembers}} and {{MedCredit}} with their captions), the pay date and
// the UIF ceiling used where the year's ceilings go by date ({{PayDate}}, {{UIFCeiling}}; `payDate` 0 for a
// check without one), and the note of a year without SITE ({{SiteNote}}, the annual check). Nothing in 2009/10.
std::vector<ReportField> TaxCheckYearLines(const TaxYearFacts& year, const TaxCheckEntries& v, PrintLanguage language,
                                           int payDate, double uifCeiling, bool annual = false);

} // namespace salvero

/*
 * Turns a tax check's values into the flat list of named fields that a printout's staging record
 * holds, and adds the extra lines that a later tax year's rules call for. Each of the four record
 * functions drives one RecordWriter through a fixed chain of calls, so the order of the calls is
 * the order of the fields in the record. Close ends every record with the E.& O.E. caption and
 * hands the list over. Captions are chosen from the print language, values go in as given, and
 * dates are formatted with FormatDayDate. TaxCheckYearLines builds its report fields separately,
 * from the year's facts and the window's entries.
 */
#include "taxcheck/TaxCheckPrint.h"

#include "platform/Translation.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"

#include <algorithm>

#include <charconv>
#include <string>

namespace salvero {
namespace {

// Writes a record's fields in order, each caption in the chosen language.
class RecordWriter final {
public:
    // The language is fixed when the writer is made, so every caption it writes is the English
    // text or the Afrikaans text, never a mix of the two.
    explicit RecordWriter(PrintLanguage language) : m_afrikaans(language == PrintLanguage::Afrikaans) {}

    RecordWriter& Caption(const char* field, const char* english, const char* afrikaans) {
        return Value(field, QString::fromUtf8(m_afrikaans ? afrikaans : english));
    }
    // Appends without checking the name, so a field name written twice appears twice in the
    // record.
    RecordWriter& Value(const char* field, StagingValue value) {
        m_fields.push_back({QString::fromLatin1(field), std::move(value)});
        return *this;
    }
    // A caption field followed by the value field it names.
    RecordWriter& Row(const char* field, const char* english, const char* afrikaans, const char* valueField,
                      StagingValue value) {
        // The caption goes in before its value because each caption field is paired with the value
        // field that directly follows it.
        return Caption(field, english, afrikaans).Value(valueField, std::move(value));
    }

    // Every record opens with its kind, the employee and the age.
    RecordWriter& Heading(const char* english, const char* afrikaans, const QString& employeeName,
                          std::int16_t age) {
        Caption("TypeAM", english, afrikaans);
        // The English prefix starts with a space and the Afrikaans one does not. The name is
        // appended as given, so an empty name leaves only the prefix.
        Value("Employee", QString::fromUtf8(m_afrikaans ? "Vir : " : " For : ") + employeeName);
        return Row("Age", "Age : ", "Ouderdom : ", "AgeNum", static_cast<double>(age));
    }
    RecordWriter& Earnings(double rem, double com) {
        Row("Sal", RemunerationCaption, "Besoldiging", "SalNum", rem);
        return Row("DirFees", "Commissions", "Kommissie", "DirFeesNum", com);
    }
    RecordWriter& Bonus(double bon) { return Row("Bonus", "Bonus", "Bonus", "BonusNum", bon); }
    RecordWriter& Deductions(double med, double pen, double ra) {
        Row("MedExp", "Medical expenses", "Mediese onkoste", "MedExpNum", med);
        Row("PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae", "PenContNum", pen);
        return Row("RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae", "RAContNum", ra);
    }
    RecordWriter& Dates(int start, int end) {
        Row("SDate", "Start date", "Begin datum", "SDateNum", QString::fromStdString(FormatDayDate(start)));
        return Row("EDate", "End date", "Eind datum", "EDateNum", QString::fromStdString(FormatDayDate(end)));
    }
    RecordWriter& Contributions(double employeeUif, double employerUif, double sdl) {
        Row("UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer", "UIFEMPENum",
            AsShownInField(employeeUif));
        Row("UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer", "UIFEMPRNum",
            AsShownInField(employerUif));
        return Row("SDL", "S.D.L.", "S.D.L.", "SDLNum", AsShownInField(sdl));
    }
    // Moves the list out and leaves the writer empty. Each record function calls this once, as its
    // last step.
    std::vector<StagingField> Close() {
        Caption("EOE", "(E.& O.E.)", "(B.& F.W.)");
        return std::move(m_fields);
    }

private:
    bool m_afrikaans;
    std::vector<StagingField> m_fields;
};

} // namespace

double AsShownInField(double amount) {
    const std::string shown = FormatMoney(amount);
    double value = 0.0;
    // from_chars reads the text the field shows whatever the desktop's locale.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

std::vector<StagingField> AnnualCheckRecord(const AnnualCheckValues& v, const QString& employeeName,
                                            PrintLanguage language) {
    RecordWriter record(language);
    record.Heading("Annual Check", "Jaarlikse Inkomste", employeeName, v.Age)
        .Earnings(v.Rem, v.Com)
        .Bonus(v.Bon);
    // The annual record writes the travel row after the bonus, while the monthly record writes
    // travel before the bonus. A change here must keep each record's own field sequence.
    record.Row("TravAll", "Travel allowance received", "Reistoelae ontvang", "RecBefNum", v.Trav);
    record.Deductions(v.Med, v.Pen, v.RA).Dates(v.S, v.E);
    record.Row("SITE", "SITE", "SIBW", "SITENum", v.SITE);
    record.Row("PAYE", "PAYE", "LBS", "PAYENum", v.PAYE);
    record.Row("Total", "Total", "Total", "TotalNum", v.Total);
    return record.Close();
}

std::vector<StagingField> MonthlyCheckRecord(const MonthlyCheckValues& v, const QString& employeeName,
                                             PrintLanguage language) {
    RecordWriter record(language);
    record.Heading("Monthly Check", "Maandelikse Inkomste", employeeName, v.Age).Earnings(v.Rem, v.Com);
    // The whole allowance and its taxable part, unrounded (the window shows the latter in whole Rand).
    record.Caption("TravAll", "Travel allowance ", "Reistoelae ");
    record.Value("TravOne", v.Trav).Value("TravTwo", v.TaxableTravelAllowance);
    record.Bonus(v.Bon).Deductions(v.Med, v.Pen, v.RA).Dates(v.S, v.E);
    record.Row("Total", "Total", "Total", "TotalNum", v.TaxDeduction);
    record.Contributions(v.UIFEmployee, v.UIFEmployer, v.SDL);
    return record.Close();
}

std::vector<StagingField> WeeklyCheckRecord(const WeeklyCheckValues& v, const QString& employeeName,
                                            PrintLanguage language) {
    RecordWriter record(language);
    record.Heading("Weekly Check", "Weeklikse Inkomste", employeeName, v.Age).Earnings(v.Rem, v.Com);
    record.Row("TravAll", "Travel allowance ", "Reistoelae ontvang", "RecBefNum", v.Trav);
    record.Bonus(v.Bon).Deductions(v.Med, v.Pen, v.RA);
    // The date rows of the monthly record carry the work-week days here.
    record.Row("SDate", "Normal work week", "Normale werk week", "SDateNum", QString::number(v.Wn));
    record.Row("EDate", "This work week", "Hierdie werk week", "EDateNum", QString::number(v.Wt));
    record.Row("Total", "Total", "Total", "TotalNum", v.TaxDeduction);
    record.Contributions(v.UIFEmployee, v.UIFEmployer, v.SDL);
    return record.Close();
}

std::vector<StagingField> DailyCheckRecord(const DailyCheckValues& v, const QString& employeeName,
                                           PrintLanguage language) {
    RecordWriter record(language);
    record.Heading("Daily Check", "Daaglikse Inkomste", employeeName, v.Age).Earnings(v.Rem, v.Com);
    record.Row("TravAll", "Travel allowance ", "Reistoelae ", "RecBefNum", v.Trav);
    record.Bonus(v.Bon).Deductions(v.Med, v.Pen, v.RA);
    // Only the English caption changes to "Tax deduction" for the daily record; the Afrikaans
    // caption stays "Total".
    record.Row("Total", "Tax deduction", "Total", "TotalNum", v.TaxDeduction);
    record.Contributions(v.UIFEmployee, v.UIFEmployer, v.SDL);
    return record.Close();
}

bool UsesMedicalMembers(const TaxYearFacts& year) {
    // Every medical rule except deduction from the secondary rebate's age counts the scheme
    // members. Any new MedicalRule value therefore shows the members row unless it is excluded
    // here.
    return year.Medical != MedicalRule::DeductedFromSecondaryAge;
}

QString NoSiteNote(const TaxYearFacts& year) {
    if (year.HasSite)
        return {};
    // Writes the sentence in the interface language, using Tr and MoneyText. TaxCheckYearLines
    // writes the same sentence in the print language, using FormatMoneyGrouped.
    return Tr(NoSiteSentence).arg(QString::fromUtf8(year.Label), MoneyText(0.0));
}

std::vector<ReportField> TaxCheckYearLines(const TaxYearFacts& year, const TaxCheckEntries& v, PrintLanguage language,
                                           int payDate, double uifCeiling, bool annual) {
    const bool afrikaans = language == PrintLanguage::Afrikaans;
    std::vector<ReportField> lines;
    const auto add = [&lines](const char* name, QVariant value) {
        lines.push_back({QString::fromLatin1(name), std::move(value)});
    };
    const auto words = [afrikaans](const char* english, const char* inAfrikaans) {
        return QString::fromUtf8(afrikaans ? inAfrikaans : english);
    };
    // The credit is worked out again from the year, the age and the member count rather than read
    // from MedCreditYear. It therefore matches the entries even if no calculation has run since
    // they changed.
    if (UsesMedicalMembers(year)) {
        add("MedMembersText", words("Members on medical scheme", "Lede van mediese skema"));
        // Never 0 in the record: the printout's part for the credit shows whenever the year has one.
        add("MedMembers", QString::number(v.MedMembers));
        add("MedCreditText", words("Medical scheme fees tax credit (year)", "Mediese skemabydrae-belastingkrediet (jaar)"));
        add("MedCredit", AnnualMedicalCredit(year, v.Age, v.MedMembers));
    }
    if (!year.UIFCeilings.empty()) {
        // A payDate of 0 drops only the pay-date pair. The UIF ceiling line still prints whenever
        // the year's ceilings go by date.
        if (payDate != 0) {
            add("PayDateText", words("Pay date", "Betaaldatum"));
            add("PayDate", QString::fromStdString(FormatDayDate(payDate)));
        }
        add("UIFCeilingText", words("U.I.F. monthly ceiling used", "U.I.F. maandelikse plafon gebruik"));
        add("UIFCeiling", uifCeiling);
    }
    // The note prints only when annual is set and the year has no SITE.
    if (annual && !year.HasSite)
        add("SiteNote", TrIn(afrikaans ? Language::Afrikaans : Language::English, NoSiteSentence)
                            .arg(QString::fromUtf8(year.Label), QString::fromStdString(FormatMoneyGrouped(0.0))));
    // For a year without a member rule, without dated UIF ceilings and with SITE (or with annual
    // unset), the list comes back empty.
    return lines;
}

} // namespace salvero

#pragma once

#include "taxrules/TaxYearFacts.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <vector>

namespace salvero {

// One field of the staging record a report prints: a number (double) or a text; null when it holds nothing.
struct ReportField {
    QString name;
    QVariant value;
};

struct ReportRecord {
    std::vector<ReportField> fields;

    const ReportField* Find(QStringView name) const {
        for (const ReportField& field : fields) {
            if (field.name == name)
                return &field;
        }
        return nullptr;
    }
};

// The tax year's words, which every template may print beside its record's fields: {{TaxYear}}
// ("2009/2010"), {{TaxYearPeriod}} ("1 March 2009 to 28 February 2010") and {{TravelShare}}, the taxable
// percentage of a travel allowance in the tax checks ("60"), and the year's own figures and rules that the
// templates' notes name: {{TaxYearHouseAbatement}} (the amount taken off the salary of a company house; null
// where the year has none), and the markers {{#TaxYearKmSplit}} (the year splits the kilometres without a log
// book) or {{#TaxYearLogBookOnly}}, {{#TaxYearCarCostRates}} (a company car at the first and second car rates
// of its cost) or {{#TaxYearCarDeterminedValue}}. They are the program's, not the staging table's: a record
// field of the same name is left as it is. The fields of a later year's own rules, which a window hands the
// engine beside its record (PrintJob::yearLines), are there empty where it did not: a template's part for
// them ({{#MedMembers}} … {{/MedMembers}}) then prints nothing, as in 2009/10.
inline void AddTaxYearFields(ReportRecord& record, const TaxYearFacts& year) {
    const auto add = [&record](const QString& name, QVariant value) {
        if (!record.Find(name))
            record.fields.push_back({name, std::move(value)});
    };
    const auto marker = [](bool set) { return QVariant(set ? QStringLiteral("yes") : QString()); };
    add(QStringLiteral("TaxYear"), QString::fromUtf8(year.Label));
    add(QStringLiteral("TaxYearPeriod"), QString::fromUtf8(year.PeriodText));
    for (const char* name : {"MedMembers", "MedMembersText", "MedCredit", "MedCreditText", "PayDate", "PayDateText",
                             "UIFCeiling", "UIFCeilingText", "SiteNote", "FundBenefit", "FundBenefitText"})
        add(QString::fromLatin1(name), "");
    // The words before the tax-free part of an employer's medical contribution: a year and an age with the
    // medical scheme fees tax credit have no such part, and their lines leave the words (and the figure) out.
    add(QStringLiteral("TaxFreeMedText"), QStringLiteral("tax free"));
    add(QStringLiteral("TravelShare"), QString::number(year.TravelAllowanceTaxable * 100.0, 'g', 6));
    add(QStringLiteral("TaxYearHouseAbatement"),
        KnownFigure(year.HouseSalaryExempt) ? QVariant(year.HouseSalaryExempt) : QVariant());
    const bool kmSplit = KnownFigure(year.TravelPrivateKm) && KnownFigure(year.TravelBusinessKm);
    add(QStringLiteral("TaxYearKmSplit"), marker(kmSplit));
    add(QStringLiteral("TaxYearLogBookOnly"), marker(!kmSplit));
    const bool costRates = year.CompanyCar == CompanyCarRule::CostMonthlyRates;
    add(QStringLiteral("TaxYearCarCostRates"), marker(costRates));
    add(QStringLiteral("TaxYearCarDeterminedValue"), marker(!costRates));
}

// A record, or the reason it could not be read, already in words for the user.
struct ReportRecordRead {
    std::optional<ReportRecord> record;
    QString problem;
    bool noSuchTable =
        false; // the table asked for is none of the report database's: the template is at fault
};

// Where the report engine finds the one record of a staging table.
class ReportRecordSource {
public:
    virtual ~ReportRecordSource() = default;
    virtual ReportRecordRead ReadRecord(const QString& table) = 0;
};

} // namespace salvero

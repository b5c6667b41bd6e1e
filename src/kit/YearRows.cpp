/*
 * Shows, hides and limits the rows that only some tax years use, finding widgets by object name in
 * the window or the Setup panel.
 */
#include "kit/YearRows.h"

#include "kit/RowTable.h"
#include "kit/SettingsPanel.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "taxrules/TaxRules.h"

#include <QVariant>

namespace salvero {

void ShowRow(QWidget* window, QWidget* control, bool shown) {
    if (!control)
        return;
    const QString name = control->objectName();
    control->setVisible(shown);
    control->setProperty("otherYearsRow", !shown);
    // Captions are found by the control's name with these prefixes; a missing one is skipped, so a
    // row without an "R" or suffix still works.
    for (const QString& label : {QStringLiteral("lbl") + name, QStringLiteral("lblR") + name,
                                 QStringLiteral("lblSuffix") + name})
        if (auto* widget = window->findChild<QWidget*>(label))
            widget->setVisible(shown);
}

DateField* AddPayDateRow(RowTable& rows, const TaxYearFacts& year, int& payDate) {
    // A pay date of 0 becomes the year's last day before the row binds it, so the field starts
    // inside its range.
    if (payDate == 0)
        payDate = year.EndDay;
    auto* field = rows.Add<DateField>(
        RowSpec{RowKind::Date, "Pay date", "dtPayDate",
                FieldLimit{static_cast<double>(year.StartDay), static_cast<double>(year.EndDay), 0}},
        Binding(payDate));
    field->setToolTip(Tr("The day the pay is paid, which sets the UIF ceiling in force"));
    return field;
}

void MovePayDate(DateField& field, int& payDate, const TaxYearFacts& year) {
    payDate = year.EndDay;
    field.SetEarliest(year.StartDay);
    field.SetLatest(year.EndDay);
}

void FollowUIFCeilings(SettingsPanel& setup, const TaxYearFacts& year) {
    auto* limit = setup.findChild<QWidget*>(QStringLiteral("numUIFLimit"));
    if (!limit)
        return;
    // A year that uses the panel's limit gets the field enabled and an empty tool tip, which
    // clears any earlier explanation.
    const bool byDate = !UsesSetupUIFLimit(year);
    limit->setEnabled(!byDate);
    limit->setToolTip(byDate ? Tr("Not used in the tax year %1: the UIF ceiling in force on the date is used")
                                   .arg(QString::fromUtf8(year.Label))
                             : QString());
}

} // namespace salvero

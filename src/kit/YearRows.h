#pragma once

#include <QString>

class QWidget;

// The rows of a later tax year's rules that several windows share. A window builds them once, in every
// year, and shows them only in the years that use them:
//
// - a row of one year's rule (the medical credit, the people on the medical scheme) shown or hidden as a
//   whole: its control, its caption, its "R" and its suffix (ShowRow);
// - "Pay date" (dtPayDate), a day of the tax year that sets the UIF ceiling in force, for a year whose UIF
//   ceilings go by date (AddPayDateRow, MovePayDate when the year changes);
// - the Setup panel's "UIF monthly limit", which only a year without ceilings by date uses: in the other
//   years it is disabled, its tool tip saying why (FollowUIFCeilings).
namespace salvero {

class DateField;
class RowTable;
class SettingsPanel;
struct TaxYearFacts;

// Shows or hides the row of `control` in `window`. A hidden row is marked ("otherYearsRow") for whoever goes
// through the rows, such as a test typing into each: a row of other years' rules.
void ShowRow(QWidget* window, QWidget* control, bool shown);

// The "Pay date" row, any day of `year`. `payDate` 0 stands for the year's last day: it is set to that day.
DateField* AddPayDateRow(RowTable& rows, const TaxYearFacts& year, int& payDate);
// The pay date moved into `year`: the year's last day, and the field's range the year's days.
void MovePayDate(DateField& field, int& payDate, const TaxYearFacts& year);

// The Setup panel's "UIF monthly limit" (numUIFLimit) enabled in a year whose UIF ceiling it is, else
// disabled with a tool tip that says the ceiling in force on the date is used.
void FollowUIFCeilings(SettingsPanel& setup, const TaxYearFacts& year);

} // namespace salvero

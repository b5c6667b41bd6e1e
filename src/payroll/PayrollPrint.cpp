/*
 * Turns each row of a payroll run into the printout its calculator's window would make, then
 * writes all of them into one PDF. RowPrintout parses the row's cells again, works out the
 * window's derived figures for the printout kind the calculator declares, and packs a staging
 * table, a template name, the fields and the year lines. PrintAllJob builds every printout in its
 * constructor and counts the rows that have none. Start reads each distinct template and opens the
 * file, the writer and the painter. Step then draws up to eight printouts per event-loop turn,
 * commits the file and stages the last record. Finish ends every path exactly once.
 */
#include "payroll/PayrollPrint.h"

#include "calculators/Entries.h"
#include "housing/CompanyHouse.h"
#include "housing/CompanyHousePrint.h"
#include "package/SalaryPackage.h"
#include "package/SalaryPackagePrint.h"
#include "platform/ReportDocument.h"
#include "platform/ReportTemplate.h"
#include "platform/SaveFile.h"
#include "platform/Translation.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/TaxRules.h"
#include "vehicle/CarComparison.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/TravelAllowance.h"
#include "vehicle/VehiclePrint.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace salvero::payroll {
namespace {

// Printouts laid out between two turns of the event loop.
constexpr int PagesPerStep = 8;

// Bundles one row's calculator, its parsed inputs in input order, its stored result and an Inputs
// view of the same values, so that each printout builder can read both entries and outputs by key.
struct RowValues {
    const calculators::CalculatorDef& calc;
    const std::vector<calculators::Inputs::Value>& inputs;
    const RowResult& result;
    const calculators::Inputs& entries; // the same inputs, for the catalogue's reading of a window's entries

    // Finds the key's position among the calculator's inputs and returns the number at that
    // position. A key the calculator does not have gives 0.
    double In(std::string_view key) const {
        for (std::size_t i = 0; i < calc.inputs.size(); ++i)
            if (calc.inputs[i].key == key)
                return inputs[i].number;
        return 0.0;
    }
    // Gives a figure only when the row's result holds a double under that output name. A missing
    // name, a values vector too short, an empty slot, or a text or bool value all give 0.
    double Out(std::string_view key) const {
        for (std::size_t i = 0; i < calc.outputs.size(); ++i)
            if (calc.outputs[i] == key && i < result.values.size() && result.values[i])
                if (const double* d = std::get_if<double>(&*result.values[i]))
                    return *d;
        return 0.0;
    }
    // The figures the window holds after calculating, beside its entries.
    template <typename Values> void Contributions(Values& v) const {
        // Any values type with these five members fits; the monthly, weekly and daily checks all
        // fill theirs this way, after their entries have been read.
        v.TaxDeduction = Out("TaxDeduction");
        v.UIFEmployee = Out("UIFEmployee");
        v.UIFEmployer = Out("UIFEmployer");
        v.SDL = Out("SDL");
        v.Med = Out("Med"); // as the window holds it after calculating (0 where it deducts none)
    }
};

// Copies a printout's staging fields into a report record, keeping their order. A double becomes a
// numeric QVariant and any other value becomes its string.
ReportRecord RecordOf(const std::vector<StagingField>& fields) {
    ReportRecord record;
    for (const auto& field : fields) {
        QVariant value = std::holds_alternative<double>(field.value) ? QVariant(std::get<double>(field.value))
                                                                     : QVariant(std::get<QString>(field.value));
        record.fields.push_back({field.name, value});
    }
    return record;
}

} // namespace

// A parsed template kept together with the path it was read from. Step needs that path again to
// fill the template and to give the text document its folder for resources.
struct PrintAllJob::Template {
    ReportTemplate report;
    QString file;
};

namespace {

// The UIF ceiling the check's window shows where the year's ceilings go by date: the one in force on the
// month's last day or on the pay date; 0 in a year that takes the Setup limit.
double CeilingShown(const TaxYearFacts& year, int day) {
    // The third argument is passed as 0.0 on every call made here.
    return UsesSetupUIFLimit(year) ? 0.0 : UIFMonthlyCeilingOn(year, day, 0.0);
}

// Builds the printout for whichever of the four tax checks the calculator is. Each check reads its
// entries, copies from the row's outputs the figures the window keeps after calculating, and adds
// year lines built with the UIF ceiling it shows. Any name other than the annual, monthly or
// weekly check falls through to the daily check.
std::optional<Printout> TaxCheckPrintout(const TaxYearFacts& year, const RowValues& values, const QString& name,
                                         PrintLanguage language) {
    const std::string& calc = values.calc.name;
    if (calc == "annual-check") {
        AnnualCheckValues v = calculators::AnnualCheckEntries(values.calc, values.entries);
        v.Med = values.Out("Med"); // as the window holds it after calculating
        v.SITE = values.Out("SITE");
        v.PAYE = values.Out("PAYE");
        v.Total = values.Out("Total");
        // The annual check passes no pay date and a zero ceiling to its year lines, unlike the
        // three periodic checks.
        return Printout{AnnualCheckTable, AnnualCheckTemplate, AnnualCheckRecord(v, name, language),
                        TaxCheckYearLines(year, v, language, 0, 0.0, true)};
    }
    if (calc == "monthly-check") {
        MonthlyCheckValues v = calculators::MonthlyCheckEntries(values.calc, values.entries);
        v.TaxableTravelAllowance = values.Out("TaxableTravelAllowance");
        values.Contributions(v);
        return Printout{MonthlyCheckTable, MonthlyCheckTemplate, MonthlyCheckRecord(v, name, language),
                        TaxCheckYearLines(year, v, language, 0, CeilingShown(year, v.E))};
    }
    if (calc == "weekly-check") {
        WeeklyCheckValues v = calculators::WeeklyCheckEntries(values.calc, values.entries);
        const int payDate = v.PayDate;
        // A weekly check without a pay date looks up the ceiling on the year's last day: with
        // PayDate 0, CeilingShown gets year.EndDay. The pay date itself still goes to the year
        // lines as 0.
        const double ceiling = CeilingShown(year, payDate == 0 ? year.EndDay : payDate);
        values.Contributions(v);
        return Printout{WeeklyCheckTable, WeeklyCheckTemplate, WeeklyCheckRecord(v, name, language),
                        TaxCheckYearLines(year, v, language, payDate, ceiling)};
    }
    // Reached for the daily check and for any other calculator name that declares a tax-check
    // printout.
    DailyCheckValues v = calculators::DailyCheckEntries(values.calc, values.entries);
    const int payDate = v.PayDate;
    const double ceiling = CeilingShown(year, payDate == 0 ? year.EndDay : payDate);
    values.Contributions(v);
    return Printout{DailyCheckTable, DailyCheckTemplate, DailyCheckRecord(v, name, language),
                    TaxCheckYearLines(year, v, language, payDate, ceiling)};
}

// The window calculates before it prints: its record holds the entries and what the calculation left in
// the window's values, worked out here from the row's entries exactly as the window works them out.
Printout HousePrintout(const TaxYearFacts& year, const RowValues& values, const QString& name) {
    HouseValues h = calculators::CompanyHouseEntries(values.entries);
    // The calculation fills h's derived fields, and the record is then built from the filled
    // values.
    CalcHouseTaxableAmount(year, h);
    return Printout{CompHouseTable, CompHouseTemplate, CompHouseRecord(h, name)};
}

Printout CarPrintout(const TaxYearFacts& year, const RowValues& values, const QString& name) {
    // The car's entries are read against the year, and its taxable figures are worked into car
    // before the record is made.
    CompCarValues car = calculators::CompanyCarEntries(year, values.entries);
    CalcCompanyCarTaxable(year, car);
    return Printout{CompCarTable, CompCarTemplate, CompCarRecord(year, car, name)};
}

Printout TravelPrintout(const TaxYearFacts& year, const RowValues& values, const QString& name) {
    TravelValues v = calculators::TravelAllowanceEntries(values.entries);
    // The period bounds are read as day numbers straight from the row's inputs. Both the
    // recalculation and the record use them.
    const int start = static_cast<int>(values.In("PeriodStart"));
    const int end = static_cast<int>(values.In("PeriodEnd"));
    RecalcTravelAllowance(year, v, start, end);
    // The template is picked by the allowance slot that the recalculation leaves in v, so two rows
    // of one run can print on different templates.
    return Printout{TravelDeductionTable, CarAllowanceTemplate(v.AllowanceSlot),
                    TravelDeductionRecord(v, start, end, name)};
}

std::optional<Printout> ComparisonPrintout(const TaxYearFacts& year, const RowValues& values,
                                           const QString& name) {
    TravelValues v = calculators::CarComparisonEntries(values.entries);
    // Without an income the window works nothing out and does not print.
    if (v.PresentTaxableIncome == 0.0)
        return std::nullopt;
    // w receives the comparison's results while v keeps the entries, and the record is built from
    // both.
    CarComparisonValues w;
    CalcCarComparison(year, v, w);
    return Printout{CarComparisonTable, CarComparisonTemplate, CarComparisonRecord(v, w, name)};
}

std::optional<Printout> PackagePrintout(const TaxYearFacts& year, const RowValues& values, const QString& name) {
    const std::string& calc = values.calc.name;
    SalPackageSheet sheet;
    // The calculator's name picks the window by its prefix and the period by its suffix. Any name
    // not ending in monthly is taken as annual.
    sheet.Window = calc.starts_with("salvero") ? PackageWindow::Salvero : PackageWindow::Ambrovel;
    sheet.Period = calc.ends_with("monthly") ? PackagePeriod::Monthly : PackagePeriod::Annual;
    PackageInput& p = sheet.Input;
    p = calculators::PackageEntries(values.calc, values.entries);
    // The cost-to-company copies follow their fields; the other expenses have no description in a run.
    sheet.PackageCC = sheet.Window == PackageWindow::Ambrovel ? p.Package : 0.0;
    sheet.TravAllCC = p.TravAll;
    sheet.OtherTaxFBCC = p.OtherTaxFB;
    for (std::size_t i = 0; i < 4; ++i)
        sheet.OtherExpCC[i] = p.OtherExp[i];
    // The window cuts the principal members to two before it calculates.
    if (p.PMems > 2.0)
        p.PMems = 2.0;
    // The copies above are taken before the calculation, so they hold the amounts as entered
    // rather than as the calculation leaves them.
    sheet.Calculated = CalculatePackage(year, sheet.Window, sheet.Period, p, sheet.Result);
    // A calculation that stopped or had nothing to work on leaves the window without figures to print.
    if (sheet.Result.NoResult)
        return std::nullopt;
    // The R/A and medical fields show what the calculation allowed, and the record reads them there.
    p.RAEntered = sheet.Calculated.RADeduct;
    p.MedDeduct = sheet.Calculated.MedDeduct;
    sheet.TaxpayerName = name;
    // Each window and period has its own printout description, so the four packages print on
    // different templates while sharing one staging table.
    const SalPackagePrintout& printout = SalPackagePrintoutFor(sheet.Window, sheet.Period);
    return Printout{SalPackageTable, printout.Template, SalPackageRecord(year, sheet), SalPackageYearLines(year, sheet)};
}

} // namespace

bool HasPrintout(const calculators::CalculatorDef& calculator) {
    return calculator.form.printout != calculators::PrintoutKind::None;
}

// Gives nothing for a calculator without a printout, for a row that already carries an error or
// whose cells no longer read, and, through the builders, for a row its window would not print.
// Otherwise it rebuilds the inputs from the row's cells and dispatches on the declared kind.
std::optional<Printout> RowPrintout(const PayrollRun& run, std::size_t row, PrintLanguage language) {
    const calculators::CalculatorDef& calc = run.Calculator();
    if (!HasPrintout(calc))
        return std::nullopt;
    const auto inputs = run.RowInputs(row);
    if (!inputs)
        return std::nullopt;
    const calculators::Inputs entries(calc.inputs, *inputs);
    const RowValues values{calc, *inputs, run.Rows()[row].result, entries};
    const QString name = QString::fromStdString(run.EmployeeName(row));
    // Precondition: a calculator that declares a printout carries a tax year, because it is
    // dereferenced here without a check.
    const TaxYearFacts& year = *calc.year;
    switch (calc.form.printout) {
    case calculators::PrintoutKind::TaxCheck:
        return TaxCheckPrintout(year, values, name, language);
    case calculators::PrintoutKind::CompanyHouse:
        return HousePrintout(year, values, name);
    case calculators::PrintoutKind::CompanyCar:
        return CarPrintout(year, values, name);
    case calculators::PrintoutKind::TravelAllowance:
        return TravelPrintout(year, values, name);
    case calculators::PrintoutKind::CarComparison:
        return ComparisonPrintout(year, values, name);
    case calculators::PrintoutKind::SalaryPackage:
        return PackagePrintout(year, values, name);
    case calculators::PrintoutKind::None:
        break;
    }
    return std::nullopt;
}

// Builds every printout at once, so Total is fixed before Start runs. A row without a printout
// counts as left out when its result holds an error, and as without figures otherwise.
PrintAllJob::PrintAllJob(const PayrollRun& run, PrintLanguage language, TemplateFiles templateFile, QString pdfFile,
                         QString stagingDatabase, QObject* parent)
    : QObject(parent), m_year(run.Calculator().year), m_templateFile(std::move(templateFile)), m_pdfFile(std::move(pdfFile)),
      m_stagingDatabase(std::move(stagingDatabase)) {
    for (std::size_t r = 0; r < run.RowCount(); ++r) {
        if (auto printout = RowPrintout(run, r, language))
            m_printouts.push_back(std::move(*printout));
        else if (run.Rows()[r].result.error)
            ++m_leftOut;
        else
            ++m_noFigures;
    }
}

// A job destroyed in the middle of a run ends the painter and cancels the pending write, so no
// half-written PDF is kept.
PrintAllJob::~PrintAllJob() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    if (m_file)
        m_file->cancelWriting();
}

// Must be called once before any Step. Every template is read and the output is opened here, and
// every failure goes through Finish with nothing written. The first Step is queued through a zero
// timer, so the caller returns at once.
void PrintAllJob::Start() {
    if (m_printouts.empty()) {
        Finish({false, false, 0, 0, m_leftOut, Tr("No row of the run has figures to print.")});
        return;
    }
    // Every template is read before the file is begun: one that cannot be read stops the run unwritten.
    for (const Printout& printout : m_printouts) {
        // Each distinct template name is read once, however many printouts share it.
        if (m_templates.contains(printout.templateName))
            continue;
        const QString file = m_templateFile(printout.templateName);
        const ReportTemplateRead loaded = LoadReportTemplate(file);
        if (!loaded.report) {
            Finish({false, false, 0, 0, m_leftOut, loaded.problem});
            return;
        }
        m_templates.emplace(printout.templateName, Template{*loaded.report, file});
    }
    // The painter draws on the writer and the writer writes into the file, so each of the three
    // must outlive the one opened after it.
    m_file = std::make_unique<SaveFile>(m_pdfFile);
    if (!m_file->open(QIODevice::WriteOnly)) {
        Finish({false, false, 0, 0, m_leftOut,
                Tr("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(m_pdfFile), m_file->Problem())});
        return;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    // A4 with 15 mm margins on every side; Step reads its paint rectangle from this layout.
    m_writer->setPageSize(QPageSize(QPageSize::A4));
    m_writer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    m_writer->setTitle(Tr("Payroll run printouts"));
    m_writer->setCreator(QStringLiteral("Salvero 2010"));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        Finish({false, false, 0, 0, m_leftOut, Tr("The PDF file could not be started.")});
        return;
    }
    emit Progress(0, Total());
    // Runs Step on the next turn of the event loop, not inside Start.
    QTimer::singleShot(0, this, &PrintAllJob::Step);
}

// Only sets a flag. The next Step sees it and finishes, so a Step already running completes its
// batch first.
void PrintAllJob::Cancel() {
    m_cancelled = true;
}

// Draws at most PagesPerStep printouts per call; despite the constant's name, it counts printouts,
// not pages. It then queues itself again, or on the last batch ends the painter, commits the file
// and stages the last record. Calls after Finish do nothing.
void PrintAllJob::Step() {
    if (m_finished)
        return;
    if (m_cancelled) {
        Finish({false, true, m_done, m_pages, m_leftOut, {}});
        return;
    }
    // The page's paintable area in device pixels at the writer's resolution. Each document is laid
    // out to this size and drawn in slices of its height.
    const QRectF page = m_writer->pageLayout().paintRectPixels(m_writer->resolution());
    for (int n = 0; n < PagesPerStep && m_done < Total(); ++n) {
        const Printout& printout = m_printouts[static_cast<std::size_t>(m_done)];
        const Template& report = m_templates.at(printout.templateName);
        ReportRecord record = RecordOf(printout.fields);
        // A year line is added only where the record has no field of the same name, so a staging
        // field wins over a year line.
        for (const ReportField& line : printout.yearLines)
            if (!record.Find(line.name))
                record.fields.push_back(line);
        AddTaxYearFields(record, *m_year);
        const ReportFill filled = FillReportTemplate(report.report, record, report.file);
        // A template that cannot be filled stops the whole run, and the pages already drawn are
        // thrown away with the file.
        if (!filled.html) {
            Finish({false, false, m_done, m_pages, m_leftOut, filled.problem});
            return;
        }
        // Whatever the template shows is read as the window's printout reads it: only from its own folder.
        ReportTextDocument document(QFileInfo(report.file).absolutePath());
        document.documentLayout()->setPaintDevice(m_writer.get());
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document.setHtml(*filled.html);
        document.setDocumentMargin(0);
        document.setPageSize(page.size());
        // Each printout starts on a new page and prints whole, every page the layout gives it, as the
        // report engine prints it from its window.
        const int pages = std::max(1, document.pageCount());
        // Checked after pageCount, which has already forced the layout and so the loading of
        // resources.
        if (const QString problem = ReportResourceProblem(document, report.file); !problem.isEmpty()) {
            Finish({false, false, m_done, m_pages, m_leftOut, problem});
            return;
        }
        if (pages > ReportLimits::kPages) {
            Finish({false, false, m_done, m_pages, m_leftOut,
                    Tr("The report template %1 makes a report of %2 pages, more than a report can "
                       "have (%3). Check the template for a part repeated by mistake.")
                        .arg(QDir::toNativeSeparators(report.file), QString::number(pages),
                             QString::number(ReportLimits::kPages))});
            return;
        }
        QAbstractTextDocumentLayout::PaintContext context;
        // Text is painted black whatever the palette's default.
        context.palette.setColor(QPalette::Text, Qt::black);
        // Page i is the slice of the document that starts i page heights down; the painter is
        // shifted up by that much and clipped to the slice. E.g. with a page 1000 pixels high, i =
        // 1 draws document y 1000 to 2000.
        for (int i = 0; i < pages; ++i) {
            // The writer opens with one page already begun, so a new page is requested before
            // every page except the first of the whole file.
            if (m_pages > 0)
                m_writer->newPage();
            const QRectF slice(0, i * page.height(), page.width(), page.height());
            m_painter->save();
            m_painter->translate(0, -slice.top());
            m_painter->setClipRect(slice);
            context.clip = slice;
            document.documentLayout()->draw(m_painter.get(), context);
            m_painter->restore();
            ++m_pages;
        }
        ++m_done;
    }
    // Progress is sent once per batch, not once per printout.
    emit Progress(m_done, Total());
    if (m_done < Total()) {
        QTimer::singleShot(0, this, &PrintAllJob::Step);
        return;
    }
    // The painter must end before the commit, so that the PDF is complete when it takes its name.
    m_painter->end();
    if (!m_file->commit()) {
        Finish({false, false, m_done, m_pages, m_leftOut,
                Tr("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(m_pdfFile), m_file->Problem())});
        return;
    }
    // Dropping the file after a successful commit keeps Finish from cancelling it.
    m_file.reset();
    // The report database keeps the last printout of its kind, as after printing it from its window.
    const Printout& last = m_printouts.back();
    // A failed staging write does not undo the PDF: the result still reports it as written, with
    // the problem text attached.
    const StoreStatus staged = WriteStagingRecord(m_stagingDatabase, last.table, last.fields);
    PrintAllResult result{true, false, m_done, m_pages, m_leftOut, {}};
    if (!staged)
        result.problem = StagingWriteFailedText() + QStringLiteral("\n\n") + DescribeStoreError(staged.Error());
    Finish(result);
}

// Every end of the job passes through here. m_finished stops any later Step, and noFigures is
// filled in here so that no caller has to pass it. A file still open is cancelled; only the
// successful path has already reset m_file, so only that path leaves a PDF.
void PrintAllJob::Finish(PrintAllResult result) {
    m_finished = true;
    result.noFigures = m_noFigures;
    if (m_painter && m_painter->isActive())
        m_painter->end();
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    emit Finished(result);
}

} // namespace salvero::payroll

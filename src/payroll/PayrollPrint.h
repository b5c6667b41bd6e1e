#pragma once

#include "payroll/PayrollRun.h"
#include "platform/PrintPanel.h"
#include "store/StagingStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPdfWriter;
class QPainter;

namespace salvero {
class SaveFile;
}

// Every employee's printout of a payroll run in one PDF, with the template and the record the calculator's
// window prints, each employee's printout starting on a page of its own.
namespace salvero::payroll {

struct Printout {
    QString table;        // the staging table the template reads ("IRP5Mon")
    QString templateName; // "\\Monthly.rpt"; the travel allowance's depends on the row
    std::vector<StagingField> fields;
    // The lines of a later year's own rules the window hands its report beside the record (the medical
    // credit, the pay date and the UIF ceiling used, …); none in 2009/10.
    std::vector<ReportField> yearLines = {};
};

// Whether the calculator's window has a printout this run can make, as the calculator declares it
// (WindowForm::printout): the four tax checks, Company House, the company car, the travel allowance, the car
// comparison and the four salary packages. The tax scale has no window.
bool HasPrintout(const calculators::CalculatorDef& calculator);

// The row's printout, as its window would print it after calculating the same values; nullopt for a row
// with an error, a row its window would not print (it calculates nothing: a package without its first
// amount, a comparison without an income) or a calculator without a printout here.
std::optional<Printout> RowPrintout(const PayrollRun& run, std::size_t row, PrintLanguage language);

struct PrintAllResult {
    bool written = false;
    bool cancelled = false;
    int printouts = 0; // printouts written
    int pages = 0;     // PDF pages: a printout longer than a page takes all of its pages
    int leftOut = 0;  // rows with an error: no printout
    QString problem;  // in words for the user when nothing was written
    int noFigures = 0; // rows without an error that their window would not print (it calculates nothing)
};

// Writes the printouts a few at a time from the event loop, so that the window shows the progress and
// answers Cancel. The PDF is written to a temporary file and takes its name only when whole: a cancelled
// or failed run leaves no file. The staging database is written once at the end, with the last printout,
// so that it keeps the last printout of its kind as every window leaves it.
class PrintAllJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintAllJob)

public:
    // `templateFile` gives the full path of a template from its name ("\\Monthly.rpt"),
    // `stagingDatabase` is the report database (Crysprin.mdb).
    using TemplateFiles = std::function<QString(const QString& templateName)>;
    PrintAllJob(const PayrollRun& run, PrintLanguage language, TemplateFiles templateFile, QString pdfFile,
                QString stagingDatabase, QObject* parent = nullptr);
    ~PrintAllJob() override;

    int Total() const { return static_cast<int>(m_printouts.size()); }
    void Start();
    void Cancel();

signals:
    void Progress(int done, int total);
    void Finished(const salvero::payroll::PrintAllResult& result);

private:
    void Step();
    void Finish(PrintAllResult result);

    const TaxYearFacts* m_year; // the run's tax year, whose words the printouts print
    std::vector<Printout> m_printouts;
    int m_leftOut = 0;
    int m_noFigures = 0;
    TemplateFiles m_templateFile;
    QString m_pdfFile;
    QString m_stagingDatabase;
    std::unique_ptr<SaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    struct Template;
    // The templates the printouts use, read once each before the first page.
    std::map<QString, Template> m_templates;
    int m_done = 0;  // printouts written
    int m_pages = 0; // pages written
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace salvero::payroll

Q_DECLARE_METATYPE(salvero::payroll::PrintAllResult)

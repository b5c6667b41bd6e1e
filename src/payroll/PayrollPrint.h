#pragma once

#include "payroll/PayrollRun.h"
#include "platform/PrintPanel.h"
#include "store/StagingStore.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPdfWriter;
class QPainter;
class QSaveFile;

// Every employee's printout of a payroll run in one PDF, with the template and the record each tax-check
// window prints, one employee a page.
namespace salvero::payroll {

struct Printout {
    QString table;        // the staging table the template reads ("IRP5Mon")
    QString templateName; // "\\Monthly.rpt"
    std::vector<StagingField> fields;
};

// Whether the calculator's window has a printout this run can make (the four tax checks).
bool HasPrintout(const cli::CalculatorDef& calculator);

// The template of the calculator's printout ("\\Monthly.rpt"), for HasPrintout calculators.
QString TemplateOf(const cli::CalculatorDef& calculator);

// The row's printout, as its window would print it after calculating the same values; nullopt for a row
// with an error or a calculator without a printout here.
std::optional<Printout> RowPrintout(const PayrollRun& run, std::size_t row, PrintLanguage language);

struct PrintAllResult {
    bool written = false;
    bool cancelled = false;
    int pages = 0;
    int leftOut = 0;  // rows with an error: no printout
    QString problem;  // in words for the user when nothing was written
};

// Writes the printouts a few at a time from the event loop, so that the window shows the progress and
// answers Cancel. The PDF is written to a temporary file and takes its name only when whole: a cancelled
// or failed run leaves no file. The staging database is written once at the end, with the last printout,
// so that it keeps the last printout of its kind as every window leaves it.
class PrintAllJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintAllJob)

public:
    // `templateFile` is the full path of the calculator's template, `stagingDatabase` the report
    // database (Crysprin.mdb).
    PrintAllJob(const PayrollRun& run, PrintLanguage language, QString templateFile, QString pdfFile,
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

    std::vector<Printout> m_printouts;
    int m_leftOut = 0;
    QString m_templateFile;
    QString m_pdfFile;
    QString m_stagingDatabase;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    struct Template;
    std::unique_ptr<Template> m_template;
    int m_done = 0;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace salvero::payroll

Q_DECLARE_METATYPE(salvero::payroll::PrintAllResult)

#include "payroll/PayrollPrint.h"

#include "platform/ReportTemplate.h"
#include "platform/Translation.h"
#include "taxcheck/TaxCheckPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace salvero::payroll {
namespace {

// Printouts laid out between two turns of the event loop.
constexpr int PagesPerStep = 8;

struct RowValues {
    const cli::CalculatorDef& calc;
    const std::vector<cli::Inputs::Value>& inputs;
    const RowResult& result;

    double In(std::string_view key) const {
        for (std::size_t i = 0; i < calc.inputs.size(); ++i)
            if (calc.inputs[i].key == key)
                return inputs[i].number;
        return 0.0;
    }
    double Out(std::string_view key) const {
        for (std::size_t i = 0; i < calc.outputs.size(); ++i)
            if (calc.outputs[i] == key && result.values[i])
                if (const double* d = std::get_if<double>(&*result.values[i]))
                    return *d;
        return 0.0;
    }
    template <typename Values> void Amounts(Values& v) const {
        v.Age = static_cast<std::int16_t>(In("Age"));
        v.Rem = In("Rem");
        v.Com = In("Com");
        v.Bon = In("Bon");
        v.Trav = In("Trav");
        v.Med = Out("Med"); // as the window holds it after calculating (0 below age 65)
        v.Pen = In("Pen");
        v.RA = In("RA");
    }
    template <typename Values> void Contributions(Values& v) const {
        v.TaxDeduction = Out("TaxDeduction");
        v.UIFEmployee = Out("UIFEmployee");
        v.UIFEmployer = Out("UIFEmployer");
        v.SDL = Out("SDL");
    }
};

// A report's document for the PDF: the tax checks' templates show no image or other file, and none is
// read from anywhere.
class PrintoutDocument final : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override {
        if (type == ImageResource) {
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return QByteArray();
    }
};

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

struct PrintAllJob::Template {
    ReportTemplate report;
};

bool HasPrintout(const cli::CalculatorDef& calculator) {
    return calculator.name == "annual-check" || calculator.name == "monthly-check" ||
           calculator.name == "weekly-check" || calculator.name == "daily-check";
}

QString TemplateOf(const cli::CalculatorDef& calculator) {
    if (calculator.name == "annual-check")
        return QString::fromLatin1(AnnualCheckTemplate);
    if (calculator.name == "weekly-check")
        return QString::fromLatin1(WeeklyCheckTemplate);
    if (calculator.name == "daily-check")
        return QString::fromLatin1(DailyCheckTemplate);
    return QString::fromLatin1(MonthlyCheckTemplate);
}

std::optional<Printout> RowPrintout(const PayrollRun& run, std::size_t row, PrintLanguage language) {
    const cli::CalculatorDef& calc = run.Calculator();
    if (!HasPrintout(calc))
        return std::nullopt;
    const auto inputs = run.RowInputs(row);
    if (!inputs)
        return std::nullopt;
    const RowValues values{calc, *inputs, run.Rows()[row].result};
    const QString name = QString::fromStdString(run.EmployeeName(row));
    if (calc.name == "annual-check") {
        AnnualCheckValues v;
        values.Amounts(v);
        v.S = static_cast<int>(values.In("S"));
        v.E = static_cast<int>(values.In("E"));
        v.SITE = values.Out("SITE");
        v.PAYE = values.Out("PAYE");
        v.Total = values.Out("Total");
        return Printout{AnnualCheckTable, AnnualCheckTemplate, AnnualCheckRecord(v, name, language)};
    }
    if (calc.name == "monthly-check") {
        MonthlyCheckValues v;
        values.Amounts(v);
        v.S = static_cast<int>(values.In("S"));
        v.E = static_cast<int>(values.In("E"));
        v.TaxableTravelAllowance = values.Out("TaxableTravelAllowance");
        values.Contributions(v);
        return Printout{MonthlyCheckTable, MonthlyCheckTemplate, MonthlyCheckRecord(v, name, language)};
    }
    if (calc.name == "weekly-check") {
        WeeklyCheckValues v;
        values.Amounts(v);
        v.Wn = static_cast<int>(values.In("Wn"));
        v.Wt = static_cast<int>(values.In("Wt"));
        values.Contributions(v);
        return Printout{WeeklyCheckTable, WeeklyCheckTemplate, WeeklyCheckRecord(v, name, language)};
    }
    DailyCheckValues v;
    values.Amounts(v);
    values.Contributions(v);
    return Printout{DailyCheckTable, DailyCheckTemplate, DailyCheckRecord(v, name, language)};
}

PrintAllJob::PrintAllJob(const PayrollRun& run, PrintLanguage language, QString templateFile, QString pdfFile,
                         QString stagingDatabase, QObject* parent)
    : QObject(parent), m_templateFile(std::move(templateFile)), m_pdfFile(std::move(pdfFile)),
      m_stagingDatabase(std::move(stagingDatabase)) {
    for (std::size_t r = 0; r < run.RowCount(); ++r) {
        if (auto printout = RowPrintout(run, r, language))
            m_printouts.push_back(std::move(*printout));
        else
            ++m_leftOut;
    }
}

PrintAllJob::~PrintAllJob() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    if (m_file)
        m_file->cancelWriting();
}

void PrintAllJob::Start() {
    const ReportTemplateRead loaded = LoadReportTemplate(m_templateFile);
    if (!loaded.report) {
        Finish({false, false, 0, m_leftOut, loaded.problem});
        return;
    }
    if (m_printouts.empty()) {
        Finish({false, false, 0, m_leftOut, Tr("No row of the run has figures to print.")});
        return;
    }
    m_template = std::make_unique<Template>(Template{*loaded.report});
    m_file = std::make_unique<QSaveFile>(m_pdfFile);
    if (!m_file->open(QIODevice::WriteOnly)) {
        Finish({false, false, 0, m_leftOut,
                Tr("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(m_pdfFile), m_file->errorString())});
        return;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setPageSize(QPageSize(QPageSize::A4));
    m_writer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    m_writer->setTitle(Tr("Payroll run printouts"));
    m_writer->setCreator(QStringLiteral("Salvero 2010"));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        Finish({false, false, 0, m_leftOut, Tr("The PDF file could not be started.")});
        return;
    }
    emit Progress(0, Total());
    QTimer::singleShot(0, this, &PrintAllJob::Step);
}

void PrintAllJob::Cancel() {
    m_cancelled = true;
}

void PrintAllJob::Step() {
    if (m_finished)
        return;
    if (m_cancelled) {
        Finish({false, true, m_done, m_leftOut, {}});
        return;
    }
    const QRectF page = m_writer->pageLayout().paintRectPixels(m_writer->resolution());
    for (int n = 0; n < PagesPerStep && m_done < Total(); ++n) {
        const Printout& printout = m_printouts[static_cast<std::size_t>(m_done)];
        const ReportFill filled = FillReportTemplate(m_template->report, RecordOf(printout.fields), m_templateFile);
        if (!filled.html) {
            Finish({false, false, m_done, m_leftOut, filled.problem});
            return;
        }
        PrintoutDocument document;
        document.documentLayout()->setPaintDevice(m_writer.get());
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document.setHtml(*filled.html);
        document.setDocumentMargin(0);
        document.setPageSize(page.size());
        if (m_done > 0)
            m_writer->newPage();
        // One employee a page: a printout fills one page, and only its first page is printed.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        const QRectF slice(0, 0, page.width(), page.height());
        m_painter->save();
        m_painter->setClipRect(slice);
        context.clip = slice;
        document.documentLayout()->draw(m_painter.get(), context);
        m_painter->restore();
        ++m_done;
    }
    emit Progress(m_done, Total());
    if (m_done < Total()) {
        QTimer::singleShot(0, this, &PrintAllJob::Step);
        return;
    }
    m_painter->end();
    if (!m_file->commit()) {
        Finish({false, false, m_done, m_leftOut,
                Tr("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(m_pdfFile), m_file->errorString())});
        return;
    }
    m_file.reset();
    // The report database keeps the last printout of its kind, as after printing it from its window.
    const Printout& last = m_printouts.back();
    const StoreStatus staged = WriteStagingRecord(m_stagingDatabase, last.table, last.fields);
    PrintAllResult result{true, false, m_done, m_leftOut, {}};
    if (!staged)
        result.problem = StagingWriteFailedText() + QStringLiteral("\n\n") + DescribeStoreError(staged.Error());
    Finish(result);
}

void PrintAllJob::Finish(PrintAllResult result) {
    m_finished = true;
    if (m_painter && m_painter->isActive())
        m_painter->end();
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    emit Finished(result);
}

} // namespace salvero::payroll

/*
 * Reads a payroll spreadsheet on a worker QThread and hands the finished run back to the GUI
 * thread, where WorkDone puts it in the table model, syncs the calculator box and updates the
 * status line. An open goes from OpenFile to StartWork, then to the worker lambda, then to
 * QThread::finished and on to WorkDone. The worker writes only to shared slots (problem, status,
 * notice and Opening), and m_generation makes a cancelled or stale work's finish be ignored.
 * Saving writes CSV or an xlsx workbook on the GUI thread, and PrintAll drives a PrintAllJob whose
 * signals move the progress bar and set the status. OpenFile, SaveAs and PrintAll each return
 * early while m_busy is set.
 */
#include "payroll/PayrollWindowFiles.h"

#include "payroll/ColumnCheck.h"
#include "payroll/PayrollFile.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSummary.h"
#include "payroll/PayrollTableModel.h"
#include "payroll/PayrollWorkbook.h"
#include "payroll/RecentFilesButton.h"
#include "platform/AppPaths.h"
#include "platform/MessagePresenter.h"
#include "platform/Mnemonics.h"
#include "platform/ReportPreview.h"
#include "platform/SaveFile.h"
#include "platform/Translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <atomic>
#include <new>
#include <set>

// The payroll window's files: opening one off the GUI thread (with its progress and Cancel), saving the run
// as CSV or a workbook, printing every employee or the summary, and the texts that tell the clerk about them.
namespace salvero::payroll {

// A name in the table gets its translated caption followed by the name in parentheses; for
// "tax-scale" that is Tr("Tax scale") then " (tax-scale)". Any other calculator name is shown as
// it stands.
QString CalculatorCaption(const calculators::CalculatorDef& calc) {
    static const std::pair<const char*, const char*> captions[] = {
        {"monthly-check", "Monthly tax check"}, {"weekly-check", "Weekly tax check"},
        {"daily-check", "Daily tax check"},     {"annual-check", "Annual tax check"},
        {"tax-scale", "Tax scale"},
    };
    for (const auto& [name, caption] : captions)
        if (calc.name == name)
            return QStringLiteral("%1 (%2)").arg(Tr(caption), QString::fromStdString(calc.name));
    return QString::fromStdString(calc.name);
}

// Used for the paths shown in messages to the clerk.
QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// None and Cancelled give an empty text, so a cancelled or accepted read leads WorkDone to show no
// problem.
QString RefusalText(const PayrollFile& file, const QString& path) {
    const QString name = Native(path);
    // The reader's reason is decoded as local 8-bit text.
    const QString reason = QString::fromLocal8Bit(file.reason.c_str());
    const QString notAPayroll = Tr("%1 is %2, not a payroll file; nothing was read from it.");
    switch (file.refusal) {
    case FileRefusal::None:
    case FileRefusal::Cancelled:
        return {};
    case FileRefusal::CannotOpen:
        return Tr("The file %1 could not be opened: %2.").arg(name, reason);
    case FileRefusal::ReadFailed:
        return Tr("The file %1 could not be read: %2.").arg(name, reason);
    case FileRefusal::Folder:
        return notAPayroll.arg(name, Tr("a folder"));
    case FileRefusal::Device:
        return notAPayroll.arg(name, Tr("a device"));
    case FileRefusal::Pipe:
        return notAPayroll.arg(name, Tr("a named pipe (FIFO)"));
    case FileRefusal::Socket:
        return notAPayroll.arg(name, Tr("a socket"));
    case FileRefusal::NotAFile:
        return notAPayroll.arg(name, Tr("something other than a file"));
    // The shift turns the byte limit into whole MiB, rounding down: a limit of 52428800 bytes
    // would show as 50.
    case FileRefusal::TooLarge:
        return Tr("The file %1 is larger than %2 MiB, more than a payroll run takes; nothing was read from it. "
                  "The batch calculator salvero-calc takes files of any length.")
            .arg(name)
            .arg(MaxPayrollFileBytes >> 20);
    case FileRefusal::TooManyRows:
        return Tr("The file %1 has more than %2 employees, more than a payroll run takes; it was not opened. "
                  "The batch calculator salvero-calc takes files of any length.")
            .arg(name)
            .arg(MaxPayrollRows);
    case FileRefusal::TooManyColumns:
        return Tr("The file %1 has more than %2 columns, more than a payroll run takes; it was not opened.")
            .arg(name)
            .arg(MaxPayrollColumns);
    case FileRefusal::NotText:
        return Tr("The file %1 is not a text file (a NUL byte on line %2); it was not opened.")
            .arg(name)
            .arg(file.line);
    case FileRefusal::NotUtf8:
        return Tr("The file %1 is not UTF-8 text (line %2); it was not opened. Save it from the spreadsheet as "
                  "\"CSV UTF-8\" and open it again.")
            .arg(name)
            .arg(file.line);
    case FileRefusal::NotUtf16:
        return Tr("The file %1 begins as UTF-16 text but is not UTF-16 text (line %2); it was not opened.")
            .arg(name)
            .arg(file.line);
    }
    // Reached only for a value outside the listed enumerators, since every case above returns.
    return {};
}

// Puts each unknown column on its own line after the heading. A nameless column is described in
// words, a named one is quoted, and any suggestions in column.meant are added as a question: a
// column "salery" with meant {"salary"} gives the line "salery": did you mean salary?
QString UnknownColumnsText(const std::vector<UnknownColumn>& columns, const QString& path, const QString& calculator) {
    QString text = Tr("These columns of %1 are not inputs of %2; they are kept as text and nothing is calculated "
                      "from them:")
                       .arg(Native(path), calculator);
    for (const UnknownColumn& column : columns) {
        const QString name = column.name.empty() ? Tr("a column without a name")
                                                 : QLatin1Char('"') + QString::fromStdString(column.name) + QLatin1Char('"');
        QStringList meant;
        for (const std::string& key : column.meant)
            meant << QString::fromStdString(key);
        text += QLatin1Char('\n') + (meant.isEmpty() ? name
                                                     : Tr("%1: did you mean %2?").arg(name, meant.join(QStringLiteral(", "))));
    }
    return text;
}

// Settings a file leaves out are those a fresh window reads: the program's settings database as it is
// stored now, else (when the program has none) a new installation's values. The answer is what kept them
// from being read; the settings in force are then unchanged.
QString PayrollWindow::ReadSettingsInForce() {
    const QString settingsFile = m_services.paths.SettingsDatabase();
    // Filled in as a local, so a failed read cannot leave m_settings partly overwritten.
    calculators::SettingsInForce settings;
    if (QFileInfo::exists(settingsFile)) {
        // encodeName gives the path in the file system's encoding for the std::string reader.
        if (const auto problem =
                calculators::ReadSettingsFile(QFile::encodeName(settingsFile).toStdString(), settings))
            return QString::fromStdString(*problem);
    }
    m_settings = std::move(settings);
    return {};
}

void PayrollWindow::OpenFile(const QString& path) {
    // A second open while work or a print-all job is running is ignored, not queued.
    if (m_busy)
        return;
    // Every file is calculated with the settings stored now, never with a copy another window has since
    // changed, nor with values the store does not hold.
    if (const QString problem = ReadSettingsInForce(); !problem.isEmpty()) {
        ShowProblem(Tr("The file %1 was not opened: the contribution settings could not be read (%2).")
                        .arg(Native(path), problem));
        return;
    }
    // The lambda below reads only these captured copies and the shared slots, never the window's
    // members or widgets.
    const std::string chosen = CalculatorName().toStdString();
    const calculators::SettingsInForce settings = m_settings;
    // Each slot is held both by the lambda and by the window. CancelWork drops the window's
    // references, so a cancelled work writes into slots that nobody reads.
    auto problem = std::make_shared<QString>();
    auto status = std::make_shared<QString>();
    auto notice = std::make_shared<QString>();
    auto opening = std::make_shared<Opening>();
    opening->path = path;
    const QString file = path;
    m_status->setText(Tr("Opening %1…").arg(Native(path)));
    // The work fills these in; WorkDone reads them.
    m_pendingProblem = problem;
    m_pendingStatus = status;
    m_pendingNotice = notice;
    m_opening = opening;
    const calculators::Registry* calculators = &Calculators();
    // The status argument is left empty: WorkDone takes the status the work wrote into the shared
    // slot.
    StartWork(
        [file, chosen, settings, problem, status, notice, opening, calculators]() -> std::unique_ptr<PayrollRun> {
            FileReadControl control;
            // The lambda owns a reference to opening, so this atomic outlives the read even after
            // CancelWork resets m_opening.
            control.cancel = &opening->cancel;
            // Relaxed stores are enough: the counters are only polled for display by the timer in
            // ShowOpening and guard no other data.
            control.progress = [opening](std::uint64_t done, std::uint64_t total) {
                opening->total.store(total, std::memory_order_relaxed);
                opening->done.store(done, std::memory_order_relaxed);
            };
            PayrollFile read = ReadPayrollFile(QFile::encodeName(file).toStdString(), control);
            // Every refusal, Cancelled included, ends the work with no run.
            if (read.refusal != FileRefusal::None) {
                *problem = RefusalText(read, file);
                return nullptr;
            }
            const CsvTable& table = read.table;
            std::string name = chosen;
            // A calculator named in the file overrides the one chosen in the box, but only if the
            // tax year's registry has it; otherwise the file is refused rather than calculated
            // with another calculator.
            if (const auto named = CalculatorNamedIn(table)) {
                if (!calculators->Find(*named)) {
                    *problem = Tr("The file %1 names the calculator \"%2\", which is not one of the program's.")
                                   .arg(Native(file), QString::fromStdString(*named));
                    return nullptr;
                }
                name = *named;
                *status = Tr("Calculated as %1, the calculator the file names.")
                              .arg(CalculatorCaption(*calculators->Find(name)));
            } else {
                *status = Tr("The file names no calculator: it was calculated as %1. If it is for another, "
                             "choose that calculator above.")
                              .arg(CalculatorCaption(*calculators->Find(name)));
            }
            const calculators::CalculatorDef& calc = *calculators->Find(name);
            auto run = std::make_unique<PayrollRun>(calc, settings, table);
            const std::vector<UnknownColumn> unknown = UnknownColumns(*run);
            const QString caption = CalculatorCaption(calc);
            // A run with none of the calculator's amount inputs is refused. Any unknown columns
            // are added to that message so the clerk sees which columns were not recognised.
            if (!HasAmountColumn(*run)) {
                QStringList amounts;
                for (const std::string& key : AmountInputs(calc))
                    amounts << QString::fromStdString(key);
                *problem = Tr("The file %1 names none of the amounts %2 calculates with (%3); every employee "
                              "would be calculated from nothing, so it was not opened.")
                               .arg(Native(file), caption, amounts.join(QStringLiteral(", ")));
                if (!unknown.empty())
                    *problem += QStringLiteral("\n\n") + UnknownColumnsText(unknown, file, caption);
                return nullptr;
            }
            // When the run is accepted, unknown columns only produce a notice, which WorkDone
            // shows once the run appears.
            if (!unknown.empty())
                *notice = UnknownColumnsText(unknown, file, caption);
            // Any encoding other than UTF-8 adds a note that saving writes UTF-8.
            if (read.encoding != FileEncoding::Utf8)
                *status += QLatin1Char(' ') + Tr("The file is UTF-16 text: Save as writes it as UTF-8.");
            // A cancel made after the read finished skips the calculation. CalculateAll is not
            // given the flag, so a cancel after this check lets it run to the end unobserved.
            if (opening->cancel.load())
                return nullptr;
            run->CalculateAll();
            return run;
        },
        path, {});
    ShowOpening(true);
}

void PayrollWindow::ShowOpening(bool shown) {
    // Hiding stops the poll, but leaves the bar and Cancel visible while a print-all job owns
    // them.
    if (!shown) {
        if (m_openingProgress)
            m_openingProgress->stop();
        if (!m_job) {
            m_progress->hide();
            m_cancel->hide();
        }
        return;
    }
    // The progress of the reading, and Cancel, which ends it at once.
    m_progress->setRange(0, 0);
    m_progress->setAccessibleName(Tr("Bytes read"));
    m_progress->show();
    m_cancel->show();
    m_cancel->setFocus();
    // The timer is made once and reused by later opens; every 100 ms it copies the shared counters
    // into the bar.
    if (!m_openingProgress) {
        m_openingProgress = new QTimer(this);
        m_openingProgress->setInterval(100);
        connect(m_openingProgress, &QTimer::timeout, this, [this] {
            if (!m_opening)
                return;
            const std::uint64_t total = m_opening->total.load(std::memory_order_relaxed);
            const std::uint64_t done = m_opening->done.load(std::memory_order_relaxed);
            // While the total is still 0, the bar stays a busy indicator.
            if (total > 0) {
                // In KiB, which an int holds for any file the run takes.
                m_progress->setRange(0, static_cast<int>(std::max<std::uint64_t>(1, total >> 10)));
                m_progress->setValue(static_cast<int>(std::min(done, total) >> 10));
            }
        });
    }
    m_openingProgress->start();
}

void PayrollWindow::CancelWork() {
    // A print-all job takes precedence; its Finished handler does the cleanup.
    if (m_job) {
        m_job->Cancel();
        return;
    }
    if (!m_opening)
        return;
    // The reading stops at its next chunk; whatever the work gives is no longer awaited.
    m_opening->cancel.store(true);
    const QString path = m_opening->path;
    m_opening.reset();
    // The old thread's finished signal now fails the generation check in StartWork, so WorkDone
    // never runs for it.
    ++m_generation;
    m_pendingProblem.reset();
    m_pendingStatus.reset();
    m_pendingNotice.reset();
    ShowOpening(false);
    SetBusy(false);
    ShowFigures();
    m_status->setText(Tr("Opening %1 was cancelled; the run is as it was.").arg(Native(path)));
    m_table->setFocus();
}

// Runs work on a new QThread and delivers its result through QThread::finished. Because the
// context object is this window, the handler runs queued on the GUI thread.
void PayrollWindow::StartWork(std::function<std::unique_ptr<PayrollRun>()> work, QString path, QString status) {
    SetBusy(true);
    // Any later StartWork or CancelWork raises m_generation and makes this work stale.
    const int generation = ++m_generation;
    auto result = std::make_shared<std::unique_ptr<PayrollRun>>();
    auto failure = std::make_shared<QString>();
    // A previous thread is waited for before it is replaced, so the GUI blocks until a stale
    // worker has finished.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // Nothing the work throws leaves the thread: it is told as the reason the run could not be made.
    m_thread = QThread::create([work = std::move(work), result, failure, path] {
        QString reason;
        try {
            *result = work();
            return;
        } catch (const std::bad_alloc&) {
            reason = Tr("there is not enough memory");
        } catch (const std::exception& e) {
            reason = QString::fromLocal8Bit(e.what());
        } catch (...) {
            reason = Tr("an unexpected error");
        }
        result->reset();
        *failure = path.isEmpty() ? Tr("The run could not be calculated: %1.").arg(reason)
                                  : Tr("The file %1 could not be read: %2.").arg(Native(path), reason);
    });
    connect(m_thread, &QThread::finished, this, [this, generation, result, failure, path, status] {
        if (generation != m_generation)
            return;
        WorkDone(std::move(*result), *failure, path, status);
    });
    m_thread->start();
}

void PayrollWindow::WorkDone(std::unique_ptr<PayrollRun> run, QString problem, QString path, QString status) {
    // An exception's failure text wins over the problem the work wrote. A pending status replaces
    // the passed one only when it is non-empty.
    if (m_pendingProblem && !m_pendingProblem->isEmpty() && problem.isEmpty())
        problem = *m_pendingProblem;
    if (m_pendingStatus && !m_pendingStatus->isEmpty())
        status = *m_pendingStatus;
    const QString notice = m_pendingNotice ? *m_pendingNotice : QString();
    // The slots are cleared before anything else, so the next work starts with empty ones.
    m_pendingProblem.reset();
    m_pendingStatus.reset();
    m_pendingNotice.reset();
    m_opening.reset();
    ShowOpening(false);
    SetBusy(false);
    // With no run, the model keeps the run it had.
    if (!run) {
        m_status->clear();
        ShowFigures();
        if (!problem.isEmpty())
            ShowProblem(problem);
        return;
    }
    const std::string name = run->Calculator().name;
    m_model->SetRun(std::move(run));
    ApplyCompare();
    // Sets the calculator box to the run's calculator, which may be one the file named; m_choosing
    // is true only for this change.
    const int at = m_calculator->findData(QString::fromStdString(name));
    if (at >= 0) {
        m_choosing = true;
        m_calculator->setCurrentIndex(at);
        m_choosing = false;
    }
    // Recalculations, with an empty path, and reopening the current file leave m_file and the
    // recent list as they are.
    if (!path.isEmpty() && path != m_file) {
        m_file = path;
        m_recent->Remember(path, m_busy);
    }
    m_table->resizeColumnsToContents();
    m_status->setText(status);
    // The notice is shown after the status line is set, as a warning dialog.
    if (!notice.isEmpty())
        m_services.presenter.Show(this, {notice, Tr("Payroll run"), MessageIcon::Warning, MessageButtons::Ok});
    emit RunReady();
}

bool PayrollWindow::SaveAs(const QString& path) {
    const PayrollRun* run = m_model->Run();
    // Refused with no run, or while work or a print-all job is running.
    if (!run || m_busy)
        return false;
    QString problem;
    // The check ignores case, so "March.XLSX" is saved as a workbook; every other name, ".xls"
    // included, is saved as CSV.
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        // In the printouts' language, as the printed summary.
        const WorkbookWords words = WorkbookWordsIn(m_language->currentIndex() == 1);
        if (const auto failed = SaveWorkbook(*run, QFile::encodeName(path).toStdString(), words)) {
            problem = Tr("The workbook %1 could not be written: %2.")
                          .arg(QDir::toNativeSeparators(path),
                               failed->save ? DescribeSaveFailure(*failed->save)
                                            : QString::fromStdString(failed->library));
        }
    } else {
        if (const auto failed = SaveWholeFile(QFile::encodeName(path).toStdString(), run->ToCsv())) {
            problem = Tr("The file %1 could not be written: %2.")
                          .arg(QDir::toNativeSeparators(path), DescribeSaveFailure(*failed));
        }
    }
    if (!problem.isEmpty()) {
        // The earlier file, if any, is as it was: the status line no longer names it as saved.
        m_status->clear();
        ShowProblem(problem);
        return false;
    }
    // m_file is not changed, so later dialogs still start from the file that was opened.
    m_recent->Remember(path, m_busy);
    m_status->setText(Tr("Saved as %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

void PayrollWindow::PrintAll(const QString& pdfPath) {
    const PayrollRun* run = m_model->Run();
    // Ignored as well when the run's calculator has no printout.
    if (!run || m_busy || !HasPrintout(run->Calculator()))
        return;
    const PrintLanguage language = m_language->currentIndex() == 1 ? PrintLanguage::Afrikaans : PrintLanguage::English;
    // paths is copied so that the name lookup does not refer to the window.
    const AppPaths paths = m_services.paths;
    m_job = new PrintAllJob(*run, language, [paths](const QString& name) { return paths.File(name); }, pdfPath,
                            m_services.paths.ReportDatabase(), this);
    SetBusy(true);
    // max keeps a job with no printouts from turning the bar into a busy indicator.
    m_progress->setRange(0, std::max(1, m_job->Total()));
    m_progress->setAccessibleName(Tr("Printouts written"));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_cancel->setFocus();
    const QString shownPdf = QDir::toNativeSeparators(pdfPath);
    m_status->setText(m_job->Total() == 1 ? Tr("Writing 1 printout to %1…").arg(shownPdf)
                                          : Tr("Writing %1 printouts to %2…").arg(m_job->Total()).arg(shownPdf));
    connect(m_job, &PrintAllJob::Progress, m_progress, [this](int done, int) { m_progress->setValue(done); });
    connect(m_job, &PrintAllJob::Finished, this, [this, pdfPath](const PrintAllResult& result) {
        m_progress->hide();
        m_cancel->hide();
        SetBusy(false);
        ShowFigures();
        // deleteLater clears the QPointer m_job once the job is gone, which ShowOpening and
        // CancelWork rely on.
        m_job->deleteLater();
        m_table->setFocus();
        // Three outcomes: cancelled, nothing written, or written with counts of the rows left out.
        if (result.cancelled) {
            m_status->setText(Tr("Print all cancelled: no file was written."));
        } else if (!result.written) {
            m_status->clear();
            ShowProblem(result.problem);
        } else {
            const QString shown = QDir::toNativeSeparators(pdfPath);
            QString text = result.printouts == 1
                               ? Tr("1 printout written to %1.").arg(shown)
                               : Tr("%1 printouts written to %2.").arg(result.printouts).arg(shown);
            if (result.leftOut == 1)
                text += QLatin1Char(' ') + Tr("1 row with an error has no printout.");
            else if (result.leftOut > 1)
                text += QLatin1Char(' ') + Tr("%1 rows with an error have no printout.").arg(result.leftOut);
            if (result.noFigures == 1)
                text += QLatin1Char(' ') + Tr("1 row calculates nothing to print and has no printout.");
            else if (result.noFigures > 1)
                text += QLatin1Char(' ') + Tr("%1 rows calculate nothing to print and have no printout.")
                                               .arg(result.noFigures);
            m_status->setText(text);
            // A file can be written and still carry a problem; the clerk then gets both the status
            // and the message.
            if (!result.problem.isEmpty())
                ShowProblem(result.problem);
        }
        emit PrintAllFinished(result);
    });
    m_job->Start();
}

void PayrollWindow::CancelPrintAll() {
    if (m_job)
        m_job->Cancel();
}

void PayrollWindow::PrintSummary() {
    const PayrollRun* run = m_model->Run();
    if (!run)
        return;
    const auto summary = run->Summary();
    // A run without a summary prints nothing.
    if (!summary)
        return;
    const QString html = EmployerSummaryHtml(*run, *summary, m_language->currentIndex() == 1);
    auto* preview = new ReportPreview(html, Tr("Payroll run summary - To export click on the suitcase button"),
                                      m_services.printer.Get(), m_services.presenter, this);
    preview->SetExportName(Tr("Payroll run summary"));
    preview->show();
}

QStringList PayrollWindow::RecentFiles() const {
    return m_recent->Files();
}

void PayrollWindow::AskOpen() {
    // Starts in the current file's folder, or in Documents when no file is open.
    const QString dir = m_file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : QFileInfo(m_file).absolutePath();
    const QString path = m_dialogs.open(this, dir);
    if (!path.isEmpty())
        OpenFile(path);
}

void PayrollWindow::AskSave() {
    // Suggests the current file itself, so saving over it is the default.
    const QString suggested = m_file.isEmpty()
                                  ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                        .filePath(QStringLiteral("payroll.csv"))
                                  : m_file;
    const QString path = m_dialogs.save(this, suggested);
    if (!path.isEmpty())
        SaveAs(path);
}

void PayrollWindow::AskPrintAll() {
    // For "/data/march.v2.csv" the suggestion is "/data/march.v2 printouts.pdf": completeBaseName
    // drops only the last suffix.
    const QString base = m_file.isEmpty() ? QStringLiteral("payroll") : QFileInfo(m_file).completeBaseName();
    const QString dir = m_file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : QFileInfo(m_file).absolutePath();
    const QString path = m_dialogs.pdf(this, QDir(dir).filePath(base + QStringLiteral(" printouts.pdf")));
    if (!path.isEmpty())
        PrintAll(path);
}

} // namespace salvero::payroll

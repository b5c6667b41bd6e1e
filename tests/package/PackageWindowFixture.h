#pragma once

// The salary package windows' test fixture: a real main window over a temporary application folder with
// freshly installed databases and the two templates, the window opened through its menu item and driven
// through its widgets as a clerk types.
#include "package/SalaryPackagePrint.h"
#include "package/SalaryPackageWindow.h"
#include "platform/EntryFields.h"
#include "platform/PrintPanel.h"
#include "platform/ReportPreview.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"
#include "store/StagingStore.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace salvero::test {

struct WindowKind {
    const char* menuItem;
    const char* name;
    const char* caption;
    const char* calculator; // salvero-calc's name for the same calculation
    const char* firstRow;   // numNetMonSalReq's caption
    const char* resultRow;  // numGrossSal's caption
};

inline const WindowKind SalveroAnn{"mnuSalveroAnn",
                            "frmSalveroAnn",
                            "Salvero : Annual Calculation",
                            "salvero-annual",
                            "Net annual salary required",
                            "Gross salary"};
inline const WindowKind SalveroMon{"mnuSalveroMon",
                            "frmSalveroMon",
                            "Salvero : Monthly Calculation",
                            "salvero-monthly",
                            "Net monthly salary required",
                            "Gross salary"};
inline const WindowKind AmbrovelAnn{"mnuAmbrovelAnn",  "frmAmbrovelAnn",       "Ambrovel : Annual Calculation",
                             "ambrovel-annual", "Total package amount", "Net salary(take-home)"};
inline const WindowKind AmbrovelMon{"mnuAmbrovelMon",   "frmAmbrovelMon",       "Ambrovel : Monthly Calculation",
                             "ambrovel-monthly", "Total package amount", "Net salary(take-home)"};

inline void PrintTo(const WindowKind& kind, std::ostream* os) {
    *os << kind.name;
}

class PackageWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallDatabases({"Salvero.rpt", "Ambrovel.rpt"});
        // Every contribution setting 0 unless a test stores others before opening.
        StoreSettings({});
        ShowActiveMainWindow();
    }

    void StoreSettings(const Settings& settings) {
        ASSERT_TRUE(WriteSettings(m_paths.SettingsDatabase(), settings, kAllSettingsFields));
    }

    // Through the menu bar item, as the user opens it.
    void Open(const WindowKind& kind) {
        m_window->findChild<QAction*>(QLatin1String(kind.menuItem))->trigger();
        window = qobject_cast<SalaryPackageWindow*>(m_window->FindWindow(QLatin1String(kind.name)));
        ASSERT_NE(window, nullptr);
    }

    template <typename T> T* Child(const QString& name) const {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    EntryField* Field(const QString& name) const { return Child<EntryField>(name); }
    DecimalField* Decimal(const QString& name) const { return Child<DecimalField>(name); }
    QAbstractButton* Button(const QString& name) const { return Child<QAbstractButton>(name); }
    QString Shown(const QString& name) const { return Field(name)->text(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Types an entry over the field's text; Tab leaves the field, which checks the entry.
    void Type(const QString& name, const QString& text, bool leave = true) {
        TypeOver(Field(name), text, leave);
    }
    void Click(const QString& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // Enter in the age field: Calculate, as a clerk presses it.
    void Enter() {
        Field(QStringLiteral("numAge"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused(), Qt::Key_Return);
    }
    void Alt(char key) { QTest::keyClick(Focused(), static_cast<Qt::Key>(key), Qt::AltModifier); }

    void PrintDirectly(const QString& name = {}) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_dir.filePath(QStringLiteral("printed.pdf")));
        Click(QStringLiteral("cmdPrint"));
        auto* panel = Child<PrintPanel>(QStringLiteral("fraPrint"));
        if (!name.isEmpty())
            QTest::keyClicks(panel->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    }
    ReportRecord Record() const {
        auto read = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(SalPackageTable));
        EXPECT_TRUE(read.Ok());
        return read.Ok() ? read.Value() : ReportRecord{};
    }
    static QVariant Value(const ReportRecord& record, const char* field) {
        const ReportField* found = record.Find(QString::fromLatin1(field));
        EXPECT_NE(found, nullptr) << field;
        return found ? found->value : QVariant();
    }

    SalaryPackageWindow* window = nullptr;
};

} // namespace salvero::test

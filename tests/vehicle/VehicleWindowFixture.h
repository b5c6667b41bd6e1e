#pragma once

// The vehicle windows driven through their widgets, inside a real main window over a temporary
// application folder with a freshly installed staging database and the four vehicle templates.
#include "platform/EntryFields.h"
#include "platform/PrintPanel.h"
#include "platform/ReportPreview.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"
#include "support/BatchRun.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <nlohmann/json.hpp>

#include <string>

namespace salvero::test {

inline QString VehicleFileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The outputs of one salvero-calc line, run in-process as a freshly opened window.
inline nlohmann::json CalcOutputs(const std::string& calculator, const nlohmann::json& inputs) {
    const BatchRun run =
        Batch({}, nlohmann::json{{"calculator", calculator}, {"inputs", inputs}}.dump() + "\n");
    const nlohmann::json line = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_TRUE(line.contains("outputs")) << line.dump();
    return line.value("outputs", nlohmann::json::object());
}

class VehicleWindowTest : public ShellTest {
protected:
    // The window's object name and the menu item that opens it.
    VehicleWindowTest(const char* windowName, const char* menuItem)
        : m_windowName(QLatin1String(windowName)), m_menuItem(QLatin1String(menuItem)) {}

    void SetUp() override {
        ShellTest::SetUp();
        InstallDatabases({"compcar.rpt", "caeprk.rpt", "caepnrk.rpt", "CarComp.rpt"});
        ShowActiveMainWindow();
        Open();
    }

    // Through the menu bar item, as the user opens it (or brings it forward).
    void Open() { OpenMenuItem(m_menuItem); }
    void OpenMenuItem(const QString& menuItem) {
        m_window->findChild<QAction*>(menuItem)->trigger();
        QApplication::processEvents();
        window = m_window->FindWindow(m_windowName);
        ASSERT_NE(window, nullptr);
    }
    void CloseWithOK() {
        Click("cmdOK");
        QApplication::processEvents();
        ASSERT_EQ(m_window->FindWindow(m_windowName), nullptr);
        window = nullptr;
    }

    template <typename T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    EntryField* Field(const char* name) const { return Child<EntryField>(name); }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    QRadioButton* Option(const char* name) const { return Child<QRadioButton>(name); }
    QString Shown(const char* name) const { return Child<QLineEdit>(name)->text(); }
    PrintPanel* Panel() const { return Child<PrintPanel>("fraPrint"); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Types an entry over the field's text, as a clerk does; Tab leaves the field, which checks the entry.
    void Type(const char* name, const QString& text, bool leave = true) {
        TypeOver(Field(name), text, leave);
    }
    void Type(const char* name, double value, bool leave = true) {
        Type(name, QString::number(value, 'f', 0), leave);
    }
    void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton); }
    void Press(Qt::Key key) { QTest::keyClick(Focused(), key); }
    // A message waits until the event that left a field is done.
    static void Settle() { QApplication::processEvents(); }

    // Prints with the panel's "P&rint directly to printer": the program's printer writes a PDF file.
    void PrintToPdf(const QString& name = {}) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_dir.filePath(QStringLiteral("printed.pdf")));
        Click("cmdPrint");
        auto* nameBox = Panel()->findChild<QLineEdit*>(QStringLiteral("Text1"));
        if (!name.isEmpty()) {
            nameBox->setFocus(Qt::TabFocusReason);
            nameBox->selectAll();
            QTest::keyClicks(nameBox, name);
        }
        QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    }

    ReportRecord Record(const char* table) const {
        auto read = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(table));
        EXPECT_TRUE(read.Ok());
        return read.Ok() ? read.Value() : ReportRecord{};
    }
    static QVariant Value(const ReportRecord& record, const char* field) {
        const ReportField* found = record.Find(QString::fromLatin1(field));
        return found ? found->value : QVariant();
    }

    QString m_windowName;
    QString m_menuItem;
    QWidget* window = nullptr;
};

} // namespace salvero::test

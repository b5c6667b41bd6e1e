// The descriptors of the calculator windows agree with the files they name: every template exists and
// prints the staging table the descriptor names, the staging database has that table, the help file has
// the topic, and no two windows share a name, a menu item or a place in Initialise All.
#include "platform/ReportTemplate.h"
#include "shell/CalculatorWindows.h"
#include "store/StagingSchema.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace salvero {
// A failing case names its window.
inline void PrintTo(const CalculatorWindowInfo& info, std::ostream* out) {
    *out << info.windowName.toStdString();
}
} // namespace salvero

namespace salvero::test {
namespace {

QString SourceFile(const QString& name) {
    return qEnvironmentVariable("SALVERO_SOURCE_DIR") + QStringLiteral("/resources/") + name;
}

class DescriptorTest : public ::testing::TestWithParam<CalculatorWindowInfo> {};

TEST_P(DescriptorTest, ItsTemplatesPrintItsStagingTable) {
    const CalculatorWindowInfo& info = GetParam();
    ASSERT_NE(FindStagingTable(info.printout.stagingTable), nullptr) << info.printout.stagingTable.toStdString();
    ASSERT_FALSE(info.printout.templates.isEmpty());
    for (const QString& name : info.printout.templates) {
        ASSERT_TRUE(name.startsWith(QLatin1Char('\\'))) << name.toStdString();
        const ReportTemplateRead read = LoadReportTemplate(SourceFile(name.mid(1)));
        ASSERT_TRUE(read.report) << read.problem.toStdString();
        EXPECT_EQ(read.report->table, info.printout.stagingTable) << name.toStdString();
    }
    EXPECT_TRUE(info.printout.previewTitle.contains(QStringLiteral("To export printout")))
        << info.printout.previewTitle.toStdString();
}

TEST_P(DescriptorTest, ItsHelpTopicIsInTheHelpFile) {
    QFile file(SourceFile(QStringLiteral("Salvero2010.hlp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(GetParam().helpTopic)))
        << GetParam().helpTopic.toStdString();
}

TEST_P(DescriptorTest, ItStandsInAMenuOfTheMenuBar) {
    const CalculatorWindowInfo& info = GetParam();
    bool known = info.menu.isEmpty() || info.menu == QStringLiteral("mnuFile");
    for (const CalculatorMenu& menu : CalculatorMenus())
        known = known || menu.name == info.menu;
    EXPECT_TRUE(known) << info.menu.toStdString();
    EXPECT_FALSE(info.itemCaption.isEmpty());
    EXPECT_TRUE(info.factory);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DescriptorTest, ::testing::ValuesIn(CalculatorWindows()),
                         [](const ::testing::TestParamInfo<CalculatorWindowInfo>& param) {
                             return param.param.windowName.toStdString();
                         });

TEST(DescriptorListTest, NamesMenuItemsAndInitialisePlacesAreEachUsedOnce) {
    std::set<QString> windows, items;
    std::set<int> places;
    for (const CalculatorWindowInfo& info : CalculatorWindows()) {
        EXPECT_TRUE(windows.insert(info.windowName).second) << info.windowName.toStdString();
        EXPECT_TRUE(items.insert(info.menuItem).second) << info.menuItem.toStdString();
        EXPECT_TRUE(places.insert(info.initialiseAt).second) << info.windowName.toStdString();
    }
    EXPECT_EQ(InitialiseAllOrder().size(), static_cast<qsizetype>(CalculatorWindows().size()));
}

} // namespace
} // namespace salvero::test

#include "package/SalaryPackageWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "kit/SettingsPanel.h"
#include "kit/YearRows.h"
#include "package/RAExplainedPanel.h"
#include "package/SalaryPackagePrint.h"
#include "platform/BusyCursor.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "taxrules/TaxRules.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace salvero {
namespace {

constexpr int OtherDetailLength = 50;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WindowName(PackageWindow kind, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    if (kind == PackageWindow::Salvero)
        return annual ? QStringLiteral("frmSalveroAnn") : QStringLiteral("frmSalveroMon");
    return annual ? QStringLiteral("frmAmbrovelAnn") : QStringLiteral("frmAmbrovelMon");
}

const char* FirstRowCaption(PackageWindow kind, PackagePeriod period) {
    if (kind == PackageWindow::Ambrovel)
        return "Total package amount";
    return period == PackagePeriod::Annual ? "Net annual salary required" : "Net monthly salary required";
}

// The "Setup" panel's rows, top to bottom.
std::vector<SettingRow> SetupRows() {
    return {
        {SettingsField::PensionCont, "Employee &pension contribution", "numPenContPerc", Unit::None, "%",
         limits::PackagePercent},
        {SettingsField::EmployerPenCont, "Employer's pe&nsion contribution", "numPenPercentage", Unit::None,
         "%", limits::PackagePercent},
        {SettingsField::EmployeeUIF, "Employ&ee UIF portion", "numEmpEUIF", Unit::None, "%",
         limits::PackagePercent},
        {SettingsField::EmployerUIF, "Employe&r UIF portion", "numEmpRUIF", Unit::None, "%",
         limits::PackagePercent},
        {SettingsField::UIFLimit, "UIF monthly &limit", "numUIFLimit", Unit::Rand, nullptr,
         limits::PackageUIFLimit},
        {SettingsField::SkillLevy, "&Skills levy", "numSkillPercent", Unit::None, "%", limits::PackagePercent},
        {SettingsField::ProvCont, "Employee pro&vident contribution", "numProvContPerc", Unit::None, "%",
         limits::PackagePercent},
        {SettingsField::EmployerProvCont, "Employer's provi&dent contribution", "numCCProvContPerc",
         Unit::None, "%", limits::PackagePercent},
    };
}

void CopySettings(const Settings& from, PackageInput& to) {
    to.PensionCont = from.PensionCont;
    to.EmployerPenCont = from.EmployerPenCont;
    to.EmployeeUIF = from.EmployeeUIF;
    to.EmployerUIF = from.EmployerUIF;
    to.SkillLevy = from.SkillLevy;
    to.ProvCont = from.ProvCont;
    to.EmployerProvCont = from.EmployerProvCont;
    to.UIFLimit = from.UIFLimit;
}

// What stands beside a count of the people on the medical scheme: the year's cap or credit a month, in the
// interface's language.
QString MembersCaption(const TaxYearFacts& year, bool first) {
    return TrFilled(PackageHasMedicalCredit(year) ? "(R%1pm credit each)" : "(R%1pm each)",
                    QString::fromStdString(MedicalMembersText(year, first)));
}

constexpr const char* PrincipalMembersCaption = "Principal member & first beneficiary";
constexpr const char* AdditionalBeneficiariesCaption = "Number of additional beneficiaries ";

QString Indexed(const char* name, std::size_t i) {
    return QLatin1String(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

} // namespace

SalaryPackageWindow::SalaryPackageWindow(const WindowServices& services, PackageWindow kind,
                                         PackagePeriod period, QWidget* parent)
    : CalculatorWindow(services, parent), m_kind(kind), m_period(period) {
    setObjectName(WindowName(kind, period));
    BuildRows();
    BuildPanels();

    // Opening: the eight settings from the store (a store that cannot be read is told, and the window
    // goes on with the values shown); every entry and result 0, the directive "No". Nothing is calculated.
    m_setup->Load(Store().SettingsDatabasePath, Presenter());
    CopySettings(m_setup->InUse(), m_input);
    ShowYearRows();
    ShowResults();
    ConnectCopies();

    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_calculate, &QPushButton::clicked, this, &SalaryPackageWindow::Calculate);
    connect(m_settings, &QPushButton::clicked, this, &SalaryPackageWindow::ShowSettingsPanel);
    connect(m_raExplained, &QPushButton::clicked, this, &SalaryPackageWindow::ShowRAExplained);
    PrintPanelOptions options;
    options.nameLabel = QStringLiteral("Taxpayer's &name :(max50Chrs.");
    options.limitInCaption = true;
    EnablePrinting(m_print, options, QStringLiteral("rptMainPrint"),
                   Buttons({m_ok, m_calculate, m_settings, m_raExplained}));
}

SalaryPackageWindow::~SalaryPackageWindow() = default;

// A field of the "Cost to company" column: an entry of its own, or a figure the window writes.
DecimalField* SalaryPackageWindow::CostField(const char* name, bool input) {
    auto* field = new DecimalField(this);
    field->setObjectName(QLatin1String(name));
    field->SetDecimals(2);
    field->SetRange(limits::PackageAmount.Minimum, limits::PackageAmount.Maximum);
    field->SetQuantity(Quantity::Rand);
    field->SetResultDisplay(!input);
    field->setFixedWidth(m_first->minimumWidth());
    return field;
}

void SalaryPackageWindow::BuildRows() {
    using P = PackageInput;
    const bool ambrovel = m_kind == PackageWindow::Ambrovel;
    FormBuilder form(*this);
    m_rows = new RowTable(form);
    form.NameColumn(0, "cost to company");
    const FieldLimit amount = limits::PackageAmount;
    m_rows->Add(WholeRow("Taxpayer's age", "numAge", limits::Age, &P::Age), m_input);
    m_first = m_rows->Add<DecimalField>(AmountRow(FirstRowCaption(m_kind, m_period), "numNetMonSalReq",
                                                  amount, ambrovel ? &P::Package : &P::NetReq, Unit::Rand),
                                        m_input);
    if (ambrovel) {
        m_ccFirst = CostField("numCCNetMonSalReq", false);
        form.Beside(m_ccFirst, 0, Unit::Rand);
    }
    m_rows->Add(AmountRow("Company car value", "numCompCar", amount, &P::CompCar, Unit::Rand), m_input);
    m_ccCompCar = CostField("numCCCompCar", true);
    form.Beside(m_ccCompCar, 0, Unit::Rand);
    m_rows->Bind(m_ccCompCar, m_input.CompCarCC);
    m_travAll = m_rows->Add<DecimalField>(
        AmountRow("Travel allowance", "numTravAll", amount, &P::TravAll, Unit::Rand), m_input);
    m_ccTravAll = CostField("numCCTravAll", false);
    form.Beside(m_ccTravAll, 0, Unit::Rand);
    m_rows->Add(AmountRow("Medical aid contributions", "numMedAidCont", amount, &P::MedAidCont, Unit::Rand),
                m_input);
    m_ccMedAid = CostField("numCCMedAidCont", true);
    form.Beside(m_ccMedAid, 0, Unit::Rand);
    m_rows->Bind(m_ccMedAid, m_input.MedAidContCC);
    // Each count with the year's cap or credit a month beside it (ShowYearRows puts it into the language).
    const std::string memberCap = MedicalMembersText(Year(), true);
    const std::string beneficiaryCap = MedicalMembersText(Year(), false);
    const Row<P> members[] = {
        WholeRow(PrincipalMembersCaption, "numPMems", limits::PrincipalMembersField, &P::PMems, Unit::None,
                 memberCap.c_str()),
        WholeRow(AdditionalBeneficiariesCaption, "numAddBens", limits::AdditionalBeneficiaries, &P::AddBens,
                 Unit::None, beneficiaryCap.c_str()),
    };
    m_rows->AddRows(members, m_input);
    m_pMems = m_rows->Get<WholeNumberField>("numPMems");
    m_oTaxFB = m_rows->Add<DecimalField>(
        AmountRow("Other taxable f/benefits", "numOTaxFB", amount, &P::OtherTaxFB, Unit::Rand), m_input);
    m_ccOTaxFB = CostField("numCCOTaxFB", false);
    form.Beside(m_ccOTaxFB, 0, Unit::Rand);
    m_penDeduct = form.Result("Pension deducted", "numPenDeduct", Unit::Rand);
    m_ccPenDeduct = CostField("numCCPenDeduct", false);
    form.Beside(m_ccPenDeduct, 0, Unit::Rand);
    m_provFund = form.Result("Provident fund", "numProvFund", Unit::Rand);
    m_ccProvFund = CostField("numCCProvFund", false);
    form.Beside(m_ccProvFund, 0, Unit::Rand);
    // From 2016/17 the employer's two contributions are the employee's income too.
    m_fundBenefit = form.Result("Fringe benefit (employer's funds)", "numFundBenefit", Unit::Rand);
    m_fundBenefit->setToolTip(Tr("The employer's pension and provident contributions, taken into the "
                                 "employee's income as a fringe benefit"));
    // The directive's answer beside the caption, the amount in the column of amounts below it. The answer
    // is held as "y" or "n".
    m_rows->Add(RowSpec{.kind = RowKind::Options,
                        .caption = "R/A ded. (directive?)",
                        .name = "Option3(0)",
                        .first = {"Option3(0)", "&No"},
                        .second = {"Option3(1)", "&Yes"},
                        .captionName = "lblRADeduct"},
                Binding([this] { return m_input.Directive == "y" ? 1.0 : 0.0; },
                        [this](double index) { m_input.Directive = index == 1.0 ? "y" : "n"; }));
    m_raDeduct =
        m_rows->Add<DecimalField>(AmountRow("", "numRADeduct", amount, &P::RAEntered, Unit::Rand), m_input);
    form.SpeakAs("R/A deduction");
    m_medDeduct = m_rows->Add<DecimalField>(
        AmountRow("Medical deductions", "numMedDeduct", amount, &P::MedDeduct, Unit::Rand), m_input);
    if (m_period == PackagePeriod::Monthly) {
        m_payDate = AddPayDateRow(*m_rows, Year(), m_input.PayDate);
        m_rows->Show(m_payDate);
    }
    m_uif = form.Result("UIF contribution", "numUIFCont", Unit::Rand);
    m_ccUif = CostField("numCCUIFCont", false);
    form.Beside(m_ccUif, 0, Unit::Rand);
    // The ceiling of the period: the month's on the pay date, or the twelve months' together.
    m_uifCeiling = form.Result(m_period == PackagePeriod::Monthly ? "UIF monthly ceiling used"
                                                                  : "UIF ceiling used for the year",
                               "numUIFCeiling", Unit::Rand);
    // A caption only in the main column; the levy is the employer's.
    form.Note("Skills levy", "lblSkillLevy");
    m_ccSkillLev = CostField("numCCSkillLev", false);
    form.Beside(m_ccSkillLev, 0, Unit::Rand);
    m_tax = form.Result("Tax deduction", "numTaxDeduct", Unit::Rand);
    m_medCredit = form.Result("Medical scheme fees tax credit", "numMedCredit", Unit::Rand);
    m_medCredit->setToolTip(
        Tr("The credit of the people on the medical scheme, already taken off the tax deduction"));
    QLabel* heading = form.Note("Other Expenses :", "lblOtherExpenses");
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    // Each other expense: its amount (which keeps the total of the four), its description typed in the
    // caption column and its cost to company beside it.
    for (std::size_t i = 0; i < 4; ++i) {
        const QByteArray amountName = Indexed("numOtherDet", i).toLatin1();
        m_otherAmount[i] =
            m_rows->Add<DecimalField>(RowSpec{.kind = RowKind::Amount,
                                              .caption = "",
                                              .name = amountName.constData(),
                                              .limit = amount,
                                              .unit = Unit::Rand},
                                      Binding([this, i] { return m_input.OtherExp[i]; },
                                              [this, i](double v) { m_input.SetOtherExp(i, v); }));
        m_otherText[i] = new TextField(this);
        m_otherText[i]->setObjectName(Indexed("txtOtherDet", i));
        m_otherText[i]->SetMaxLength(OtherDetailLength);
        form.InCaptionColumn(m_otherText[i]);
        m_rows->Bind(m_otherText[i], m_otherDetail[i]);
        const QByteArray spoken = Tr("Other expense %1").arg(i + 1).toUtf8();
        form.SpeakAs(spoken.constData());
        m_otherCC[i] = CostField(Indexed("numOtherDetCC", i).toLatin1().constData(), true);
        form.Beside(m_otherCC[i], 0, Unit::Rand);
        m_rows->Bind(m_otherCC[i], m_otherCostToCompany[i]);
    }
    m_grossSal = form.Result(m_kind == PackageWindow::Salvero ? "Gross salary" : "Net salary(take-home)",
                             "numGrossSal", Unit::Rand);
    m_totCostComp = form.Result("Total cost to company R", "numTotCostComp");

    // The once-off part: on the line of the total, after it, and on the line below.
    QGridLayout* grid = form.Grid();
    int totalRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(m_totCostComp), &totalRow, &column, &rowSpan, &columnSpan);
    m_onceOffPart = new QWidget(this);
    m_onceOffPart->setObjectName(QStringLiteral("fraOnceOff"));
    auto* onceOffLine = new QHBoxLayout(m_onceOffPart);
    onceOffLine->setContentsMargins(0, 0, 0, 0);
    auto* onceOffText = new QLabel(QStringLiteral("(plus a \"once-off\" cost of R"), m_onceOffPart);
    onceOffText->setObjectName(QStringLiteral("lblOnceOff"));
    m_onceOff = new DecimalField(m_onceOffPart);
    m_onceOff->setObjectName(QStringLiteral("numOnceOff"));
    m_onceOff->SetResultDisplay(true);
    m_onceOff->setAccessibleName(SpokenName(Tr("Once-off cost of the company car"), {}, Unit::Rand));
    AddResultFields({m_ccPenDeduct, m_ccProvFund, m_ccUif, m_ccSkillLev});
    m_onceOff->setFixedWidth(m_first->minimumWidth());
    onceOffLine->addWidget(onceOffText);
    onceOffLine->addWidget(m_onceOff);
    onceOffLine->addStretch();
    grid->addWidget(m_onceOffPart, totalRow, column + 1, 1, -1);
    m_onceOffNote = new QLabel(
        QStringLiteral("for the company car and this does not include fuel, maintenance etc)."), this);
    m_onceOffNote->setObjectName(QStringLiteral("lblOnceOffNote"));
    grid->addWidget(m_onceOffNote, totalRow + 1, 0, 1, -1, Qt::AlignRight);
    // The window is made wide enough for the once-off part while it is hidden, so that showing it never
    // squeezes the caption column.
    for (QWidget* part : {static_cast<QWidget*>(m_onceOffPart), static_cast<QWidget*>(m_onceOffNote)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
        part->hide();
    }

    // The "Cost to company" frame around its column, from the first row to the last other expense.
    int ccRow = 0, ccColumn = 0, lastRow = 0;
    grid->getItemPosition(grid->indexOf(m_ccCompCar), &ccRow, &ccColumn, &rowSpan, &columnSpan);
    grid->getItemPosition(grid->indexOf(m_otherCC[3]), &lastRow, &column, &rowSpan, &columnSpan);
    m_costFrame = new QGroupBox(QStringLiteral("Cost to company"), this);
    m_costFrame->setObjectName(QStringLiteral("fraCostToCompany"));
    grid->addWidget(m_costFrame, 0, ccColumn - 1, lastRow + 1, 3);
    grid->setColumnMinimumWidth(ccColumn + 1, 6);
    m_costFrame->lower();

    const auto buttons = form.Buttons({{"cmdOK", "&OK"},
                                       {"cmdCalculate", "&Calculate"},
                                       {"cmdSettings", "&Settings"},
                                       {"cmdRAExplained", "&R/A Explained"},
                                       {"cmdPrint", "&Print"}});
    m_ok = buttons[0];
    m_calculate = buttons[1];
    m_settings = buttons[2];
    m_raExplained = buttons[3];
    m_print = buttons[4];
    m_calculate->setDefault(true);
    // Entries and results in one width, so that the amounts of a column end in one line: room for the
    // largest result (a gross salary of some 200 million with its cents).
    const int amountWidth = fontMetrics().horizontalAdvance(QString(13, QLatin1Char('0'))) + 16;
    for (DecimalField* field : findChildren<DecimalField*>())
        field->setFixedWidth(amountWidth);
    Finish(form);
}

void SalaryPackageWindow::BuildPanels() {
    m_setup = new SettingsPanel(this, SetupRows());
    // The panel's fields are not the window's settings: those change only when O&K has stored them.
    connect(m_setup, &SettingsPanel::okClicked, this, &SalaryPackageWindow::OnSettingsOk);
    connect(m_setup, &SettingsPanel::dismissed, this, [this] { HidePanel(m_setup); });
    m_raPanel = new RAExplainedPanel(this, Year());
    connect(m_raPanel, &RAExplainedPanel::okClicked, this, [this] { HidePanel(m_raPanel); });
}

// The copies into the cost-to-company column follow their fields.
void SalaryPackageWindow::ConnectCopies() {
    if (m_ccFirst)
        connect(m_first, &DecimalField::valueChanged, m_ccFirst, &DecimalField::SetValue);
    connect(m_travAll, &DecimalField::valueChanged, m_ccTravAll, &DecimalField::SetValue);
    connect(m_oTaxFB, &DecimalField::valueChanged, m_ccOTaxFB, &DecimalField::SetValue);
    for (std::size_t i = 0; i < 4; ++i)
        connect(m_otherAmount[i], &DecimalField::valueChanged, m_otherCC[i], &DecimalField::SetValue);
}

// Calculate: the nine steps of the package windows.
bool SalaryPackageWindow::OnCalculate() {
    if (const auto refusal = PackageYearRefusal(Year())) {
        Presenter().Show(
            this,
            {TrRefusal(QString::fromStdString(*refusal)), {}, MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    std::optional<Message> stopped;
    {
        const BusyCursor busy;
        if (m_input.PMems > 2.0) {
            Presenter().Show(this,
                             {Text(PrincipalMembersMessage), {}, MessageIcon::None, MessageButtons::Ok});
            m_pMems->SetValue(2);
            m_input.PMems = 2.0;
        }
        m_calculated = CalculatePackage(Year(), m_kind, m_period, m_input, m_result);
        const std::string_view why = PackageStopMessage(m_calculated.Stop);
        if (!why.empty()) {
            // The search's own limit is this program's message, not one of the calculation's.
            const MessageIcon icon = m_calculated.Stop == PackageStop::NoSalaryReachesNet
                                         ? MessageIcon::Warning
                                         : MessageIcon::None;
            stopped = Message{Text(why), {}, icon, MessageButtons::Ok};
        }
    }
    if (stopped)
        Presenter().Show(this, *stopped);
    // The entries the calculation sets (the allowed R/A, the medical deductions cleared below the secondary rebate's age, the
    // once-off part hidden on a stop) and its figures; a stop's figures are not these entries' and the
    // kit empties them.
    ShowResults();
    if (!m_result.NoResult)
        return true;
    if (m_calculated.Stop == PackageStop::NothingToCalculate)
        NoResult(Tr("Enter the %1 (more than 0).").arg(Tr(FirstRowCaption(m_kind, m_period)).toLower()));
    return false;
}

void SalaryPackageWindow::ShowResults() {
    const PackageResult& r = m_result;
    m_penDeduct->SetValue(r.PenDeduct);
    m_ccPenDeduct->SetValue(r.PenDeductCC);
    m_provFund->SetValue(r.ProvDeduct);
    m_ccProvFund->SetValue(r.ProvDeductCC);
    // The R/A field: the allowed deduction, which the next Calculate starts from; without a result the
    // amount it held. The medical deductions as the calculation left them (cleared below the secondary rebate's age).
    m_raDeduct->SetValue(m_calculated.RADeduct);
    m_medDeduct->SetValue(m_calculated.MedDeduct);
    m_uif->SetValue(r.UIFCont);
    m_ccUif->SetValue(r.UIFContCC);
    m_ccSkillLev->SetValue(r.SkillLevAmt);
    m_tax->SetValue(r.TaxDeduct);
    m_medCredit->SetValue(r.MedCredit);
    m_fundBenefit->SetValue(r.FundBenefit);
    m_uifCeiling->SetValue(PackageUIFCeiling(Year(), m_input, m_period));
    m_grossSal->SetValue(m_calculated.GrossSal);
    m_onceOff->SetValue(m_calculated.OnceOff);
    m_onceOffPart->setVisible(m_calculated.OnceOff > 0.0);
    m_onceOffNote->setVisible(m_calculated.OnceOff > 0.0);
    m_totCostComp->SetValue(m_calculated.TotCostComp);
}

void SalaryPackageWindow::ShowYearRows() {
    const TaxYearFacts& year = Year();
    const bool byDate = !UsesSetupUIFLimit(year);
    ShowRow(this, m_medCredit, PackageHasMedicalCredit(year));
    ShowRow(this, m_fundBenefit, year.Retirement == RetirementRule::CombinedFromTotal);
    ShowRow(this, m_uifCeiling, byDate);
    ShowRow(this, m_payDate, byDate);
    FollowUIFCeilings(*m_setup, year);
    const std::pair<const char*, bool> counts[] = {{"numPMems", true}, {"numAddBens", false}};
    for (const auto& [name, first] : counts) {
        auto* field = m_rows->Get<WholeNumberField>(name);
        const QString caption = MembersCaption(year, first);
        if (auto* beside = findChild<QLabel*>(QStringLiteral("lblSuffix") + QLatin1String(name)))
            beside->setText(caption);
        field->setAccessibleName(
            SpokenName(Tr(first ? PrincipalMembersCaption : AdditionalBeneficiariesCaption), {}, Unit::None, caption));
    }
    // Where the credit applies at every age the medical amount is deducted at none.
    const bool medicalDeducted = MedicalAmountDeducted(year, year.SecondaryRebateAge);
    m_medDeduct->setEnabled(medicalDeducted);
    m_medDeduct->setToolTip(medicalDeducted
                                ? QString()
                                : Tr("Not used in the tax year %1: the medical scheme fees tax credit applies "
                                     "at every age")
                                      .arg(QString::fromUtf8(year.Label)));
}

void SalaryPackageWindow::OnYearChanged() {
    if (m_payDate) {
        MovePayDate(*m_payDate, m_input.PayDate, Year());
        m_rows->Show(m_payDate);
    }
    m_raPanel->SetYear(Year());
    ShowYearRows();
}

bool SalaryPackageWindow::PrepareToPrint() {
    // The print panel comes to the front alone: an open explanation is closed, its figures being old now.
    if (m_raPanel->isVisible())
        HidePanel(m_raPanel);
    return Calculate();
}

PrintJob SalaryPackageWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    SalPackageSheet sheet;
    sheet.Window = m_kind;
    sheet.Period = m_period;
    sheet.Input = m_input;
    sheet.Result = m_result;
    sheet.Calculated = m_calculated;
    sheet.PackageCC = m_ccFirst ? m_ccFirst->Value() : 0.0;
    sheet.TravAllCC = m_ccTravAll->Value();
    sheet.OtherTaxFBCC = m_ccOTaxFB->Value();
    for (std::size_t i = 0; i < 4; ++i) {
        sheet.OtherExpCC[i] = m_otherCostToCompany[i];
        sheet.OtherExpText[i] = QString::fromStdString(m_otherDetail[i]);
    }
    sheet.TaxpayerName = employeeName;
    const SalPackagePrintout& printout = SalPackagePrintoutFor(m_kind, m_period);
    return {QLatin1String(SalPackageTable), SalPackageRecord(Year(), sheet), QLatin1String(printout.Template),
            QLatin1String(printout.PreviewTitle), SalPackageYearLines(Year(), sheet)};
}

// ---- panels ----

std::vector<QWidget*> SalaryPackageWindow::Buttons(std::initializer_list<CommandButton*> buttons) const {
    return {buttons.begin(), buttons.end()};
}

void SalaryPackageWindow::PlaceOverWindow(QWidget* panel) {
    panel->adjustSize();
    const QSize size = panel->sizeHint().expandedTo(panel->minimumSizeHint()).boundedTo(this->size());
    panel->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, std::max(4, (height() - size.height()) / 3)), size));
}

void SalaryPackageWindow::ShowSettingsPanel() {
    if (m_raPanel->isVisible())
        HidePanel(m_raPanel);
    // The settings as stored now, which may have changed since the window opened.
    m_setup->Refresh(Store().SettingsDatabasePath, Presenter());
    PlaceOverWindow(m_setup);
    ShowPanel(m_setup, Buttons({m_ok, m_raExplained, m_calculate, m_settings, m_print}));
    m_setup->Lines().front().front()->setFocus(Qt::TabFocusReason);
}

// O&K: the settings the clerk changed stored and the others read afresh, the panel hidden, then Calculate
// with them. A store that cannot be written is told and the panel stays with what was typed; the window
// goes on with the settings it had.
void SalaryPackageWindow::OnSettingsOk() {
    if (!m_setup->Save(Store().SettingsDatabasePath, Presenter()))
        return;
    CopySettings(m_setup->InUse(), m_input);
    HidePanel(m_setup);
    QApplication::processEvents();
    Calculate();
}

void SalaryPackageWindow::ShowRAExplained() {
    // After a stop the last figures belong to other entries: the lines show 0, as before a calculation.
    m_raPanel->ShowFigures(HasResults() ? m_result : PackageResult{}, m_period);
    PlaceOverWindow(m_raPanel);
    ShowPanel(m_raPanel);
    m_raPanel->OkButton()->setFocus(Qt::TabFocusReason);
}

// The years whose package rules the window knows.
std::optional<QString> SalaryPackageWindow::YearRefusal(const TaxYearFacts& year) const {
    if (const auto refusal = PackageYearRefusal(year))
        return TrRefusal(QString::fromStdString(*refusal));
    return std::nullopt;
}

} // namespace salvero

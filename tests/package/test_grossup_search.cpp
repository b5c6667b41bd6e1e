#include "GrossUpSupport.h"

#include "package/GrossUpSearch.h"
#include "package/SalaryPackage.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYear2011.h"
#include "taxrules/TaxYear2013.h"
#include "taxrules/TaxYear2014.h"
#include "taxrules/TaxYear2015.h"
#include "taxrules/TaxYear2017.h"
#include "taxrules/TaxYear2022.h"
#include "taxrules/TaxYear2026.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>

// The fast gross-up search against its definition, the literal loop over salaries 1, 2, 3, …: the same
// stop, the same salary and bit-for-bit the same figures, on targeted and on seeded random inputs. The
// required nets are kept small enough (and a salary limit is passed to both) for the literal loop to stay
// cheap; the search is the same at any scale.
namespace salvero {
namespace {

using grossup::Evaluate;
using test::Ordinary;
using test::SameAsLiteral;
using test::SameBits;
using test::SetupOf;

// The first salary in [1, limit] where a property that, once true, stays true holds (limit + 1: never).
double FirstWhere(const std::function<bool(const grossup::Trial&)>& holds, const grossup::Setup& setup,
                  double limit) {
    double lo = 1.0, hi = limit + 1.0;
    while (lo < hi) {
        const double mid = std::floor((lo + hi) / 2.0);
        if (holds(Evaluate(setup, mid)))
            hi = mid;
        else
            lo = mid + 1.0;
    }
    return lo;
}

// Required nets that tie with the take-home pay of salary t and the one before it: the pay itself, one
// unit in the last place either side of it, and a fraction of a cent either side.
std::vector<double> NetsAround(const grossup::Setup& setup, double t) {
    std::vector<double> nets;
    for (double s = std::max(1.0, t - 1.0); s <= t; s += 1.0) {
        const double net = Evaluate(setup, s).Net;
        for (double n :
             {net, std::nextafter(net, -1e300), std::nextafter(net, 1e300), net - 0.004, net + 0.004})
            if (n != 0.0)
                nets.push_back(n);
    }
    return nets;
}

// --- One trial salary, to the last binary digit ----------------------------------------------------

// Every figure of one trial, worked out independently in the order the rules write it. Both searches
// read these figures, so a reordered operation here (T × (p ÷ 100) for T × p ÷ 100, 15% as ÷ 100, the
// monthly limit A as 3500 ÷ 12 − pension, a sum taken in another order) would move the salary found and
// every result by a unit in the last place; the rows are chosen so that each such change shows.
struct TrialCase {
    const char* name;
    PackagePeriod period;
    std::function<void(PackageInput&)> fill;
    double salary;
    double pen, prov, nonRetBase, limitA, limitC, ra, uifBase, annualTaxable, tax, uif, skills, net;
};

class TrialFigures : public ::testing::TestWithParam<TrialCase> {};

TEST_P(TrialFigures, AreTheDoublesTheRulesOrderGives) {
    const TrialCase& c = GetParam();
    PackageInput in;
    c.fill(in);
    const grossup::Trial t = Evaluate(SetupOf(in, c.period), c.salary);
    EXPECT_EQ(t.PenDeduct, c.pen);
    EXPECT_EQ(t.ProvDeduct, c.prov);
    EXPECT_EQ(t.NonRetBase, c.nonRetBase);
    EXPECT_EQ(t.RA.LimitA, c.limitA);
    EXPECT_EQ(t.RA.LimitC, c.limitC);
    EXPECT_EQ(t.RA.RADeduct, c.ra);
    EXPECT_EQ(t.UIFBase, c.uifBase);
    EXPECT_EQ(t.AnnualTaxable, c.annualTaxable);
    EXPECT_EQ(t.TaxDeduct, c.tax);
    EXPECT_EQ(t.UIFCont, c.uif);
    EXPECT_EQ(t.SkillLevAmt, c.skills);
    EXPECT_EQ(t.Net, c.net);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrialFigures,
    ::testing::Values(
        // Car benefit × 0.025 × 12, pension and provident at odd percentages, directive "y".
        TrialCase{"AnnualEverything", PackagePeriod::Annual,
                  [](PackageInput& in) {
                      in.Age = 40;
                      in.CompCar = 116101.16;
                      in.TravAll = 7448.65;
                      in.MedAidCont = 11771.52;
                      in.MedAidContCC = 9306.22;
                      in.PMems = 1;
                      in.AddBens = 1;
                      in.OtherTaxFB = 610.81;
                      in.SetOtherExp(0, 3502.12);
                      in.RAEntered = 5661.08;
                      in.Directive = "y";
                      in.MedDeduct = 2658.81; // cleared below 65
                      in.PensionCont = 4.835;
                      in.ProvCont = 7.929;
                      in.EmployeeUIF = 1;
                      in.UIFLimit = 12478;
                      in.SkillLevy = 1;
                  },
                  259713, 12557.12355, 20592.643770000002, 46391.92800000001, -9057.12355, 6958.789200000001,
                  5661.08, 314896.988, 296678.78445, 59841.57455749999, 1497.36, 2966.7878445000006,
                  172672.94812250006},
        // Monthly limit A (3500 − 12 × pension) ÷ 12 and limit C governing; medical deductions at 65.
        TrialCase{"MonthlyAge65LimitC", PackagePeriod::Monthly,
                  [](PackageInput& in) {
                      in.Age = 65;
                      in.CompCar = 378774.14;
                      in.TravAll = 1142.59;
                      in.MedAidCont = 950.36;
                      in.MedAidContCC = 1788.32;
                      in.PMems = 2;
                      in.OtherTaxFB = 653.26;
                      in.SetOtherExp(0, 102.78);
                      in.RAEntered = 971.56;
                      in.MedDeduct = 43.43;
                      in.PensionCont = 9.89;
                      in.ProvCont = 1.259;
                      in.EmployeeUIF = 1.25;
                      in.UIFLimit = 12478;
                      in.SkillLevy = 1;
                  },
                  15115, 1494.8735000000001, 190.29785, 11906.303500000002, -1203.2068333333336,
                  1785.9455250000003, 971.56, 26025.9475, 282193.0079999999, 4146.825199999998, 155.975,
                  235.59514, 10226.188450000001},
        // Without fund percentages the salary joins the non-retirement base last; travel at 0.6.
        TrialCase{"MonthlyWithoutFunds", PackagePeriod::Monthly,
                  [](PackageInput& in) {
                      in.Age = 65;
                      in.CompCar = 172769.39;
                      in.TravAll = 2542.47;
                      in.MedAidCont = 605.05;
                      in.MedAidContCC = 194.82;
                      in.PMems = 2;
                      in.OtherTaxFB = 755.03;
                      in.SetOtherExp(0, 77.66);
                      in.RAEntered = 410.56;
                      in.Directive = "y";
                      in.MedDeduct = 119.27;
                      in.EmployeeUIF = 1;
                      in.UIFLimit = 12478;
                      in.SkillLevy = 1;
                  },
                  30236, 0, 0, 37930.39475, 291.6666666666667, 5689.559212499999, 410.56, 36913.40675,
                  436602.9210000001, 8684.42583166667, 124.78, 365.02846750000003, 23849.99416833333}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Targeted: each place where the take-home pay changes its slope --------------------------------

struct Config {
    const char* name;
    PackagePeriod period;
    std::function<void(PackageInput&)> fill;
};

class GrossUpTies : public ::testing::TestWithParam<Config> {};

// At every bracket edge of the annual taxable income (the income where the tax reaches the rebate too),
// at the UIF ceiling and where the R/A limits change places, required nets that tie with the take-home
// pay of the salaries there must give the literal loop's answer.
TEST_P(GrossUpTies, AtEverySlopeChangeTheFirstSalaryIsTheLiterals) {
    const Config& c = GetParam();
    PackageInput in;
    c.fill(in);
    const double limit = c.period == PackagePeriod::Annual ? 560000.0 : 48000.0;
    in.NetReq = 1.0; // any non-zero amount: the setup does not depend on it
    const grossup::Setup setup = SetupOf(in, c.period);
    const auto scale = TaxYear2010.Scale;
    const double zeroTax = setup.Rebate / (scale.front().RatePct / 100.0);
    std::vector<std::function<bool(const grossup::Trial&)>> events;
    events.push_back([zeroTax](const grossup::Trial& t) { return t.AnnualTaxable > zeroTax; });
    for (const TaxBracket& b : scale.first(scale.size() - 1))
        events.push_back([bound = b.Upper](const grossup::Trial& t) { return t.AnnualTaxable > bound; });
    events.push_back([&](const grossup::Trial& t) { return t.UIFBase > setup.UIFCeiling; });
    const double limitB = TaxYear2010.RALimitB;
    events.push_back([limitB](const grossup::Trial& t) {
        return t.RA.LimitC > (t.RA.LimitA > limitB / 12 ? t.RA.LimitA : limitB / 12);
    });
    events.push_back([limitB](const grossup::Trial& t) { return t.RA.LimitC > limitB; });
    events.push_back([&](const grossup::Trial& t) { return t.RA.LimitC >= setup.RAEntered; });
    events.push_back([limitB](const grossup::Trial& t) { return t.RA.LimitA < limitB / 12; });
    events.push_back([limitB](const grossup::Trial& t) { return t.RA.LimitA < limitB; });
    int checked = 0;
    for (const auto& event : events) {
        const double t = FirstWhere(event, setup, limit);
        if (t > limit)
            continue;
        for (double net : NetsAround(setup, t)) {
            in.NetReq = net;
            EXPECT_TRUE(SameAsLiteral(in, c.period, limit));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, GrossUpTies,
    ::testing::Values(
        Config{"AnnualNothingEntered", PackagePeriod::Annual, [](auto& in) { in.Age = 40; }},
        Config{"MonthlyNothingEntered", PackagePeriod::Monthly, [](auto& in) { in.Age = 40; }},
        Config{"AnnualOrdinary", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 7.5;
                   in.EmployerPenCont = 10;
               }},
        Config{"MonthlyOrdinary", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 7.5;
                   in.ProvCont = 5;
                   in.TravAll = 1500;
                   in.MedAidContCC = 1800;
                   in.PMems = 2;
               }},
        Config{"Age64", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.Age = 64;
                   in.MedDeduct = 5000;
                   in.MedAidCont = 12000;
               }},
        Config{"Age65", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.Age = 65;
                   in.MedDeduct = 5000;
                   in.MedAidCont = 12000;
               }},
        Config{"MonthlyAge65", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.Age = 65;
                   in.MedDeduct = 400;
               }},
        // Without fund percentages limit C grows with the salary and passes B and then the entry.
        Config{"AnnualRAWithoutFunds", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.RAEntered = 6000;
               }},
        Config{"MonthlyRAWithoutFunds", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.RAEntered = 700;
               }},
        // With a pension limit A falls below B as the salary grows.
        Config{"AnnualRALimitAFalls", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 7.5;
                   in.RAEntered = 4000;
                   in.OtherTaxFB = 8000;
               }},
        Config{"DirectiveYes", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 7.5;
                   in.RAEntered = 2500;
                   in.Directive = "y";
               }},
        // UIF of 80%: the take-home pay falls with each rand until the ceiling, then rises again.
        Config{"HeavyUIFBelowCeiling", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.EmployeeUIF = 80;
                   in.UIFLimit = 3000;
               }},
        Config{"AnnualHeavyUIF", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.EmployeeUIF = 65;
                   in.UIFLimit = 4000;
                   in.CompCar = 100000;
               }},
        // High pension and provident: the pay rises by a few cents a rand, then falls in the top brackets.
        Config{"HighPensionAndProvident", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 55;
                   in.ProvCont = 30;
               }},
        Config{"ProvidentLevelInTopBracket", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.UIFLimit = 0;
                   in.ProvCont = 60; // 1 − 0.6 − 0.4 = 0: level from the top bracket on
               }},
        // A long stretch of negative taxable income (taxed as 0) before the tax starts: large medical
        // deductions from 65, the employer's medical excess kept out of the UIF base at that age.
        Config{"Age65NegativeTaxableStretch", PackagePeriod::Monthly,
               [](auto& in) {
                   Ordinary(in);
                   in.Age = 65;
                   in.MedDeduct = 9000;
                   in.MedAidContCC = 4000;
                   in.PMems = 1;
                   in.AddBens = 2;
                   in.MedAidCont = 700;
               }},
        // A directive R/A far above the early salaries: taxable income negative, then the scale.
        Config{"DirectiveYesAboveTheSalaries", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 7.5;
                   in.RAEntered = 150000;
                   in.Directive = "y";
                   in.TravAll = 30000;
               }},
        // No UIF ceiling at all (limit 0) with car, benefits and expenses in the bases.
        Config{"UIFLimitZeroWithBenefits", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.UIFLimit = 0;
                   in.EmployeeUIF = 2;
                   in.CompCar = 180000;
                   in.OtherTaxFB = 6000;
                   in.SetOtherExp(3, 2500);
                   in.RAEntered = 3000;
               }},
        Config{"PensionAlmostAll", PackagePeriod::Annual,
               [](auto& in) {
                   Ordinary(in);
                   in.PensionCont = 99.999;
                   in.TravAll = 20000;
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Seeded random inputs ------------------------------------------------------------------------

class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_rng(seed) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }
    double Cents(double hi) { return std::round(Uniform(0.0, hi) * 100.0) / 100.0; }
    double Percent(double hi) { return std::round(Uniform(0.0, hi) * 1000.0) / 1000.0; }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
    template <typename T> T Pick(std::initializer_list<T> values) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(m_rng);
        return values.begin()[i];
    }

private:
    std::mt19937_64 m_rng;
};

PackageInput RandomInput(Draw& d, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    const double scale = annual ? 12.0 : 1.0;
    PackageInput in;
    in.Age = d.Pick<std::int16_t>({0, 30, 64, 65, 90});
    in.PensionCont = d.Chance(0.4)   ? 0.0
                     : d.Chance(0.5) ? d.Pick({5.0, 7.5, 10.0})
                     : d.Chance(0.8) ? d.Percent(100)
                                     : d.Pick({50.0, 99.999, 100.0});
    in.EmployerPenCont = d.Chance(0.5) ? 0.0 : d.Percent(20);
    in.ProvCont = d.Chance(0.6) ? 0.0
                  : d.Chance(0.7)
                      ? d.Percent(100)
                      : d.Pick({5.0, 100.0 - in.PensionCont, 60.0 * (1.0 - in.PensionCont / 100.0)});
    in.EmployerProvCont = d.Chance(0.5) ? 0.0 : d.Percent(15);
    in.EmployeeUIF = d.Chance(0.5)   ? 1.0
                     : d.Chance(0.4) ? 0.0
                     : d.Chance(0.5) ? d.Percent(100)
                                     : d.Pick({60.0, 80.0, 100.0});
    in.EmployerUIF = d.Chance(0.5) ? 1.0 : d.Percent(100);
    in.SkillLevy = d.Pick({0.0, 1.0});
    in.UIFLimit = d.Chance(0.4) ? 12478.0 : std::round(d.Uniform(0.0, 8000.0));
    in.CompCar = d.Chance(0.7) ? 0.0 : d.Cents(annual ? 300000 : 200000);
    in.CompCarCC = d.Chance(0.5) ? 0.0 : d.Cents(3000 * scale);
    in.MedAidCont = d.Chance(0.6) ? 0.0 : d.Cents(1500 * scale);
    in.MedAidContCC = d.Chance(0.5) ? 0.0 : d.Cents(2500 * scale);
    in.PMems = d.Pick({0.0, 1.0, 2.0});
    in.AddBens = d.Pick({0.0, 0.0, 1.0, 3.0});
    in.OtherTaxFB = d.Chance(0.7) ? 0.0 : d.Cents(800 * scale);
    for (std::size_t i = 0; i < 4; ++i)
        in.SetOtherExp(i, d.Chance(0.8) ? 0.0 : d.Cents(400 * scale));
    in.Directive = d.Chance(0.2) ? "y" : "n";
    in.RAEntered = d.Chance(0.4) ? 0.0 : d.Chance(0.5) ? d.Pick({500.0, 6000.0}) : d.Cents(800 * scale);
    in.MedDeduct = d.Chance(0.6) ? 0.0 : d.Cents(500 * scale);
    in.TravAll = d.Chance(0.6) ? 0.0 : d.Cents(2500 * scale);
    // Nets whose salaries stay within reach of the literal loop; now and then one at a tie.
    const double highest =
        annual ? (d.Chance(0.04) ? 450000.0 : 100000.0) : (d.Chance(0.1) ? 30000.0 : 9000.0);
    in.NetReq = d.Cents(highest);
    if (in.NetReq == 0.0)
        in.NetReq = 0.01;
    return in;
}

// Two thousand seeds in four blocks, so that the blocks can run side by side.
constexpr std::uint64_t kSeedBlock = 500;

class GrossUpRandom : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(GrossUpRandom, SameAsTheLiteralLoopOnSeededInputs) {
    int cases = 0;
    const std::uint64_t first = GetParam();
    for (std::uint64_t seed = first; seed < first + kSeedBlock; ++seed) {
        Draw d(seed);
        for (auto period : {PackagePeriod::Annual, PackagePeriod::Monthly}) {
            PackageInput in = RandomInput(d, period);
            // A limit a few times the net keeps the literal loop short where no salary reaches it.
            const auto limitFor = [period](double net) {
                return std::floor(
                           std::clamp(3.0 * net, 1.0, period == PackagePeriod::Annual ? 600000.0 : 60000.0)) +
                       5000.0;
            };
            ASSERT_TRUE(SameAsLiteral(in, period, limitFor(in.NetReq))) << "seed " << seed;
            // The same inputs with a net that ties with the take-home pay of a salary on the way.
            const grossup::Setup setup = SetupOf(in, period);
            const double t = std::floor(d.Uniform(1.0, period == PackagePeriod::Annual ? 60000.0 : 9000.0));
            const auto nets = NetsAround(setup, t);
            in.NetReq = nets[std::size_t(d.Uniform(0.0, double(nets.size()) - 0.5))];
            ASSERT_TRUE(SameAsLiteral(in, period, limitFor(t))) << "seed " << seed << " tie at " << t;
            cases += 2;
        }
    }
    EXPECT_EQ(cases, int(4 * kSeedBlock));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrossUpRandom,
                         ::testing::Values(1, 1 + kSeedBlock, 1 + 2 * kSeedBlock, 1 + 3 * kSeedBlock));

// The later years' rules change the slopes the search reasons with: the medical credit moves the income
// where tax begins, the employer's contributions grow the income faster than the salary, and the combined
// retirement limit turns from the contributions to the percentage and to the cap as the salary grows.
// Each rule's first year and the last year, on seeded inputs, with the pay date of the monthly windows
// drawn across the year (the UIF ceilings change on 1 October 2012 and 1 June 2021).
class GrossUpLaterYears : public ::testing::TestWithParam<const TaxYearFacts*> {};

TEST_P(GrossUpLaterYears, SameAsTheLiteralLoopOnSeededInputs) {
    const TaxYearFacts& year = *GetParam();
    for (std::uint64_t seed = 9001; seed < 9001 + 80; ++seed) {
        Draw d(seed);
        for (auto period : {PackagePeriod::Annual, PackagePeriod::Monthly}) {
            PackageInput in = RandomInput(d, period);
            in.PayDate = static_cast<int>(std::floor(d.Uniform(year.StartDay, year.EndDay + 1.0)));
            if (d.Chance(0.3)) {
                // Contributions high enough for the combined limit's percentage or (in a month, where the
                // literal loop stays short) its cap to govern.
                in.EmployerPenCont = d.Percent(30);
                in.RAEntered = d.Cents(period == PackagePeriod::Annual ? 150000 : 40000);
                in.NetReq = d.Cents(period == PackagePeriod::Annual ? 400000 : 90000);
            }
            const auto limitFor = [period](double net) {
                return std::floor(
                           std::clamp(3.0 * net, 1.0, period == PackagePeriod::Annual ? 1500000.0 : 400000.0)) +
                       5000.0;
            };
            ASSERT_TRUE(SameAsLiteral(in, period, limitFor(in.NetReq), year)) << "seed " << seed;
            const grossup::Setup setup = SetupOf(in, period, year);
            const double t = std::floor(d.Uniform(1.0, period == PackagePeriod::Annual ? 60000.0 : 9000.0));
            const auto nets = NetsAround(setup, t);
            in.NetReq = nets[std::size_t(d.Uniform(0.0, double(nets.size()) - 0.5))];
            ASSERT_TRUE(SameAsLiteral(in, period, limitFor(t), year)) << "seed " << seed << " tie at " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Years, GrossUpLaterYears,
                         ::testing::Values(&TaxYear2011, &TaxYear2013, &TaxYear2014, &TaxYear2015, &TaxYear2017,
                                           &TaxYear2022, &TaxYear2026),
                         [](const auto& info) { return std::string("Year") + std::to_string(info.index); });

} // namespace
} // namespace salvero

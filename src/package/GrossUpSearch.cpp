#include "package/GrossUpSearch.h"

#include "taxrules/TaxRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// Why FindFirstSalary gives the literal loop's salary.
//
// Let N(T) be the take-home pay the literal loop computes for trial salary T (double arithmetic), and
// N*(T) the same formula worked in exact arithmetic on the same inputs (the parts that do not depend on
// T taken as the doubles the loop uses). As a function of a real T, N* is continuous and piecewise
// linear:
//   N*(T) = T + TravAll − p·T − MedDeduct − Tax(T) − UIF(T) − q·T + const,
// with p, q the employee pension and provident fractions (0 when not above 0). Its slope is
//   1 − p − q − (UIF slope) − ρ·τ,
// where
//   - the UIF slope is EmployeeUIF/100 while the UIF base is below the ceiling and 0 above it;
//   - τ is the slope of the taxable income: 1 − p, or 1 where limit A (a fixed amount less the pension)
//     is the allowed R/A deduction, or 1 − c / 1 without fund contributions (limit C = c of a base that
//     grows with T, or a fixed amount). With p ≤ 1, τ ≥ 0: the taxable income never falls as T grows;
//   - ρ is the marginal rate of the tax after the rebate at the annual taxable income (0 below the
//     income where the scale tax reaches the rebate, then the rates of the scale's brackets). The tax is
//     convex in the taxable income, so ρ never falls as T grows.
// On an interval [a, b] of salaries this bounds the slope between Smin and Smax, read off the regimes at
// a and at b. The rounding of the double arithmetic is bounded too: |N(T) − N*(T)| ≤ E(T) =
// 160·2⁻⁵³·(T + A), A being the sum of the magnitudes of all amounts plus 10⁶ (some 60 rounding steps,
// each at most 2⁻⁵³ of a magnitude of at most a few times T + A, with margin to spare). Hence for every T
// in [a, b]:
//   N(T) ≤ N(a) + Smax·(T − a) + 2E(b)   and   N(T) ≤ N(b) − Smin·(b − T) + 2E(b).
// A salary can only be the answer where both bounds exceed the net required. The search keeps the
// salaries below the interval proven to be at or under the net required, cuts the interval to where the
// bounds allow an answer, halves it when the cut gains less than half, and tries the salaries of short
// intervals one by one in increasing order, exactly as the literal loop does. It therefore stops at the
// same salary, and the figures of that salary come from the same Evaluate.
//
// The only place this cannot shorten is a level stretch (slope exactly 0) whose take-home pay lies within
// the rounding bound of the net required: there rounding noise alone decides the first salary above it,
// and the search tries salaries one by one. After MaxSearchTrials it gives up (GaveUp) rather than run
// on for days; away from such ties it needs a few dozen trials.
namespace salvero::grossup {
namespace {

constexpr double Unit = 0x1p-53;

// One trial salary in two parts: what the take-home pay depends on (all that the search reads), and
// the employer's figures, which only the answer needs. Evaluate is the two in turn.
void EvaluatePay(const Setup& s, double salary, Trial& t) {
    const bool monthly = s.Period == PackagePeriod::Monthly;
    t.Salary = salary;
    t.PenDeduct = s.PensionCont > 0.0 ? salary * s.PensionCont / 100.0 : 0.0;
    t.PenDeductCC = 0.0;
    t.ProvDeduct = s.ProvCont > 0.0 ? salary * s.ProvCont / 100.0 : 0.0;
    t.ProvDeductCC = 0.0;
    double uifBase = s.CarBenefit + salary + s.TravTaxable + s.OtherTaxFB + s.OtherExpTotal;
    if (s.MedInIncome)
        uifBase = uifBase + s.MedExcess + s.MedAidCont;
    t.UIFBase = uifBase;
    double fundDeduct = t.PenDeduct;
    if (s.Combined) {
        // The employer's contributions are income and count with the employee's against one limit.
        t.PenDeductCC = salary * s.EmployerPenCont / 100.0;
        t.ProvDeductCC = salary * s.EmployerProvCont / 100.0;
        t.FundBenefit = t.PenDeductCC + t.ProvDeductCC;
        t.Remuneration = uifBase + t.FundBenefit;
        const CombinedRetirement c = CombinedRetirementLimit(*s.Year, t.Remuneration,
                                                             t.PenDeduct + t.ProvDeduct + t.FundBenefit,
                                                             s.RAEntered, s.DirectiveNo, s.Period);
        t.RA.LimitA = c.Contributions;
        t.RA.LimitC = c.PercentOfBase;
        t.RA.RADeduct = c.RADeduct;
        t.NonRetBase = t.Remuneration;
        t.RetireLimit = c.Limit;
        fundDeduct = c.FundDeduct;
    } else {
        t.FundBenefit = 0.0;
        t.Remuneration = uifBase;
        t.NonRetBase = s.AnyFund ? s.NonRetFixed : s.NonRetFixed + salary;
        t.RA = RALimitFor(*s.Year, t.PenDeduct, t.NonRetBase, s.RAEntered, s.DirectiveNo, s.Period);
        t.RetireLimit = 0.0;
    }
    t.FundDeduct = fundDeduct;
    t.RetireDeduct = fundDeduct + t.RA.RADeduct;
    const double taxable = t.Remuneration - fundDeduct - t.RA.RADeduct - s.MedDeduct;
    double annualTaxable = monthly ? taxable * 12.0 : taxable;
    if (annualTaxable < 0.0)
        annualTaxable = 0.0;
    t.AnnualTaxable = annualTaxable;
    double tax = ScaleTax(*s.Year, annualTaxable) - s.Rebate;
    if (tax < 0.0)
        tax = 0.0;
    t.TaxDeduct = monthly ? tax / 12.0 : tax;
    const double reckoned = uifBase > s.UIFCeiling ? s.UIFCeiling : uifBase;
    t.UIFCont = reckoned * s.EmployeeUIF / 100.0;
    t.UIFContCC = 0.0;
    t.SkillLevAmt = 0.0;
    t.Net = salary + s.TravAll - t.PenDeduct - s.MedDeduct - t.TaxDeduct - t.UIFCont - t.ProvDeduct;
}

void AddEmployerFigures(const Setup& s, Trial& t) {
    const double salary = t.Salary;
    t.PenDeductCC = salary * s.EmployerPenCont / 100.0;
    t.ProvDeductCC = salary * s.EmployerProvCont / 100.0;
    const double reckoned = t.UIFBase > s.UIFCeiling ? s.UIFCeiling : t.UIFBase;
    t.UIFContCC = reckoned * s.EmployerUIF / 100.0;
    t.SkillLevAmt = (t.Remuneration - t.RetireDeduct) * s.SkillLevy / 100.0;
}

// Marginal rate of a bracket of the year's scale, as a fraction.
double RateOf(const TaxBracket& b) {
    return b.RatePct / 100.0;
}

// Rate of the bracket holding x; on a bound, the upper bracket when upward is set.
double BracketRate(const TaxYearFacts& year, double x, bool upward) {
    const auto scale = year.Scale;
    for (const TaxBracket& b : scale)
        if (upward ? x < b.Upper : x <= b.Upper)
            return RateOf(b);
    return RateOf(scale.back());
}

// The annual taxable income at which the scale tax equals the rebate; below it the tax is 0.
double ZeroTaxIncome(const TaxYearFacts& year, double rebate) {
    double lower = 0.0;
    for (const TaxBracket& b : year.Scale) {
        const double atUpper = ScaleTax(year, b.Upper);
        if (rebate <= atUpper || std::isinf(b.Upper))
            return lower + (rebate - ScaleTax(year, lower)) / RateOf(b);
        lower = b.Upper;
    }
    return lower;
}

// The slope of the taxable income where limit C (a share of a base that grows with the salary) is the
// allowed R/A deduction without fund contributions.
double LimitCTaxableSlope(const TaxYearFacts& year) {
    return 1.0 - year.RALimitCPct / 100.0;
}

// The slope model of the take-home pay (see the top of the file).
class SlopeModel final {
public:
    explicit SlopeModel(const Setup& s)
        : m_year(*s.Year), m_p(s.PensionCont > 0.0 ? s.PensionCont / 100.0 : 0.0),
          m_q(s.ProvCont > 0.0 ? s.ProvCont / 100.0 : 0.0), m_e(s.EmployeeUIF / 100.0),
          m_ceiling(s.UIFCeiling), m_zeroTax(ZeroTaxIncome(m_year, s.Rebate)), m_anyFund(s.AnyFund),
          m_directiveNo(s.DirectiveNo), m_combined(s.Combined) {
        if (s.Combined) {
            // The deductions are the smallest of the contributions (slope p + q + the employer's share),
            // the percentage of the remuneration and the cap: the taxable income grows by 1 − p − q, by
            // (1 + the employer's share) × (1 − the percentage), or by 1 + the employer's share.
            m_fb = 1.0 + std::max(s.EmployerPenCont, 0.0) / 100.0 + std::max(s.EmployerProvCont, 0.0) / 100.0;
            m_pct = m_year.RetirementPct / 100.0;
            const double slopes[] = {1.0 - m_p - m_q, m_fb * (1.0 - m_pct), m_fb};
            m_tauLo = *std::min_element(std::begin(slopes), std::end(slopes));
            m_tauHi = *std::max_element(std::begin(slopes), std::end(slopes));
            // The figures of a salary grow with the employer's contributions too.
            m_scale = m_fb + m_p + m_q;
        } else if (!s.DirectiveNo) {
            m_tauLo = m_tauHi = 1.0 - m_p;
        } else if (s.AnyFund) {
            m_tauLo = 1.0 - m_p;
            m_tauHi = 1.0;
        } else {
            m_tauLo = LimitCTaxableSlope(m_year);
            m_tauHi = 1.0;
        }
        m_amounts = std::abs(s.CarBenefit) + std::abs(s.TravAll) + std::abs(s.TravTaxable) +
                    std::abs(s.OtherTaxFB) + std::abs(s.OtherExpTotal) + std::abs(s.MedExcess) +
                    std::abs(s.MedAidCont) + std::abs(s.MedDeduct) + std::abs(s.RAEntered) +
                    std::abs(s.UIFCeiling) + 1.0e6;
    }

    // Bound on |N(T) − N*(T)| for every salary up to t.
    double RoundingBound(double t) const { return 160.0 * Unit * (t * m_scale + m_amounts); }

    struct Slopes {
        double min;
        double max;
    };

    // Slope bounds of N* over [a, b], from the trials at both ends.
    Slopes Bounds(const Trial& a, const Trial& b) const {
        const double big = b.Salary * m_scale + m_amounts;
        const double taxableSlack = 1024.0 * Unit * big; // rounding of the annual taxable income
        const double baseSlack = 32.0 * Unit * big;      // rounding of the UIF base
        // UIF slope: EmployeeUIF/100 while the base is below the ceiling, 0 above it.
        const bool maybeBelow = a.UIFBase - baseSlack < m_ceiling;
        const bool maybeAbove = b.UIFBase + baseSlack > m_ceiling;
        double uifLo = std::min(m_e, 0.0);
        double uifHi = std::max(m_e, 0.0);
        if (maybeBelow != maybeAbove)
            uifLo = uifHi = maybeBelow ? m_e : 0.0;
        const double rateLo = RateBelow(a.AnnualTaxable - taxableSlack);
        const double rateHi = RateAbove(b.AnnualTaxable + taxableSlack);
        const double base = 1.0 - m_p - m_q;
        constexpr double slack = 1.0e-14; // rounding of these few operations on numbers below 2
        return {base - uifHi - rateHi * m_tauHi - slack, base - uifLo - rateLo * m_tauLo + slack};
    }

    // The slope of N* just above the trial's salary (for the first estimate only; proves nothing).
    double LocalSlope(const Trial& t) const {
        const double uif = t.UIFBase < m_ceiling ? m_e : 0.0;
        const double rate = t.AnnualTaxable < m_zeroTax ? 0.0 : BracketRate(m_year, t.AnnualTaxable, true);
        double tau = 1.0 - m_p;
        if (m_combined)
            tau = t.RetireLimit == 0.0 || t.RetireDeduct < t.RetireLimit ? 1.0 - m_p - m_q
                  : t.RA.LimitC > t.RetireLimit                        ? m_fb
                                                                       : m_fb * (1.0 - m_pct);
        else if (m_directiveNo && t.RA.RADeduct != 0.0 && t.RA.RADeduct == t.RA.LimitA)
            tau = 1.0;
        else if (m_directiveNo && !m_anyFund && t.RA.RADeduct == t.RA.LimitC)
            tau = LimitCTaxableSlope(m_year);
        return 1.0 - m_p - m_q - uif - rate * tau;
    }

private:
    // Lowest marginal rate at or above the annual taxable income x (x already lowered by its slack).
    double RateBelow(double x) const { return x < m_zeroTax + 1.0 ? 0.0 : BracketRate(m_year, x, false); }
    // Highest marginal rate at or below the annual taxable income x (x already raised by its slack).
    double RateAbove(double x) const { return x < m_zeroTax - 1.0 ? 0.0 : BracketRate(m_year, x, true); }

    const TaxYearFacts& m_year;
    double m_p;
    double m_q;
    double m_e;
    double m_ceiling;
    double m_zeroTax;
    bool m_anyFund;
    bool m_directiveNo;
    bool m_combined;
    double m_fb = 1.0;    // combined limit: 1 + the employer's pension and provident fractions
    double m_pct = 0.0;   // combined limit: the percentage of the remuneration, as a fraction
    double m_scale = 1.0; // how much faster than the salary the figures grow
    double m_tauLo = 1.0;
    double m_tauHi = 1.0;
    double m_amounts = 0.0;
};

// v − v is 0 for every finite v and NaN for an infinity or NaN, so the sum is 0 exactly when all are
// finite (one pass of subtractions, no branch per value).
template <typename... Values> bool AllFinite(Values... v) {
    return ((v - v) + ...) == 0.0;
}

// The proof above needs finite figures and a pension fraction of at most 1; the windows' fields keep
// every input there. Anything else is left to the literal loop.
bool WithinProof(const Setup& s, double netReq) {
    return AllFinite(s.CarBenefit, s.TravAll, s.TravTaxable, s.OtherTaxFB, s.OtherExpTotal, s.MedExcess,
                     s.MedAidCont, s.MedDeduct, s.Rebate, s.NonRetFixed, s.RAEntered, s.PensionCont,
                     s.EmployerPenCont, s.ProvCont, s.EmployerProvCont, s.EmployeeUIF, s.EmployerUIF,
                     s.SkillLevy, s.UIFCeiling, s.MedCredit, netReq) &&
           s.PensionCont <= 100.0 &&
           (!s.Combined || (std::max(s.PensionCont, 0.0) + std::max(s.ProvCont, 0.0) <= 100.0 &&
                            s.EmployerPenCont >= 0.0 && s.EmployerProvCont >= 0.0 &&
                            KnownFigure(s.Year->RetirementPct) && KnownFigure(s.Year->RetirementCap) &&
                            s.Year->RetirementPct >= 0.0 && s.Year->RetirementPct <= 100.0));
}

class Search final {
public:
    Search(const Setup& setup, double netReq, double limit)
        : m_setup(setup), m_model(setup), m_netReq(netReq), m_limit(std::floor(limit)) {}

    SearchOutcome Run() {
        if (m_limit < 1.0)
            return Outcome(SearchEnd::None, 0.0);
        const double high = Estimate();
        if (m_gaveUp)
            return Outcome(SearchEnd::GaveUp, 0.0);
        return Finish(FirstIn(1.0, high));
    }

private:
    struct Found {
        SearchEnd end;
        double salary;
    };

    static constexpr double ScanWidth = 8.0;

    SearchOutcome Outcome(SearchEnd end, double salary) const { return {end, salary, m_trials, {}}; }
    SearchOutcome Finish(Found f) {
        SearchOutcome out = Outcome(f.end, f.salary);
        if (f.end == SearchEnd::Found) {
            if (const Trial* t = Recent(f.salary))
                out.Figures = *t;
            else
                EvaluatePay(m_setup, f.salary, out.Figures);
            AddEmployerFigures(m_setup, out.Figures);
        }
        return out;
    }

    bool Spent() {
        if (m_trials >= MaxSearchTrials)
            m_gaveUp = true;
        return m_gaveUp;
    }

    // The figures of a salary. The search comes back to the ends of its interval (and the answer is
    // the last salary it tried), so the last few are kept; a trial counts against MaxSearchTrials
    // whether it is worked out again or not.
    const Trial& Try(double salary) {
        ++m_trials;
        if (const Trial* t = Recent(salary))
            return *t;
        Trial* slot = &m_recent[m_nextRecent].trial;
        if (m_kept < m_recent.size()) {
            slot = std::construct_at(slot);
            ++m_kept;
        }
        m_nextRecent = (m_nextRecent + 1) % m_recent.size();
        EvaluatePay(m_setup, salary, *slot);
        return *slot;
    }

    const Trial* Recent(double salary) const {
        for (std::size_t i = 0; i < m_kept; ++i)
            if (m_recent[i].trial.Salary == salary)
                return &m_recent[i].trial;
        return nullptr;
    }

    // A salary at or above the first answer, or the limit: Newton steps on the slope just above the
    // trial, then doubling steps. Only speed depends on it; FirstIn proves the answer.
    double Estimate() {
        double best = m_limit;
        double t = std::clamp(std::ceil(m_netReq), 1.0, m_limit);
        for (int step = 0; step < 16; ++step) {
            const Trial& trial = Try(t);
            if (trial.Net > m_netReq) {
                best = std::min(best, t);
                if (t == 1.0)
                    return best;
            }
            const double slope = m_model.LocalSlope(trial);
            if (!(slope > 1.0e-9))
                break;
            double next = std::ceil(t + (m_netReq - trial.Net) / slope);
            if (trial.Net <= m_netReq)
                next = std::max(next, t + 1.0);
            next = std::clamp(next, 1.0, m_limit);
            if (next == t)
                break;
            t = next;
        }
        if (best < m_limit)
            return best;
        for (double jump = std::max(1.0, t); t < m_limit && !Spent(); jump *= 2.0) {
            t = std::min(m_limit, t + jump);
            if (Try(t).Net > m_netReq)
                return t;
        }
        return m_limit;
    }

    // The first salary in [a, b] above the net required, every salary below a being known not to be.
    Found FirstIn(double a, double b) {
        while (a <= b) {
            if (Spent())
                return {SearchEnd::GaveUp, 0.0};
            if (b - a < ScanWidth)
                return Scan(a, b);
            const Trial ta = Try(a);
            if (ta.Net > m_netReq)
                return {SearchEnd::Found, a};
            const Trial& tb = Try(b);
            const auto s = m_model.Bounds(ta, tb);
            const double margin = 2.0 * m_model.RoundingBound(b);
            double lo = a + 1.0;
            double hi = b;
            // From a: N(T) ≤ N(a) + Smax·(T − a) + margin.
            const double overA = ta.Net + margin - m_netReq;
            if (s.max > 0.0) {
                if (overA < 0.0)
                    lo = std::max(lo, Below(a + (-overA) / s.max));
            } else if (overA <= 0.0) {
                return {SearchEnd::None, 0.0};
            } else if (s.max < 0.0) {
                hi = std::min(hi, Above(a + overA / -s.max));
            }
            // From b: N(T) ≤ N(b) − Smin·(b − T) + margin.
            const double overB = tb.Net + margin - m_netReq;
            if (s.min > 0.0) {
                if (overB < 0.0)
                    return {SearchEnd::None, 0.0};
                lo = std::max(lo, Below(b - overB / s.min));
            } else if (overB <= 0.0) {
                if (s.min == 0.0)
                    return {SearchEnd::None, 0.0};
                hi = std::min(hi, Above(b - (-overB) / -s.min));
            }
            if (lo > hi)
                return {SearchEnd::None, 0.0};
            if ((hi - lo) * 2.0 <= b - a) {
                a = lo;
                b = hi;
                continue;
            }
            const double mid = std::floor(lo + (hi - lo) / 2.0);
            const Found left = FirstIn(lo, mid);
            if (left.end != SearchEnd::None)
                return left;
            a = mid + 1.0;
            b = hi;
        }
        return {SearchEnd::None, 0.0};
    }

    Found Scan(double a, double b) {
        for (double t = a; t <= b; t += 1.0) {
            if (Spent())
                return {SearchEnd::GaveUp, 0.0};
            if (Try(t).Net > m_netReq)
                return {SearchEnd::Found, t};
        }
        return {SearchEnd::None, 0.0};
    }

    // A whole salary at or below every salary T > x, x being a rounded bound (past the limit: limit + 1).
    double Below(double x) const {
        const double y = x - (std::abs(x) * 1.0e-14 + 1.0);
        if (!(y < m_limit))
            return m_limit + 1.0;
        return std::floor(y);
    }
    // A whole salary at or above every salary T < x (below 1: 0).
    double Above(double x) const {
        const double y = x + (std::abs(x) * 1.0e-14 + 1.0);
        if (!(y > 0.0))
            return 0.0;
        if (!(y < m_limit))
            return m_limit;
        return std::ceil(y);
    }

    const Setup& m_setup;
    SlopeModel m_model;
    double m_netReq;
    double m_limit;
    std::int64_t m_trials = 0;
    bool m_gaveUp = false;
    // Places for the kept trials, each made when it is first filled.
    union Place {
        Place() {}
        Trial trial;
    };
    std::array<Place, 4> m_recent;
    std::size_t m_kept = 0;
    std::size_t m_nextRecent = 0;
};

} // namespace

Setup MakeSetup(const TaxYearFacts& year, const PackageInput& in, PackagePeriod period, double medDeduct,
                const MedicalSplitResult& split) {
    Setup s;
    s.Year = &year;
    s.Period = period;
    s.CarBenefit = CarBenefit(year, in.CompCar, period);
    s.TravAll = in.TravAll;
    s.TravTaxable = year.TravelAllowanceTaxable * in.TravAll;
    s.OtherTaxFB = in.OtherTaxFB;
    s.OtherExpTotal = in.OtherExpTotal;
    s.MedExcess = split.MedExcess;
    s.MedAidCont = in.MedAidCont;
    s.MedInIncome = MedicalInIncome(year, in.Age);
    s.MedDeduct = medDeduct;
    s.MedCredit = PackageAnnualMedicalCredit(year, in);
    s.Rebate = RebateForAge(year, in.Age) + s.MedCredit;
    s.Combined = year.Retirement == RetirementRule::CombinedFromTotal;
    s.AnyFund =
        in.PensionCont > 0.0 || in.EmployerPenCont > 0.0 || in.ProvCont > 0.0 || in.EmployerProvCont > 0.0;
    s.NonRetFixed = s.CarBenefit + in.TravAll + in.OtherTaxFB + split.MedExcess + in.OtherExpTotal;
    s.RAEntered = in.RAEntered;
    s.DirectiveNo = in.Directive == "n";
    s.PensionCont = in.PensionCont;
    s.EmployerPenCont = in.EmployerPenCont;
    s.ProvCont = in.ProvCont;
    s.EmployerProvCont = in.EmployerProvCont;
    s.EmployeeUIF = in.EmployeeUIF;
    s.EmployerUIF = in.EmployerUIF;
    s.SkillLevy = in.SkillLevy;
    s.UIFCeiling = PackageUIFCeiling(year, in, period);
    return s;
}

Trial Evaluate(const Setup& s, double salary) {
    Trial t;
    EvaluatePay(s, salary, t);
    AddEmployerFigures(s, t);
    return t;
}

SearchOutcome FindFirstSalaryLiteral(const Setup& setup, double netReq, double salaryLimit) {
    SearchOutcome out;
    for (double salary = 1.0; salary <= salaryLimit; salary += 1.0) {
        ++out.Trials;
        const Trial t = Evaluate(setup, salary);
        if (t.Net > netReq) {
            out.End = SearchEnd::Found;
            out.Salary = salary;
            out.Figures = t;
            return out;
        }
    }
    return out;
}

SearchOutcome FindFirstSalary(const Setup& setup, double netReq, double salaryLimit) {
    if (!WithinProof(setup, netReq)) {
        const double reach = std::min(salaryLimit, double(MaxSearchTrials));
        SearchOutcome out = FindFirstSalaryLiteral(setup, netReq, reach);
        if (out.End == SearchEnd::None && reach < std::floor(salaryLimit))
            out.End = SearchEnd::GaveUp;
        return out;
    }
    return Search(setup, netReq, salaryLimit).Run();
}

} // namespace salvero::grossup

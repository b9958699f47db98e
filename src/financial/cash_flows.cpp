#include "financial/cash_flows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "financial/report_detail.h"
#include "financial/search_rounds.h"
#include "operations/guarded_math.h"

namespace Global_Methods {

namespace {

const char* const kNpvTitle = "ERROR: 'NPV' calculation";
const char* const kIllegalN = "Illegal 'n'. Must be an integer in range 1...99";
const char* const kRateTooLow = "Interest rate ≤ -100%";
const char* const kBadRepeat = "Cash flow repeat count out of range (0...99)";
const char* const kDiscontinuity = "Can't Calculate the IRR%.\nThe solution is a discontinuity.";
const char* const kBestEstimate = "The best estimate is shown.\nPlease review the Cash Flow Data.";

constexpr int kDecimals = 10;

// Every report of the rate search carries the title that NPV gives its own,
// also those raised before the search has evaluated NPV once.
void raiseReport(const char* detail)
{
    Global_Variables::errTitle = kNpvTitle;
    setDetail(detail);
}

bool validIndex(double n) { return n >= 1 && n <= 99 && n == std::floor(n); }

// Counts above 99 or below 0 only arrive from files; looping over them is refused.
bool validRepeatCounts(int last)
{
    for (int j = 0; j <= last; ++j)
        if (Calculator::Nj[j] < 0 || Calculator::Nj[j] > 99)
            return false;
    return true;
}

// The index and repeat-count tests shared by both routines; false after a report.
bool validFlows()
{
    const double n = Calculator::Fin->N;
    if (!validIndex(n)) {
        raiseReport(kIllegalN);
        return false;
    }
    if (!validRepeatCounts(static_cast<int>(n))) {
        raiseReport(kBadRepeat);
        return false;
    }
    return true;
}

// Rounds to the search's 10 decimals; false when the value is not finite before or after.
bool rounded(double value, double& out)
{
    if (!std::isfinite(value))
        return false;
    out = roundTo(value, kDecimals);
    return std::isfinite(out);
}

// Everything a round of the rate search leaves behind, bit for bit, so that 0 and
// -0 count as different states.
using SearchState = std::array<std::uint64_t, 6>;

struct SearchStateHash {
    std::size_t operator()(const SearchState& state) const
    {
        std::uint64_t h = 0;
        for (const std::uint64_t word : state)
            h = (h ^ word) * 0x100000001b3ULL + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

struct Search {
    double target;
    NpvEvaluation npv;
    double x0 = 0, x1 = 0, f0 = 0, f1 = 0, x = 0, fx = 0;
    std::int64_t k = 0;

    double residual(double rate) const { return target - npv(rate); }

    // The next trial rate: bisection across a sign change, else a bounded secant.
    double trial() const
    {
        const double width = 100 * std::fabs(x1 - x0);
        if (f0 * f1 < 0)
            return (x0 + x1) / 2;
        if (f0 != f1) {
            double s = f0 * (x1 - x0) / (f1 - f0);
            if (std::fabs(s) > width)
                s = std::copysign(width, s);
            return x0 - s;
        }
        return x0 + width;
    }

    // Replaces an end with the trial point; false when the trial meets an end.
    bool replaceEnd()
    {
        const double a = std::fabs(f0), b = std::fabs(f1), c = std::fabs(fx);
        if ((c < a && a < b) || (a < c && c < b)) {
            x1 = x;
            f1 = fx;
        } else if ((c < b && b < a) || (b < c && c < a)) {
            x0 = x;
            f0 = fx;
        } else {
            if (x == x0 || x == x1)
                return false;
            x0 = x;
            f0 = fx;
        }
        if (x0 > x1) {
            // The working pair ends up holding the new upper end.
            x = x0;
            x0 = x1;
            x1 = x;
            fx = f0;
            f0 = f1;
            f1 = fx;
        }
        return true;
    }

    SearchState state() const
    {
        return {std::bit_cast<std::uint64_t>(x0), std::bit_cast<std::uint64_t>(x1),
                std::bit_cast<std::uint64_t>(f0), std::bit_cast<std::uint64_t>(f1),
                std::bit_cast<std::uint64_t>(x),  std::bit_cast<std::uint64_t>(fx)};
    }

    void restore(const SearchState& state)
    {
        x0 = std::bit_cast<double>(state[0]);
        x1 = std::bit_cast<double>(state[1]);
        f0 = std::bit_cast<double>(state[2]);
        f1 = std::bit_cast<double>(state[3]);
        x = std::bit_cast<double>(state[4]);
        fx = std::bit_cast<double>(state[5]);
    }
};

// The states after each round. The next round depends on the state alone, so a
// state seen before means the rounds cycle from there, and the state after the
// last round of the full count is known without running them.
class RoundHistory {
public:
    // Records the state after round s.k; on a repeat, moves s to the state and
    // count of the last round and returns true.
    bool skipToLastRound(Search& s)
    {
        const SearchState now = s.state();
        const auto [earlier, fresh] = seen_.emplace(now, s.k);
        if (fresh) {
            states_.push_back(now);
            return false;
        }
        const std::int64_t first = earlier->second;
        const std::int64_t last = Global_Variables::maxIteration;
        s.restore(states_[static_cast<std::size_t>(first + (last - first) % (s.k - first))]);
        s.k = last;
        return true;
    }

private:
    std::vector<SearchState> states_;  // indexed by round
    std::unordered_map<SearchState, std::int64_t, SearchStateHash> seen_;
};

// Up to this many periods a sum taken period by period costs no more than the
// grouped sum of the longest timeline, and it keeps the plain sum's every digit,
// down to the rounding residue that NPV shows at a computed rate.
constexpr std::int64_t kPeriodsOneByOne = 100;

std::int64_t repeats(int j) { return std::max<std::int64_t>(1, Calculator::Nj[j]); }

std::int64_t periodsOf(int last)
{
    std::int64_t periods = 0;
    for (int j = 0; j <= last; ++j)
        periods += repeats(j);
    return periods;
}

// A fresh power per period, the terms added in timeline order.
double periodByPeriodValue(double h, int last)
{
    double sum = 0;
    double t = 0;
    for (int j = 0; j <= last; ++j)
        for (std::int64_t r = 0; r < repeats(j); ++r) {
            sum += Calculator::StoReg[j] / std::pow(1 + h, t);
            t += 1;
        }
    return sum;
}

// A group of equal flows is a geometric sum. It is taken as its largest term,
// discounted by one power as a single flow is, times the sum of the ratios to it,
// which lies in 1 to m: no group overflows where its largest term does not.
// expm1 keeps that sum's digits at rates near 0.
double groupedValue(double h, int last)
{
    const double base = 1 + h;
    // The log of the base as rounded, the base every power takes.
    const double lnBase = std::log(base);
    const double a = std::fabs(lnBase);
    const double oneStep = std::expm1(-a);
    double sum = 0;
    double t = 0;
    for (int j = 0; j <= last; ++j) {
        const double m = static_cast<double>(repeats(j));
        const double largest = lnBase < 0 ? t + m - 1 : t;
        const double spread = m == 1 ? 1 : lnBase == 0 ? m : std::expm1(-m * a) / oneStep;
        sum += Calculator::StoReg[j] / std::pow(base, largest) * spread;
        t += m;
    }
    return sum;
}

// A search that ends on a root ends within one unit of the last of the rate's 10
// decimals from it, 1e-12 in h = rate / 100. That moves the term of period t by
// t * 1e-12 / (1 + h) of itself to first order, twice that with the curvature: at
// a rate of 0 or more, at most 2 * 9899e-12 of it on the longest timeline (periods
// 0 to 9899). So at a root
//     |NPV| <= 2 * 9899e-12 / min(1, 1 + h) * (sum over groups of |CFj| * Nj * dj),
// dj the group's largest discount factor. Being the same for every timeline, the
// bound also covers the search's rounding of each value to 10 decimals (below
// 5e-11) for flows of a quarter of a cent and more, and the sum's own rounding.
constexpr double kRootBound = 2 * 1e-12 * (100 * 99 - 1);

const double kLnLeast = std::log(std::numeric_limits<double>::min());
const double kLnMost = std::log(std::numeric_limits<double>::max());

// Sizes are taken relative to the largest term, from logarithms, so that no
// power overflows and no term vanishes on the way.
struct FlowSizes {
    double lnBase;
    double lnTop;  // log of the largest term

    double relative(double lnAmount, double period) const
    {
        return std::exp(lnAmount - period * lnBase - lnTop);
    }

    // Of the group's periods, the first and last that a sum in doubles keeps:
    // the power and the term both normal doubles. A power that overflows makes
    // its term 0; one below the normal range, or a term there, loses digits.
    std::pair<double, double> kept(double lnAmount, double first, double last) const
    {
        const double lowest = kLnLeast, highest = std::min(kLnMost, lnAmount - kLnLeast);
        if (lnBase > 0)
            return {first, std::min(last, std::ceil(highest / lnBase) - 1)};
        if (lnBase < 0)
            return {std::max(first, std::floor(highest / lnBase) + 1),
                    std::min(last, std::ceil(lowest / lnBase) - 1)};
        return highest < 0 ? std::pair{last + 1, last} : std::pair{first, last};
    }

    // The size of the periods from..to of a group, as many times their largest term.
    double span(double lnAmount, double from, double to) const
    {
        if (from > to)
            return 0;
        return (to - from + 1) * relative(lnAmount, lnBase > 0 ? from : to);
    }

    // The size of the terms a sum in doubles does not keep.
    double lost(double lnAmount, double first, double last) const
    {
        const auto [low, high] = kept(lnAmount, first, last);
        if (low > high)
            return span(lnAmount, first, last);
        return span(lnAmount, first, low - 1) + span(lnAmount, high + 1, last);
    }
};

// The common case, decided without a logarithm per flow: at a rate of 0 or more
// CF0 is a term of its own size, and where neither the largest power nor the
// smallest term leaves the normal doubles, no term is lost.
bool plainRootAt(double lnBase, double residual, int last)
{
    const double widest = static_cast<double>(periodsOf(last)) * lnBase;
    if (lnBase < 0 || widest > kLnMost)
        return false;
    double least = std::numeric_limits<double>::infinity();
    for (int j = 0; j <= last; ++j)
        if (Calculator::StoReg[j] != 0)
            least = std::min(least, std::fabs(Calculator::StoReg[j]));
    if (std::log(least) - widest < kLnLeast)
        return false;
    const double cf0Size = std::fabs(Calculator::StoReg[0]) * static_cast<double>(repeats(0));
    return std::fabs(residual) <= kRootBound * cf0Size;
}

// True when a residual of the flows at the rate is within the bound above. A
// term lost to the double range counts in full, so that a rate where every power
// overflowed to a sum of 0 is no root.
bool isRootAt(double rate, double residual)
{
    const int last = static_cast<int>(Calculator::Fin->N);
    const double base = 1 + rate / 100;
    FlowSizes sizes{std::log(base), -std::numeric_limits<double>::infinity()};
    if (plainRootAt(sizes.lnBase, residual, last))
        return true;
    std::array<double, 100> lnAmounts{};
    double t = 0;
    for (int j = 0; j <= last; ++j) {
        const double m = static_cast<double>(repeats(j));
        lnAmounts[j] = std::log(std::fabs(Calculator::StoReg[j]));
        const double largest = sizes.lnBase < 0 ? t + m - 1 : t;
        sizes.lnTop = std::max(sizes.lnTop, lnAmounts[j] - largest * sizes.lnBase);
        t += m;
    }
    // All flows 0: every rate is a root.
    if (sizes.lnTop == -std::numeric_limits<double>::infinity())
        return residual == 0;

    double size = 0, lost = 0;
    t = 0;
    for (int j = 0; j <= last; ++j) {
        const double m = static_cast<double>(repeats(j));
        const double first = t, lastPeriod = t + m - 1;
        t += m;
        if (Calculator::StoReg[j] == 0)
            continue;
        size += m * sizes.relative(lnAmounts[j], sizes.lnBase < 0 ? lastPeriod : first);
        lost += sizes.lost(lnAmounts[j], first, lastPeriod);
    }
    const double bound = kRootBound / std::min(1.0, base) * size;
    return std::exp(std::log(std::fabs(residual)) - sizes.lnTop) + lost <= bound;
}

}  // namespace

double cfloNPV(double rate)
{
    Global_Variables::errTitle = kNpvTitle;
    if (!validFlows())
        return 0;
    const double h = rate / 100;
    if (h <= -1) {
        raiseReport(kRateTooLow);
        return 0;
    }
    const int last = static_cast<int>(Calculator::Fin->N);
    return periodsOf(last) <= kPeriodsOneByOne ? periodByPeriodValue(h, last) : groupedValue(h, last);
}

double cfloRateFor(double target, double guess, RateOutcome& outcome, NpvEvaluation npv,
                   const SearchRounds::Options& options)
{
    outcome = RateOutcome::Failed;
    if (!validFlows())
        return 0;
    if (guess / 100 <= -1) {
        raiseReport(kRateTooLow);
        return 0;
    }
    if (Global_Variables::bError)
        return guess;

    Search s{target, npv};
    if (!rounded(guess, s.x0) || !rounded(guess + 1, s.x1) || !rounded(s.residual(guess), s.f0) ||
        !rounded(s.residual(guess + 1), s.f1)) {
        raiseReport(kDiscontinuity);
        return guess;
    }

    RoundHistory history;
    if (options.stopWhenSettled)
        history.skipToLastRound(s);
    bool npvFailed = false;
    // The unrounded residual at the trial rate, the measure of a root.
    double residual = 0;
    while (s.k < Global_Variables::maxIteration) {
        if (!rounded(s.trial(), s.x)) {
            raiseReport(kDiscontinuity);
            return guess;
        }
        residual = s.residual(s.x);
        if (Global_Variables::bError) {
            npvFailed = true;
            break;
        }
        if (!rounded(residual, s.fx)) {
            raiseReport(kDiscontinuity);
            return guess;
        }
        if (s.x0 == s.x1) {
            if (std::fabs(s.fx) > 1e-10) {
                raiseReport(kDiscontinuity);
                return s.x;
            }
            break;
        }
        if (s.fx == 0 || !s.replaceEnd())
            break;
        ++s.k;
        if (options.stopWhenSettled && history.skipToLastRound(s))
            break;
    }

    // After the full count the rate may be an end of the pair, not the last trial.
    const bool fullCount = s.k >= Global_Variables::maxIteration;
    const bool accepted = !npvFailed && !(fullCount && std::fabs(s.fx) > 1e-6);
    if (accepted && fullCount)
        residual = s.residual(s.x);
    if (!accepted || Global_Variables::bError || !isRootAt(s.x, residual)) {
        raiseReport(kBestEstimate);
        outcome = RateOutcome::BestEstimate;
        return s.x;
    }
    outcome = RateOutcome::Solved;
    return s.x;
}

}  // namespace Global_Methods

#include "financial/cash_flows.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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
    while (s.k < Global_Variables::maxIteration) {
        if (!rounded(s.trial(), s.x)) {
            raiseReport(kDiscontinuity);
            return guess;
        }
        const double r = s.residual(s.x);
        if (Global_Variables::bError) {
            npvFailed = true;
            break;
        }
        if (!rounded(r, s.fx)) {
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

    // A trial that meets an end stops the search too, root or not: only a residual
    // within 1e-6, the most the search accepts after its last round, counts as solved.
    if (std::fabs(s.fx) > 1e-6 || npvFailed) {
        raiseReport(kBestEstimate);
        outcome = RateOutcome::BestEstimate;
        return s.x;
    }
    outcome = RateOutcome::Solved;
    return s.x;
}

}  // namespace Global_Methods

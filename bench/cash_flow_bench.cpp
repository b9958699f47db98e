#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "financial/cash_flow_keys.h"
#include "financial/cash_flows.h"
#include "financial/search_rounds.h"

namespace {

// A timeline of equal groups: CF0 (repeated cf0Count times), then `groups` flows
// alternating between two amounts, each repeated `count` times.
struct Timeline {
    double cf0;
    std::int64_t cf0Count;
    int groups;
    double odd, even;
    std::int64_t count;
};

void load(const Timeline& t)
{
    resetCalculator();
    Calculator::StoReg[0] = t.cf0;
    Calculator::Nj[0] = t.cf0Count;
    for (int j = 1; j <= t.groups; ++j) {
        Calculator::StoReg[j] = j % 2 == 1 ? t.odd : t.even;
        Calculator::Nj[j] = t.count;
    }
    Calculator::Fin->N = t.groups;
}

// The longest timelines there are, 99 or 100 groups of 99 periods.
const Timeline kConverging{-2500, 1, 99, 100, 100, 99};
const Timeline kNotConverging{-50000, 1, 99, 100, 100, 99};
const Timeline kHundredGroups{-500000, 99, 99, 100, 100, 99};
const Timeline kAlternating{51082, 1, 20, 10, -100, 99};
// The longest timeline still summed period by period.
const Timeline kHundredPeriods{-2500, 1, 99, 100, 100, 1};

// One press of a computing key, as the user makes it: fresh report, guess in X.
template <void (*key)()> void pressRepeatedly(benchmark::State& state, const Timeline& t, double x)
{
    load(t);
    Calculator::Fin->xI = 1;
    for (auto _ : state) {
        Global_Variables::bError = false;
        Calculator::Stk[1] = x;
        key();
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
}

}  // namespace

static void BM_NpvKeyOf99GroupsOf99(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key4213>(state, kConverging, 0);
}
BENCHMARK(BM_NpvKeyOf99GroupsOf99)->Unit(benchmark::kMicrosecond);

static void BM_NpvKeyOf100SinglePeriods(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key4213>(state, kHundredPeriods, 0);
}
BENCHMARK(BM_NpvKeyOf100SinglePeriods)->Unit(benchmark::kMicrosecond);

static void BM_IrrKeyOf99GroupsOf99Converging(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key4215>(state, kConverging, 0);
}
BENCHMARK(BM_IrrKeyOf99GroupsOf99Converging)->Unit(benchmark::kMicrosecond);

static void BM_IrrKeyOf99GroupsOf99NotConverging(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key4215>(state, kNotConverging, 0);
}
BENCHMARK(BM_IrrKeyOf99GroupsOf99NotConverging)->Unit(benchmark::kMicrosecond);

// With no repeat to end on, every one of the 2000 rounds: the most any search takes.
// The keys take no options, so this one runs the key's search itself.
static void BM_IrrKeyOf99GroupsOf99AllRounds(benchmark::State& state)
{
    load(kNotConverging);
    Global_Methods::RateOutcome outcome;
    for (auto _ : state) {
        Global_Variables::bError = false;
        benchmark::DoNotOptimize(Global_Methods::cfloRateFor(0, 0, outcome, Global_Methods::cfloNPV,
                                                             SearchRounds::Options{false}));
    }
}
BENCHMARK(BM_IrrKeyOf99GroupsOf99AllRounds)->Unit(benchmark::kMicrosecond);

static void BM_IrrSeedKeyOf100GroupsOf99NotConverging(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key454331>(state, kHundredGroups, 0);
}
BENCHMARK(BM_IrrSeedKeyOf100GroupsOf99NotConverging)->Unit(benchmark::kMicrosecond);

static void BM_IrrKeyOf20AlternatingGroupsOf99(benchmark::State& state)
{
    pressRepeatedly<Calculator::Key4215>(state, kAlternating, 0);
}
BENCHMARK(BM_IrrKeyOf20AlternatingGroupsOf99)->Unit(benchmark::kMicrosecond);

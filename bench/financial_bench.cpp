#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/program_run.h"
#include "engine/settings_vars.h"
#include "financial/bond_brain.h"
#include "financial/bond_keys.h"
#include "financial/cash_flows.h"
#include "financial/dprc_brain.h"

// The longest timeline there is: CF0 and 99 flows of 100, each repeated 99 times.
// CF0 -2500 solves in a few steps; CF0 -50000 runs all 2000 steps to a best estimate.
static void BM_IrrOf99FlowsRepeated99Times(benchmark::State& state)
{
    resetCalculator();
    Calculator::StoReg[0] = -static_cast<double>(state.range(0));
    for (int j = 1; j <= 99; ++j) {
        Calculator::StoReg[j] = 100;
        Calculator::Nj[j] = 99;
    }
    Calculator::Fin->N = 99;
    for (auto _ : state) {
        Global_Variables::bError = false;
        Global_Methods::RateOutcome outcome;
        benchmark::DoNotOptimize(Global_Methods::cfloRateFor(0, 0, outcome));
        if (outcome == Global_Methods::RateOutcome::Failed)
            state.SkipWithError("the rate search failed");
    }
}
BENCHMARK(BM_IrrOf99FlowsRepeated99Times)->Arg(2500)->Arg(50000)->Unit(benchmark::kMillisecond);

static void BM_BondYield(benchmark::State& state)
{
    resetCalculator();
    BondBrain priced(4.75, 0, 4.282004, 6.042018, 6.75, 100, true, false);
    const double price = priced.Price(4.75);
    for (auto _ : state) {
        Global_Variables::bError = false;
        BondBrain bond(0, price, 4.282004, 6.042018, 6.75, 100, true, false);
        benchmark::DoNotOptimize(bond.Yield());
    }
}
BENCHMARK(BM_BondYield)->Unit(benchmark::kMicrosecond);

// A declining balance over the longest life there is.
static DprcBrain longLifeAsset(double year)
{
    resetCalculator();
    DprcBrain brain;
    brain.xBasis = 1e9;
    brain.xSalv = 1000;
    brain.iLife = 999;
    brain.iYear = year;
    brain.xFact = 150;
    return brain;
}

static void BM_DecliningBalanceScheduleOf999Years(benchmark::State& state)
{
    DprcBrain brain = longLifeAsset(1);
    for (auto _ : state) {
        brain.List_DB();
        benchmark::DoNotOptimize(brain.depList.data());
    }
}
BENCHMARK(BM_DecliningBalanceScheduleOf999Years)->Unit(benchmark::kMicrosecond);

static void BM_DecliningBalanceYear998(benchmark::State& state)
{
    DprcBrain brain = longLifeAsset(998);
    for (auto _ : state) {
        brain.Cal_DB();
        benchmark::DoNotOptimize(brain.dDEP);
    }
}
BENCHMARK(BM_DecliningBalanceYear998)->Unit(benchmark::kMicrosecond);

namespace {

// The coupon of a bond far below the smallest normal double, as keyed:
// 1 EEX 99 CHS ENTER ENTER * * 1 EEX 25 CHS *.
double denormalCoupon()
{
    const double tiny = 1e-99;
    return tiny * tiny * tiny * 1e-25;
}

// A bond key pressed on fresh registers: i, PV and PMT, settlement in Y, maturity in X.
void pressBondKey(void (*key)(), double i, double pv, double coupon, double settlement, double maturity)
{
    TvmBrain& fin = *Calculator::Fin;
    fin.xI = i;
    fin.PV = pv;
    fin.PMT = coupon;
    Calculator::Stk[2] = settlement;
    Calculator::Stk[1] = maturity;
    Global_Variables::bError = false;
    key();
}

}  // namespace

// f YTM over the longest bonds there are; arguments: settlement year, a denormal coupon.
static void BM_BondYieldKey(benchmark::State& state)
{
    resetCalculator();
    const double settlement = 1.01 + static_cast<double>(state.range(0)) / 1e6;
    const double coupon = state.range(1) != 0 ? denormalCoupon() : 6.75;
    const double price = state.range(1) != 0 ? 999 : 97;
    for (auto _ : state) {
        pressBondKey(Calculator::Key4222, 0, price, coupon, settlement, 12.319999);
        if (Global_Variables::bError)
            state.SkipWithError("the yield search failed");
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
}
BENCHMARK(BM_BondYieldKey)
    ->ArgNames({"settlementYear", "denormalCoupon"})
    ->Args({1900, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

namespace {

// A bond as keyed for f YTM: the i register (the search's guess), PV, PMT and the two dates.
struct KeyedBond {
    double i, pv, coupon, settlement, maturity;
};

}  // namespace

// f YTM on searches that never settle, each ending in the report: negative coupons
// against prices that no yield gives, or none that the search finds, where trials keep
// falling below -100 % a period and are pulled back.
static void BM_BondYieldNeverSettling(benchmark::State& state, KeyedBond bond)
{
    resetCalculator();
    for (auto _ : state) {
        pressBondKey(Calculator::Key4222, bond.i, bond.pv, bond.coupon, bond.settlement, bond.maturity);
        if (!Global_Variables::bError)
            state.SkipWithError("the search found a yield");
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
}
BENCHMARK_CAPTURE(BM_BondYieldNeverSettling, twoCoupons, KeyedBond{0, -100, -1, 11.082020, 7.222021})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BondYieldNeverSettling, tinyCouponsYear24,
                  KeyedBond{-150.545473, -4138.62848, -2.51914427e-7, 11.080024, 7.220025})
    ->Unit(benchmark::kMicrosecond);
// The slowest of 20,000 seeded bonds of any dates, coupons, guesses and prices while
// every pulled-back trial was priced.
BENCHMARK_CAPTURE(BM_BondYieldNeverSettling, slowestWhenPulledBackTrialsWerePriced,
                  KeyedBond{-150.21186914278977, -10899184.610305661, -0.00019801023284711966, 8.197044,
                            3.0270450000000002})
    ->Unit(benchmark::kMicrosecond);
// The slowest of 180,000 seeded bonds since, most with negative coupons: no yield gives
// the price, by a margin too thin to show before the search, which runs every round.
BENCHMARK_CAPTURE(BM_BondYieldNeverSettling, slowestSince,
                  KeyedBond{1476943.3267220722, -0.0001773732838504744, -0.029599532141608546, 4.136012,
                            4.146013})
    ->Unit(benchmark::kMicrosecond);

// The same f YTM as one step of a running program, one run tick.
static void BM_BondYieldProgramTick(benchmark::State& state)
{
    resetCalculator();
    Calculator::PrgLst[1] = "42|22";
    for (auto _ : state) {
        pressBondKey([] {}, 0, 999, denormalCoupon(), 1.010001, 12.319999);
        Calculator::prgLine = 1;
        Calculator::bPrgRun = true;
        ProgramRun::RSTimer_Action();
        if (Global_Variables::bError)
            state.SkipWithError("the yield search failed");
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
}
BENCHMARK(BM_BondYieldProgramTick)->Unit(benchmark::kMicrosecond);

// f PRICE from year 1 to 9999: every coupon of the longest bond is discounted.
static void BM_BondPriceKey(benchmark::State& state)
{
    resetCalculator();
    for (auto _ : state) {
        pressBondKey(Calculator::Key4221, 4.75, 0, 6.75, 1.010001, 12.319999);
        if (Global_Variables::bError)
            state.SkipWithError("the price failed");
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
}
BENCHMARK(BM_BondPriceKey)->Unit(benchmark::kMicrosecond);

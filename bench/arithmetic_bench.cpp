#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "operations/arithmetic_keys.h"
#include "operations/math_keys.h"

namespace {

// A chain of arithmetic and stack keys over a fixed stack, with or without the tape.
void BM_ArithmeticChain(benchmark::State& state)
{
    resetCalculator();
    Global_Variables::bPrint = state.range(0) != 0;
    using namespace Calculator;
    for (auto _ : state) {
        Stk = {0.0, 1.5, 2.5, 3.5, 4.5};
        Key40();
        Key20();
        Key34();
        Key30();
        Key4336();
        Key10();
        Key33();
        Key21();
        Key22();
        benchmark::DoNotOptimize(Stk[1]);
    }
    Global_Variables::bPrint = false;
    state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_ArithmeticChain)->Arg(0)->Arg(1);

}  // namespace

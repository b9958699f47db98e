/*
 * Times Calculator::InitMemory alone, after one untimed reset; the memory clobber keeps its stores
 * from being optimized away.
 */
#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/settings_vars.h"

static void BM_InitMemory(benchmark::State& state)
{
    resetCalculator();
    for (auto _ : state) {
        Calculator::InitMemory();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InitMemory);

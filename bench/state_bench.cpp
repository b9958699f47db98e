#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "engine/settings_vars.h"

static void BM_InitMemory(benchmark::State& state)
{
    Settings_Vars::InitSettings();
    for (auto _ : state) {
        Calculator::InitMemory();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InitMemory);

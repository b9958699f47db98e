// A program step of 4 MB read from a file (a memory file holds up to 4 MiB): the keys
// and the run tick that meet it must cost what they cost with an ordinary step.
#include <benchmark/benchmark.h>

#include "bench_state.h"

#include <string>

#include "../tests/core/key_helper.h"
#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/program_run.h"
#include "engine/settings_vars.h"

namespace {

const std::string& hugeStep()
{
    static const std::string step(4'000'000, '|');
    return step;
}

void hugeStepOnLineOne(bool trace)
{
    Global_Variables::installNullInterfaces();
    resetCalculator();
    Calculator::PrgLst[1] = hugeStep();
    Calculator::PrgLst[2] = "36";
    Settings_Vars::bTrace = trace;
    Global_Variables::bPrint = trace;
}

void press(const char* label)
{
    const int key = KeyHelper::keyIndex(label);
    Decoder::kbdDown(key);
    Decoder::kbdUp(key);
}

// One tick of the run timer executing the step (it names no operation, so the run
// would stop at the next tick).
void BM_HugeStepRunTick(benchmark::State& state)
{
    hugeStepOnLineOne(false);
    for (auto _ : state) {
        Calculator::prgLine = 1;
        Calculator::bPrgRun = true;
        Global_Variables::bError = false;
        ProgramRun::RSTimer_Action();
    }
    if (Calculator::prgLine != 2 || !Global_Variables::bError)
        state.SkipWithError("the tick did not execute the step");
}
BENCHMARK(BM_HugeStepRunTick)->Unit(benchmark::kMicrosecond);

// SST in program mode from line 0 onto the step, with trace printing off and on.
void BM_HugeStepProgramSst(benchmark::State& state)
{
    hugeStepOnLineOne(state.range(0) != 0);
    Calculator::bPrgMode = true;
    for (auto _ : state) {
        Calculator::prgLine = 0;
        press("SST");
    }
    if (Calculator::prgLine != 1)
        state.SkipWithError("SST did not reach the step");
}
BENCHMARK(BM_HugeStepProgramSst)->Arg(0)->Arg(1)->ArgNames({"trace"})->Unit(benchmark::kMicrosecond);

// BST in program mode from line 2 back onto the step, with trace printing off and on.
void BM_HugeStepProgramBst(benchmark::State& state)
{
    hugeStepOnLineOne(state.range(0) != 0);
    Calculator::bPrgMode = true;
    for (auto _ : state) {
        Calculator::prgLine = 2;
        press("g");
        press("BST");
    }
    if (Calculator::prgLine != 1)
        state.SkipWithError("BST did not reach the step");
}
BENCHMARK(BM_HugeStepProgramBst)->Arg(0)->Arg(1)->ArgNames({"trace"})->Unit(benchmark::kMicrosecond);

}  // namespace

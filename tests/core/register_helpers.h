// Helpers of the register, register-arithmetic and statistics tests.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "core_fixture.h"
#include "engine/calculator.h"
#include "engine/entry_keys.h"
#include "engine/global_variables.h"
#include "engine/program_exec.h"
#include "engine/step_table.h"

namespace register_test {

// Keys a number digit by digit, as the digit and point keys do.
inline void typeNumber(const std::string& digits)
{
    for (char c : digits) {
        if (c == '.')
            Calculator::Key48();
        else
            Calculator::Key0_9(c - '0');
    }
}

// X as it stands while its digits are being keyed in.
inline void liveEntry(double x)
{
    Calculator::Stk[1] = x;
    Calculator::editNum = "+1";
    Calculator::bEdit = true;
    Calculator::bLift = true;
}

// What a sequence of keys or program steps leaves in the stack and the registers.
struct RegisterState {
    std::array<double, Calculator::kStackSize> stack;
    std::array<double, Calculator::kRegisterCount> registers;
    std::array<double, 5> financial;  // n, i, PV, PMT, FV
    bool operator==(const RegisterState&) const = default;
};

inline RegisterState registerState()
{
    const TvmBrain& fin = *Calculator::Fin;
    return {Calculator::Stk, Calculator::StoReg, {fin.N, fin.xI, fin.PV, fin.PMT, fin.FV}};
}

inline void load(const RegisterState& m)
{
    Calculator::Stk = m.stack;
    Calculator::StoReg = m.registers;
    TvmBrain& fin = *Calculator::Fin;
    fin.N = m.financial[0];
    fin.xI = m.financial[1];
    fin.PV = m.financial[2];
    fin.PMT = m.financial[3];
    fin.FV = m.financial[4];
}

// A handler as the keystroke decoder calls it: the prefix code still in LastFn
// (none for an unprefixed key) and the argument digit in parVal.
inline void press(Calculator::KeyHandler handler, const char* prefix = nullptr, const char* argument = "")
{
    if (prefix)
        Calculator::LastFn = prefix;
    Calculator::parVal = argument;
    handler();
}

// Replaces the program memory with the steps from line 1 on and runs them to the empty line after them, or to
// the first step that leaves an error report.
inline void runProgram(std::initializer_list<const char*> steps)
{
    for (auto& programLine : Calculator::PrgLst)
        programLine.clear();
    int line = 1;
    for (const char* step : steps)
        Calculator::PrgLst[static_cast<std::size_t>(line++)] = step;
    Calculator::prgLine = 1;
    Calculator::bPrgRun = true;
    for (int guard = 0; guard < 10000 && Calculator::bPrgRun && !Global_Variables::bError; ++guard)
        Calculator::ExecuteCommand();
}

}  // namespace register_test

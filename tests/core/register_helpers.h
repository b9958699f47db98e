// Helpers of the register, register-arithmetic and statistics tests.
#pragma once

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

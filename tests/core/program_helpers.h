// Test helpers for program memory and program runs.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/calculator.h"

// Puts the steps on lines 1, 2, 3 ..., as recording them from line 0 would.
inline void loadProgram(std::initializer_list<const char*> steps, std::int64_t firstLine = 1)
{
    for (const char* step : steps)
        Calculator::PrgLst[static_cast<std::size_t>(firstLine++)] = step;
}

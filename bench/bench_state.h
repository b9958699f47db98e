// Every benchmark starts from a fresh calculator with default settings.
#pragma once

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"

inline void resetCalculator()
{
    Global_Variables::resetProcessState();
    Settings_Vars::settings = Settings_Vars::Settings{};
    Calculator::memory = Calculator::Memory{};
}

// The calculator memory and the settings as plain values, until the core keeps
// them so itself; the readers stage into these and apply them in one step.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/calculator.h"
#include "engine/settings_vars.h"

namespace Calculator {
struct Memory {
    std::array<double, kStackSize> Stk{};
    std::array<double, kRegisterCount> StoReg{};
    std::array<std::int64_t, kRegisterCount> Nj{};
    std::array<std::string, kProgramLines> PrgLst{};
    std::int64_t prgLine = 0;
    TvmBrain fin;
};
}  // namespace Calculator

namespace Settings_Vars {
struct Settings {
    bool bClickSnd = true;
    bool bDecPer = false;
    bool bDelDigit = false;
    bool bEffSnd = true;
    bool bFast = false;
    bool bHilight = true;
    bool bOnKeyQuit = false;
    bool bPrgIns = false;
    bool bSpeak = false;
    bool bTrace = false;
    std::string decSep = ".";
    std::string fDate = "M.DY";
    std::string fixMode = "FIX";
    std::string thSep = ",";
    std::int64_t iClickVol = 100;
    std::int64_t iDspBrth = 9;
    std::int64_t iEffVol = 50;
    std::int64_t nDecs = 2;
    std::int64_t nDigits = 10;
    std::map<std::int64_t, std::int64_t> keyAsciiEquiv;
    bool operator==(const Settings&) const = default;
};
}  // namespace Settings_Vars

namespace StateValues {
Calculator::Memory memory();
void setMemory(const Calculator::Memory& memory);
Settings_Vars::Settings settings();
void setSettings(const Settings_Vars::Settings& settings);
}  // namespace StateValues

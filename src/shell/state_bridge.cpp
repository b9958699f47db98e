/*
 * Copies the global variables of the calculator and the settings out into plain structs and back.
 * The getters take a snapshot that a caller may change freely; the setters assign the whole of it,
 * member by member. A new field needs a line in both directions.
 */
#include "shell/state_bridge.h"

namespace StateValues {

Calculator::Memory memory()
{
    using namespace Calculator;
    // Filled by position, so the order must stay that of Memory's members.
    return {Stk, StoReg, Nj, PrgLst, prgLine, *Fin};
}

void setMemory(const Calculator::Memory& memory)
{
    Calculator::Stk = memory.Stk;
    Calculator::StoReg = memory.StoReg;
    Calculator::Nj = memory.Nj;
    Calculator::PrgLst = memory.PrgLst;
    Calculator::prgLine = memory.prgLine;
    *Calculator::Fin = memory.fin;
}

Settings_Vars::Settings settings()
{
    using namespace Settings_Vars;
    // Swapping two of these bools would still compile and mix up the settings.
    return {bClickSnd, bDecPer, bDelDigit, bEffSnd, bFast,    bHilight, bOnKeyQuit, bPrgIns, bSpeak, bTrace,
            decSep,    fDate,   fixMode,   thSep,   iClickVol, iDspBrth, iEffVol,    nDecs,   nDigits, keyAsciiEquiv};
}

void setSettings(const Settings_Vars::Settings& s)
{
    using namespace Settings_Vars;
    bClickSnd = s.bClickSnd;
    bDecPer = s.bDecPer;
    bDelDigit = s.bDelDigit;
    bEffSnd = s.bEffSnd;
    bFast = s.bFast;
    bHilight = s.bHilight;
    bOnKeyQuit = s.bOnKeyQuit;
    bPrgIns = s.bPrgIns;
    bSpeak = s.bSpeak;
    bTrace = s.bTrace;
    decSep = s.decSep;
    fDate = s.fDate;
    fixMode = s.fixMode;
    thSep = s.thSep;
    iClickVol = s.iClickVol;
    iDspBrth = s.iDspBrth;
    iEffVol = s.iEffVol;
    nDecs = s.nDecs;
    nDigits = s.nDigits;
    keyAsciiEquiv = s.keyAsciiEquiv;
}

}  // namespace StateValues

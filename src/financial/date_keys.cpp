/*
 * Runs the date keys on the stack: two keys set the layout that DateBrain reads, one adds days to
 * a date, and one finds the days between two dates. Each completes the pending entry first, and a
 * refused date returns before a result is written to the stack.
 */
#include "financial/date_keys.h"

#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "financial/date_brain.h"
#include "financial/report_detail.h"

namespace Calculator {

namespace {

void setLayout(const char* layout, const char* keys, const char* text)
{
    Global_Methods::printPendingEntry();
    Settings_Vars::fDate = layout;
    EndOfEditing();
    Global_Methods::printTape(keys, text);
}

}  // namespace

void Key434() { setLayout("D.MY", "Set [ DMY ] ", "DD.MMYYYY"); }

void Key435() { setLayout("M.DY", "Set [ MDY ] ", "MM.DDYYYY"); }

void Key4316()
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = "ERROR: 'DATE' calculation";
    DateBrain date(Stk[2]);
    if (!date.HasDate()) {
        Global_Methods::setDetail(kInvalidDate);
        return;
    }
    const std::string text = date.AddDays(Stk[1]);
    if (!date.HasDate()) {
        Global_Methods::setDetail("Date out of range (years 1...9999)");
        return;
    }
    // The day count is kept in Stk[0] before DropStack removes it.
    Stk[0] = Stk[1];
    Stk[2] = date.DateValue();
    DropStack();
    EndOfEditing();
    // The text with the weekday replaces the plain number on the display line, so it is set after
    // editing has ended.
    dspLine = text;
    Global_Methods::printTape("[ DATE ] =", dspLine);
}

void Key4326()
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = "ERROR: '∆DYS' calculation";
    const DateBrain first(Stk[2]);
    const DateBrain second(Stk[1]);
    if (!first.HasDate() || !second.HasDate()) {
        Global_Methods::setDetail(kInvalidDate);
        return;
    }
    // Both dates are already held in first and second, so their stack cells can be overwritten.
    // From 15 January to 31 March 2023, Stk[1] gets 75 actual days and Stk[2] gets 76 on the
    // 30/360 basis; both are negative when the second date is earlier.
    Stk[0] = Stk[1];
    Stk[1] = second.DaysTotal("ACT") - first.DaysTotal("ACT");
    Stk[2] = second.DeltaDays360(first);
    EndOfEditing();
    Global_Methods::printTape("[ ∆DYS ]₃₆₀ =", Global_Methods::Display(Stk[2]));
    Global_Methods::printTape("[ ∆DYS ]₃₆₅ =", Global_Methods::displayOfX());
}

}  // namespace Calculator

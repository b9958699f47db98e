/*
 * Handles keys that set the number format or put a special text in dspLine. The format keys change
 * Settings_Vars, which Display reads, while PREFIX and MEM build their text after EndOfEditing and
 * also send it to the tape.
 */
#include "engine/mode_keys.h"

#include <cmath>
#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"
#include "engine/settings_vars.h"

namespace Calculator {

namespace {

// The digits of |value| rounded to the display's digit count, without point or exponent.
std::string mantissaDigits(double value, int digits)
{
    if (!std::isfinite(value))
        return std::string(static_cast<std::size_t>(digits), '0');
    // One digit stands before the point, hence digits - 1 decimals: with 10 digits, 123.45 becomes
    // "1.234500000E+02" and leaves "1234500000".
    std::string text = NumberText::scientific(std::fabs(value), digits - 1);
    text = text.substr(0, text.find('E'));
    std::erase(text, '.');
    return text;
}

std::string atLeastThreeDigits(int count)
{
    std::string text = std::to_string(count);
    // Pads only: 7 gives "007", while a count of four digits keeps its length.
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    return text;
}

}  // namespace

void Key4209()
{
    Settings_Vars::nDecs = NumberText::parseInteger(parVal);
    Settings_Vars::fixMode = "FIX";
    // displayOfX runs after the format has changed, so the tape shows X in the new one.
    Global_Methods::printTape(" [ FIX ] " + parVal, Global_Methods::displayOfX());
    EndOfEditing();
}

void Key4248()
{
    Settings_Vars::nDecs = 6;
    Settings_Vars::fixMode = "SCI";
    EndOfEditing();
    Global_Methods::printTape("[ FIX ] SCI", Global_Methods::displayOfX());
}

void Key4236()
{
    EndOfEditing();
    dspLine = mantissaDigits(Stk[1], Settings_Vars::digits());
    Global_Methods::printTape("[ PREFIX ]", dspLine);
}

void Key439()
{
    // Comes before EndOfEditing because it prints only while bEdit is set.
    Global_Methods::printPendingEntry();
    EndOfEditing();
    int freeLines = 0;
    for (const std::string& line : PrgLst)
        if (line.empty())
            ++freeLines;
    const std::string count = atLeastThreeDigits(freeLines);
    dspLine = " P-" + count + " r-20";
    if (Settings_Vars::bSpeak)
        Global_Variables::objSpeech->speak(count + " Free program lines, 20 storage registers");
    Global_Methods::printTape("[ MEM ] ", dspLine);
}

}  // namespace Calculator

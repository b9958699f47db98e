/*
 * Builds a number key by key as text in editNum and keeps X equal to it. The first digit, point or
 * EEX opens the entry through startEntry, which lifts the stack if lift is on; later keys edit the
 * text while bEdit is set. CLx, ENTER and a sign change outside an entry finish through
 * EndOfEditing. entryStepRows ties the same handlers to the codes of program steps.
 */
#include "engine/entry_keys.h"

#include <string>

#include "engine/calculator.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/last_fn_codes.h"
#include "engine/mode_keys.h"
#include "engine/number_text.h"
#include "engine/settings_vars.h"
#include "engine/step_table.h"

namespace Calculator {

namespace {

// Σ+ leaves its marker for the next Σ+ or Σ−; keying in the next data point must not lose it.
void setLastFnKeepingSigma(const char* value)
{
    if (LastFn != LastFnCode::SigmaPlus)
        LastFn = value;
}

void refuseKey() { Global_Methods::PlaySound(-1); }

bool hasExponent() { return editNum.find('E') != std::string::npos; }

// The text must begin with a sign, since Key16 flips the character at index 0. LiftStack turns
// lift off, so callers turn it on again.
void startEntry(const char* text)
{
    if (bLift)
        LiftStack();
    editNum = text;
    bEdit = true;
}

void showEntry()
{
    Stk[1] = NumberText::parseNumber(editNum);
    DisplayEdit();
}

// Characters of the entry that take a digit place: the sign and every digit.
int mantissaPlaces()
{
    int places = 0;
    for (char c : editNum)
        if (c != '.')
            ++places;
    return places;
}

}  // namespace

void Key0_9(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    const char key = static_cast<char>('0' + digit);
    if (!bEdit) {
        startEntry("+");
        editNum += key;
    } else if (const auto e = editNum.find('E'); e != std::string::npos) {
        // The exponent always has two digits: the older one drops off on the left.
        if (e + 3 < editNum.size()) {
            // The digits shift left: after "E+05", pressing 3 gives "E+53".
            editNum[e + 2] = editNum[e + 3];
            editNum[e + 3] = key;
        }
    } else if (mantissaPlaces() > Settings_Vars::digits()) {
        // The sign counts as a place: with the digits setting at 10, "+123456789" has 10 and takes
        // another digit, then "+1234567890" has 11 and refuses. The entry stays open and
        // unchanged.
        refuseKey();
        return;
    } else {
        editNum += key;
    }
    setLastFnKeepingSigma("");
    // Lift matters again once this entry is closed; until then bEdit keeps further digits from
    // lifting.
    bLift = true;
    showEntry();
}

void Key48()
{
    if (!bEdit) {
        startEntry("+0.");
        setLastFnKeepingSigma(LastFnCode::Point);
        Stk[1] = 0.0;
        bLift = true;
        DisplayEdit();
        return;
    }
    // A second point, or one inside the exponent, is refused. An accepted point does not change
    // the value, so X needs no new parse.
    if (hasExponent() || editNum.find('.') != std::string::npos)
        refuseKey();
    else
        editNum += '.';
    bLift = true;
    DisplayEdit();
}

void Key26()
{
    if (!bEdit) {
        startEntry("+1E+00");
        setLastFnKeepingSigma("");
        Stk[1] = 1.0;
        bLift = true;
        DisplayEdit();
        return;
    }
    // The integer part, sign included, must leave room for the exponent on the display.
    const auto point = editNum.find('.');
    // With the digits setting at 10 the limit is 8 places: "+1234567" may take an exponent,
    // "+12345678" may not. Decimals are not counted.
    const auto integerPlaces = static_cast<int>(point == std::string::npos ? editNum.size() : point);
    if (hasExponent() || integerPlaces > Settings_Vars::digits() - 2) {
        refuseKey();
        return;
    }
    editNum += "E+00";
    DisplayEdit();
}

void Key16()
{
    // A zero has no sign to change, not even a typed "0." still being keyed in.
    if (Stk[1] == 0.0)
        return;
    if (bEdit) {
        const auto e = editNum.find('E');
        // Once an exponent has been started, the key changes its sign and not the number's:
        // "+12E+03" becomes "+12E-03".
        const std::size_t signAt = e == std::string::npos ? 0 : e + 1;
        if (signAt < editNum.size())
            editNum[signAt] = editNum[signAt] == '-' ? '+' : '-';
        setLastFnKeepingSigma("");
        showEntry();
        return;
    }
    Stk[1] = -Stk[1];
    Global_Methods::printTape("[ CHS ]", Global_Methods::displayOfX());
    EndOfEditing();
}

void DelDigit()
{
    // With just the sign left there is no digit to delete, so the key acts as CLx.
    if (!bEdit || editNum.size() < 2) {
        Key35();
        return;
    }
    // The record needs the text as it was before the deletion.
    addUndoRecord("DEL|" + editNum);
    bUndo = true;
    if (const auto e = editNum.find('E'); e != std::string::npos) {
        const std::string mantissa = editNum.substr(0, e);
        // Deleting shifts the exponent right, then removes it: "+12E+34" becomes "+12E+03",
        // "+12E+00" and then "+12". A negative one turns from "-00" to "+00" first, which takes
        // one press more.
        const std::string exponent = editNum.substr(e + 1);
        if (exponent == "+00")
            editNum = mantissa;
        else if (exponent == "-00")
            editNum = mantissa + "E+00";
        else if (exponent.size() >= 2)
            editNum = mantissa + "E" + exponent[0] + "0" + exponent[1];
    } else {
        editNum.pop_back();
    }
    showEntry();
}

void Key35()
{
    // A second CLx in a row also empties the undo list. EndOfEditing then clears the marker, so a
    // third press records X again like a first one.
    if (LastFn == LastFnCode::Clx) {
        UndoStack.clear();
        Stk[1] = 0.0;
        EndOfEditing();
    } else {
        addUndoRecord("STK|1|" + undoValue(Stk[1]));
        Stk[1] = 0.0;
        EndOfEditing();
        // The marker and bUndo are set after EndOfEditing, which resets both.
        LastFn = LastFnCode::Clx;
        bUndo = true;
    }
    bLift = false;
    Global_Methods::printTape("[ CLX ] ", Global_Methods::displayOfX());
}

void Key36()
{
    // Lifts whatever bLift says: X stays in place and its copy goes to Y. Lift is turned off
    // below, after EndOfEditing has turned it on, so the next number replaces X.
    LiftStack();
    Global_Methods::printTape("[ ENTER ]", Global_Methods::displayOfX());
    EndOfEditing();
    bLift = false;
    LastFn = LastFnCode::Enter;
}

std::vector<StepRow> entryStepRows()
{
    // A step handler takes no arguments, so each digit has its own lambda that passes it on.
    static constexpr KeyHandler kDigitSteps[10] = {
        [] { Key0_9(0); }, [] { Key0_9(1); }, [] { Key0_9(2); }, [] { Key0_9(3); }, [] { Key0_9(4); },
        [] { Key0_9(5); }, [] { Key0_9(6); }, [] { Key0_9(7); }, [] { Key0_9(8); }, [] { Key0_9(9); },
    };
    std::vector<StepRow> rows = {
        {16, kNoField, kNoField, Key16}, {26, kNoField, kNoField, Key26}, {35, kNoField, kNoField, Key35},
        {36, kNoField, kNoField, Key36}, {48, kNoField, kNoField, Key48}, {42, 48, kNoField, Key4248},
    };
    for (int digit = 0; digit <= 9; ++digit) {
        rows.push_back({digit, kNoField, kNoField, kDigitSteps[digit]});
        // The ten steps of 42 and a digit share one handler, which is not given the digit.
        rows.push_back({42, digit, kNoField, Key4209});
    }
    return rows;
}

}  // namespace Calculator

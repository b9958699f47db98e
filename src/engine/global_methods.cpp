/*
 * Carries the core's requests to sound, tape, speech and dialogs through the interface pointers in
 * Global_Variables. An error takes two steps: setError or setDetail stores the text and raises
 * bError, then ShowErrorMessage takes the report and delivers it. Tape lines are written only
 * while bPrint is set.
 */
#include "engine/global_methods.h"

#include <algorithm>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"

namespace Global_Methods {

void PlaySound(std::int64_t n)
{
    using namespace Settings_Vars;
    // A number outside 0 to 6 keeps sound -1 and the effects volume, and neither sound switch
    // silences it.
    std::int64_t volume = iEffVol;
    int sound = -1;
    if (n == 0 || n == 1) {
        if (!bClickSnd)
            return;
        sound = static_cast<int>(n);
        volume = iClickVol;
    } else if (n >= 2 && n <= 6) {
        if (!bEffSnd)
            return;
        sound = static_cast<int>(n);
    }
    // Clamped while still 64 bits wide, so the narrowing cast cannot wrap: 300 plays at 100, -5 at
    // 0.
    Global_Variables::objSound->play(sound, static_cast<int>(std::clamp<std::int64_t>(volume, 0, 100)));
}

void ShowErrorMessage()
{
    // Taken before it is shown: a report raised while the modal box is open stays
    // pending instead of being cleared with this one.
    const std::string title = Global_Variables::errTitle;
    const std::string message = title + "\n" + Global_Variables::errMsg;
    Global_Variables::bError = false;
    if (Global_Variables::bPrint)
        Global_Variables::objTape->PrintKey("*" + title + "*", "");
    if (Settings_Vars::bSpeak)
        Global_Variables::objSpeech->speak(message);
    Global_Variables::objDialogs->showError(message);
}

void setError(const std::string& title, const std::string& detail)
{
    Global_Variables::errTitle = title;
    setDetail(detail);
}

// Leaves errTitle as it is, so the title must be set beforehand.
void setDetail(const std::string& detail)
{
    Global_Variables::bError = true;
    Global_Variables::errMsg = detail;
}

void printTape(const std::string& keys, const std::string& text)
{
    if (Global_Variables::bPrint)
        Global_Variables::objTape->PrintKey(keys, text);
}

void printPendingEntry()
{
    if (Global_Variables::bPrint && Calculator::bEdit)
        Global_Variables::objTape->PrintKey("", Display(Calculator::Stk[1]));
}

std::string displayOfX() { return Display(Calculator::Stk[1]); }

}  // namespace Global_Methods

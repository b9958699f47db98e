/*
 * Puts the interface pointers and the process-wide state back to their starting values. The two
 * functions are independent: neither touches what the other restores.
 */
#include "engine/global_variables.h"

#include "engine/calculator.h"

namespace Global_Variables {

void installNullInterfaces()
{
    objCalc = &detail::nullFace;
    objTape = &detail::nullTape;
    objMem = &detail::nullMem;
    objSound = &detail::nullSound;
    objSpeech = &detail::nullSpeech;
    objDialogs = &detail::nullDialogs;
    objApp = &detail::nullApp;
}

void resetProcessState()
{
    Calculator::LastFn.clear();
    Calculator::lblSeq.clear();
    Calculator::bPrgMode = false;
    Calculator::bPrgRun = false;
    Calculator::bPause = false;
    bError = false;
    errTitle.clear();
    errMsg.clear();
    bPrint = false;
    bOFF = false;
    buUpEvent = false;
    bWinTape = false;
    bWinMem = false;
    maxIteration = defaultMaxIteration;
}

}  // namespace Global_Variables

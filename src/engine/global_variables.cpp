#include "engine/global_variables.h"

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

}  // namespace Global_Variables

// Shared program state: the core's part (the GUI adds its own beside it).
#pragma once

#include <cstdint>
#include <string>

#include "engine/gui_interfaces.h"

namespace Global_Variables {

namespace detail {
inline NullCalcFace nullFace;
inline NullTape nullTape;
inline NullMemoryView nullMem;
inline NullSound nullSound;
inline NullSpeech nullSpeech;
inline NullDialogs nullDialogs;
inline NullAppRequests nullApp;
}  // namespace detail

// Never null: a do-nothing stand-in serves until the real object is installed.
inline ICalcFace* objCalc = &detail::nullFace;
inline ITape* objTape = &detail::nullTape;
inline IMemoryView* objMem = &detail::nullMem;
inline ISound* objSound = &detail::nullSound;
inline ISpeech* objSpeech = &detail::nullSpeech;
inline IDialogs* objDialogs = &detail::nullDialogs;
inline IAppRequests* objApp = &detail::nullApp;

// Puts the do-nothing stand-ins back (the GUI objects are going away, or a test ends).
void installNullInterfaces();
// Puts the modes, the pending prefix, the error report and the process flags back as
// at process start: what neither the calculator memory nor the settings hold.
void resetProcessState();

// The error report.
inline bool bError = false;
inline std::string errTitle;
inline std::string errMsg;

inline bool bPrint = false;     // tape printing is on
inline bool bOFF = false;       // the calculator is switched off
inline bool buUpEvent = false;  // a key-up action is armed
inline bool bWinTape = false;   // the tape panel is shown
inline bool bWinMem = false;    // the memory panel is shown

inline constexpr std::int64_t defaultMaxIteration = 2000;
inline std::int64_t maxIteration = defaultMaxIteration;
inline constexpr std::int64_t maxlistsize = 999;
inline constexpr double pi = 3.141592653589793;

inline const std::string appName = "Ombrix-Q7X Kestro";
inline const std::string appVersion = "5.1.1";
// The on-line help page opened by f ON; fixed at build time, never read from a file.
inline const std::string appWebPage = "https://q7x-kestro.example.org/help";

}  // namespace Global_Variables

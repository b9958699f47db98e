// The user settings, read across the system; every change takes effect at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Settings_Vars {

inline bool bClickSnd = true;
inline bool bDecPer = false;
inline bool bDelDigit = false;
inline bool bEffSnd = true;
inline bool bFast = false;
inline bool bHilight = true;
inline bool bOnKeyQuit = false;
inline bool bPrgIns = false;
inline bool bSpeak = false;
inline bool bTrace = false;
inline std::string decSep = ".";
inline std::string fDate = "M.DY";
inline std::string fixMode = "FIX";
inline std::string thSep = ",";
inline std::int64_t iClickVol = 100;
inline std::int64_t iDspBrth = 9;
inline std::int64_t iEffVol = 9;
inline std::int64_t nDecs = 2;
inline std::int64_t nDigits = 10;
// Character code of a typed key -> key index of the calculator key it presses.
inline std::map<std::int64_t, std::int64_t> keyAsciiEquiv;

// Restores every default but bTrace's, and marks both panels hidden.
void InitSettings();

// The default keyboard equivalents, in key-index order.
std::map<std::int64_t, std::int64_t> defaultKeyEquivalents();

// nDecs and nDigits may come out of range from files; every use reads them clamped.
int decimals();  // 0 to 9
int digits();    // 10 to 16

}  // namespace Settings_Vars

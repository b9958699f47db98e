// The user settings, read across the system; every change takes effect at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Settings_Vars {

// The default keyboard equivalents, in key-index order.
std::map<std::int64_t, std::int64_t> defaultKeyEquivalents();

// Every setting; the defaults are what InitSettings restores.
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
    // Character code of a typed key -> key index of the calculator key it presses.
    std::map<std::int64_t, std::int64_t> keyAsciiEquiv = defaultKeyEquivalents();

    bool operator==(const Settings&) const = default;
};

// The one instance, as it stands from process start until the first InitSettings.
inline Settings settings = [] {
    Settings start;
    start.iEffVol = 9;
    start.keyAsciiEquiv.clear();  // no table until InitSettings
    return start;
}();

inline bool& bClickSnd = settings.bClickSnd;
inline bool& bDecPer = settings.bDecPer;
inline bool& bDelDigit = settings.bDelDigit;
inline bool& bEffSnd = settings.bEffSnd;
inline bool& bFast = settings.bFast;
inline bool& bHilight = settings.bHilight;
inline bool& bOnKeyQuit = settings.bOnKeyQuit;
inline bool& bPrgIns = settings.bPrgIns;
inline bool& bSpeak = settings.bSpeak;
inline bool& bTrace = settings.bTrace;
inline std::string& decSep = settings.decSep;
inline std::string& fDate = settings.fDate;
inline std::string& fixMode = settings.fixMode;
inline std::string& thSep = settings.thSep;
inline std::int64_t& iClickVol = settings.iClickVol;
inline std::int64_t& iDspBrth = settings.iDspBrth;
inline std::int64_t& iEffVol = settings.iEffVol;
inline std::int64_t& nDecs = settings.nDecs;
inline std::int64_t& nDigits = settings.nDigits;
inline std::map<std::int64_t, std::int64_t>& keyAsciiEquiv = settings.keyAsciiEquiv;

// Restores every default but bTrace's, and marks both panels hidden.
void InitSettings();

// nDecs, nDigits and iDspBrth may come out of range from files; every use reads them
// clamped.
int decimals();    // 0 to 9
int digits();      // 10 to 16
int brightness();  // 0 to 9

}  // namespace Settings_Vars

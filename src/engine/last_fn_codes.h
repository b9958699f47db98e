// The texts Calculator::LastFn holds: a pending prefix (the key codes pressed so
// far, joined by "|") or the marker a key leaves for the key after it. Every
// reader and writer uses these names, so the two sides always compare the same text.
#pragma once

namespace Calculator::LastFnCode {

// Pending prefixes.
inline constexpr const char* F = "42";
inline constexpr const char* G = "43";
inline constexpr const char* Sto = "44";
inline constexpr const char* Rcl = "45";
inline constexpr const char* RclG = "45|43";
inline constexpr const char* StoPoint = "44|48";
inline constexpr const char* RclPoint = "45|48";
inline constexpr const char* Gto = "43|33";
inline constexpr const char* GtoPoint = "43|33|48";

// Markers of the key just done.
inline constexpr const char* Sst = "SST";          // SST held: its release shows the line
inline constexpr const char* Tvm = "TVM";          // a TVM key: the next register key solves
inline constexpr const char* ClearFin = "42|34";   // a CLEAR FIN that cleared
inline constexpr const char* ClearSums = "42|32";  // a CLEAR Σ that cleared
inline constexpr const char* ClearReg = "42|35";   // a CLEAR REG that cleared
inline constexpr const char* SigmaPlus = "49";     // Σ+: the y still in Y was counted
inline constexpr const char* Clx = "35";           // a CLx that saved X for undo
inline constexpr const char* Enter = "36";         // ENTER: the next number overwrites X
inline constexpr const char* Point = "48";         // an entry started with the point

}  // namespace Calculator::LastFnCode

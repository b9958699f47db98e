// The whole state of the calculator, and the stack primitives every key is built from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "financial/tvm_brain.h"

namespace Calculator {

inline constexpr int kStackSize = 5;      // 0 LastX, 1 X, 2 Y, 3 Z, 4 T
inline constexpr int kRegisterCount = 100;
inline constexpr int kProgramLines = 1000;  // 0 to 999
inline constexpr std::size_t kUndoLimit = 1000;

inline std::array<double, kStackSize> Stk{};
inline std::array<double, kRegisterCount> StoReg{};
inline std::array<std::int64_t, kRegisterCount> Nj{};
inline std::array<std::string, kProgramLines> PrgLst{};
inline std::int64_t prgLine = -1;
inline std::vector<std::string> UndoStack;
inline std::string editNum;
inline std::string dspLine = "0.00";

namespace detail {
inline TvmBrain finInstance;
}
// The single financial-register object; it exists for the whole process.
inline TvmBrain* const Fin = &detail::finInstance;

inline std::string LastFn;  // pending prefix code or two-press marker
inline std::string lblSeq;  // text of the key-sequence annunciator
inline std::string parVal;  // argument digits of the current key sequence

inline bool bEdit = false;
inline bool bLift = false;
inline bool bUndo = false;
inline bool bPending = false;  // nothing sets it; a new entry lifts on bLift alone
inline bool bPrgMode = false;
inline bool bPrgRun = false;
inline bool bPause = false;

// Resets the calculator memory (not the modes, the pending prefix or the settings).
void InitMemory();

void LiftStack();
void DropStack();
// Closes the current entry or key sequence and renews dspLine.
void EndOfEditing();

// Undo records, oldest first; the list keeps at most the newest kUndoLimit records.
void addUndoRecord(std::string record);
// The locale-independent text of a value in an undo record.
std::string undoValue(double value);

}  // namespace Calculator

// The whole state of the calculator, and the stack primitives every key is built from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "financial/tvm_brain.h"

namespace Calculator {

inline constexpr int kStackSize = 5;  // 0 LastX, 1 X, 2 Y, 3 Z, 4 T
inline constexpr int kRegisterCount = 100;
inline constexpr int kProgramLines = 1000;  // 0 to 999
inline constexpr std::size_t kUndoLimit = 1000;

namespace detail {
template <typename T, std::size_t N> constexpr std::array<T, N> filled(T value)
{
    std::array<T, N> items{};
    items.fill(value);
    return items;
}
}  // namespace detail

// The calculator memory: what InitMemory resets and the memory files carry. The
// defaults are the state of a fresh calculator.
struct Memory {
    std::array<double, kStackSize> Stk{};
    std::array<double, kRegisterCount> StoReg{};
    std::array<std::int64_t, kRegisterCount> Nj = detail::filled<std::int64_t, kRegisterCount>(1);
    std::array<std::string, kProgramLines> PrgLst{};
    std::int64_t prgLine = 0;
    std::vector<std::string> UndoStack;
    std::string editNum;
    std::string dspLine = "+0.00";
    TvmBrain fin;
    std::string parVal;  // argument digits of the current key sequence
    bool bEdit = false;
    bool bLift = true;
    bool bUndo = false;
    bool bPending = false;  // nothing sets it; a new entry lifts on bLift alone

    bool operator==(const Memory&) const = default;
};

// The one instance, as it stands from process start until the first InitMemory.
inline Memory memory = [] {
    Memory start;
    start.Nj = {};
    start.prgLine = -1;
    start.dspLine = "0.00";
    start.bLift = false;
    return start;
}();

inline std::array<double, kStackSize>& Stk = memory.Stk;
inline std::array<double, kRegisterCount>& StoReg = memory.StoReg;
inline std::array<std::int64_t, kRegisterCount>& Nj = memory.Nj;
inline std::array<std::string, kProgramLines>& PrgLst = memory.PrgLst;
inline std::int64_t& prgLine = memory.prgLine;
inline std::vector<std::string>& UndoStack = memory.UndoStack;
inline std::string& editNum = memory.editNum;
inline std::string& dspLine = memory.dspLine;
// The single financial-register object; it exists for the whole process.
inline TvmBrain* const Fin = &memory.fin;
inline std::string& parVal = memory.parVal;
inline bool& bEdit = memory.bEdit;
inline bool& bLift = memory.bLift;
inline bool& bUndo = memory.bUndo;
inline bool& bPending = memory.bPending;

inline std::string LastFn;  // pending prefix code or two-press marker
inline std::string lblSeq;  // text of the key-sequence annunciator
inline bool bPrgMode = false;
inline bool bPrgRun = false;
inline bool bPause = false;

// Resets the calculator memory (not the modes, the pending prefix or the settings;
// Global_Variables::resetProcessState puts those back).
void InitMemory();

void LiftStack();
void DropStack();
// A pasted number into X: the stack lifts as for a new entry, and the tape line
// "Paste" follows. No number (text that read as none) changes nothing and sounds
// the error. The caller ends the entry afterwards.
void pasteIntoX(std::optional<double> value);
// Closes the current entry or key sequence and renews dspLine. It always turns lift
// on; the keys after which a new entry must not lift (ENTER, CLx, Σ+, Σ−) turn it off
// again after calling it.
void EndOfEditing();

// How lift works, from X=7 Y=8 Z=9 T=4 with lift on (as after a result), keying 2 ENTER 3 +:
//   2      X=2 Y=7 Z=8 T=9  a new entry lifts first, T falls off; lift on, and the
//                           entry open, so a further digit joins it instead
//   ENTER  X=2 Y=2 Z=7 T=8  lifts a copy of X into Y, closes the entry, lift off
//   3      X=3 Y=2 Z=7 T=8  no lift: the new entry writes over the copy in X
//   +      X=5 Y=7 Z=8 T=8  Y+X, the stack drops (T copied down), LastX=3; lift on,
//                           so the next entry pushes the 5 up
// ENTER turns lift off because it has pushed X up already: the copy it leaves in X is
// there for the next entry to write over, not to be pushed up a second time.

// Undo records, oldest first; the list keeps at most the newest kUndoLimit records.
void addUndoRecord(std::string record);
// The locale-independent text of a value in an undo record.
std::string undoValue(double value);

}  // namespace Calculator

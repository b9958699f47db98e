/*
 * Moves numbers between X and the storage registers, and clears the calculator's memories. The STO
 * and RCL handlers turn parVal into an index, check it, and share storeX or recallInto for the
 * transfer; a tape line follows only when the index was accepted. The dot forms differ by an
 * offset of 10 and a narrower range. CLEAR REG writes each old value as an undo record before
 * zeroing it, so recording and clearing must stay in that order.
 */
#include "operations/register_keys.h"

#include <charconv>
#include <limits>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/number_text.h"

namespace Calculator {

namespace {

constexpr std::int64_t kDotOffset = 10;  // R.0 is register 10
constexpr std::int64_t kLastDotRegister = kDotOffset + 9;

std::int64_t registerIndex() { return NumberText::parseInteger(parVal); }

// The index of STO . d and RCL . d; saturates instead of wrapping at the top of the range.
std::int64_t dotRegisterIndex()
{
    const std::int64_t digit = registerIndex();
    // Digit 3 gives register 13. Near the top of the range the addition would be signed overflow,
    // which is undefined, so the maximum comes back instead and isDotIndex then refuses it.
    if (digit > std::numeric_limits<std::int64_t>::max() - kDotOffset)
        return std::numeric_limits<std::int64_t>::max();
    return digit + kDotOffset;
}

// Must hold before an index is cast to std::size_t: a negative one would become a huge subscript.
bool isStorageIndex(std::int64_t index) { return index >= 0 && index < kRegisterCount; }

bool isDotIndex(std::int64_t index) { return index >= kDotOffset && index <= kLastDotRegister; }

// Ends the entry first, so a refused STO has ended it too.
bool storeX(std::int64_t index, bool valid, const char* title)
{
    EndOfEditing();
    if (!valid) {
        Global_Methods::setError(title, invalidRegisterDetail(index));
        return false;
    }
    // The index is not checked again here, so `valid` must already mean that it lies inside
    // StoReg.
    StoReg[static_cast<std::size_t>(index)] = Stk[1];
    return true;
}

// The caller has checked the index. The lift comes before X is overwritten; with bLift off, the
// recalled value simply replaces X.
void recallInto(std::int64_t index)
{
    if (bLift)
        LiftStack();
    Stk[1] = StoReg[static_cast<std::size_t>(index)];
    EndOfEditing();
}

}  // namespace

std::string wholeNumberText(std::int64_t value, int width)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 24 characters hold every 64-bit value
    std::string digits(buffer, end);
    // The sign does not count towards the width and the zeros go after it: 7 at width 2 gives
    // "07", and -5 gives "-05".
    const bool negative = value < 0;
    const std::size_t shown = digits.size() - (negative ? 1 : 0);
    if (shown < static_cast<std::size_t>(width))
        digits.insert(negative ? 1 : 0, static_cast<std::size_t>(width) - shown, '0');
    return digits;
}

std::string invalidRegisterDetail(std::int64_t index)
{
    return "Invalid register index " + wholeNumberText(index);
}

// Reads the live register and its Nj entry, so call it before either is changed.
void addRegisterUndoRecord(int index)
{
    const auto j = static_cast<std::size_t>(index);
    addUndoRecord("REG|" + wholeNumberText(index) + "|" + undoValue(StoReg[j]) + "|" +
                  wholeNumberText(Nj[j]));
}

void addStackUndoRecord(int index)
{
    addUndoRecord("STK|" + wholeNumberText(index) + "|" + undoValue(Stk[static_cast<std::size_t>(index)]));
}

void Key44()
{
    const std::int64_t index = registerIndex();
    if (storeX(index, isStorageIndex(index), "ERROR: 'STO' operation"))
        Global_Methods::printTape("[ STO ] " + wholeNumberText(index), Global_Methods::displayOfX());
}

void Key45()
{
    Global_Methods::printPendingEntry();
    const std::int64_t index = registerIndex();
    if (!isStorageIndex(index)) {
        // The entry stays live: nothing has happened yet.
        Global_Methods::setError("ERROR: 'RCL' operation", invalidRegisterDetail(index));
        return;
    }
    recallInto(index);
    Global_Methods::printTape("[ RCL ] " + wholeNumberText(index) + " =", Global_Methods::displayOfX());
}

void Key4448()
{
    Global_Methods::printPendingEntry();
    const std::int64_t index = dotRegisterIndex();
    if (storeX(index, isDotIndex(index), "ERROR: 'STO.' operation"))
        Global_Methods::printTape("[ STO ] " + wholeNumberText(index, 2), "");
}

void Key4548()
{
    Global_Methods::printPendingEntry();
    const std::int64_t index = dotRegisterIndex();
    if (!isDotIndex(index)) {
        Global_Methods::setError("ERROR: 'RCL.' operation", invalidRegisterDetail(index));
        // A refused dot register ends the entry, whereas a refused RCL d leaves it live.
        EndOfEditing();
        return;
    }
    recallInto(index);
    Global_Methods::printTape("[ RCL ] " + wholeNumberText(index, 2), Global_Methods::displayOfX());
}

void Key4235()
{
    // Drops older records, so the stack then holds only what this clear adds.
    UndoStack.clear();
    if (LastFn == LastFnCode::ClearReg) {
        // A second CLEAR REG in a row (a program step) clears nothing more.
        EndOfEditing();
    } else {
        for (int j = 0; j < kRegisterCount; ++j) {
            addRegisterUndoRecord(j);
            StoReg[static_cast<std::size_t>(j)] = 0;
            Nj[static_cast<std::size_t>(j)] = 1;
        }
        for (int i = 0; i < kStackSize; ++i) {
            addStackUndoRecord(i);
            Stk[static_cast<std::size_t>(i)] = 0;
        }
        addUndoRecord("FIN|N|" + undoValue(Fin->N));
        addUndoRecord("FIN|I|" + undoValue(Fin->xI));
        addUndoRecord("FIN|PV|" + undoValue(Fin->PV));
        addUndoRecord("FIN|PMT|" + undoValue(Fin->PMT));
        addUndoRecord("FIN|FV|" + undoValue(Fin->FV));
        // Wipes the five values recorded just above, so it has to follow them.
        Fin->ClearTvmData();
        EndOfEditing();
        // The mark that the test at the top looks for when CLEAR REG comes again.
        LastFn = LastFnCode::ClearReg;
        bUndo = true;
    }
    Global_Methods::printTape("Clear [ REG ]", Global_Methods::displayOfX());
}

}  // namespace Calculator

/*
 * Financial keys act on the registers of Fin through X, which is Stk[1]. A register key stores X
 * unless LastFn already holds the Tvm marker, in which case it solves for its register and puts
 * the result in X. A store, a successful solve, the payment-timing keys and the 12x and 12÷ keys
 * all leave that marker, so a register key pressed right after one of them solves. The STO and RCL
 * keys reach a register directly and never solve.
 */
#include "financial/tvm_keys.h"

#include <cmath>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/settings_vars.h"
#include "financial/tvm_brain.h"

namespace Calculator {

namespace {

using Global_Methods::displayOfX;
using Global_Methods::printPendingEntry;
using Global_Methods::printTape;

struct RegisterKey {
    const char* title;
    double TvmBrain::*reg;
    void (TvmBrain::*solve)();
    const char* storeLine;
    const char* solveLine;
    bool wholePeriods;  // a solved n counts a fraction above 0.005 as one more period
};

// Key11 to Key15 pick these rows by position, so the order is fixed. CalcI is overloaded, and the
// type of the solve field selects the version without arguments.
constexpr RegisterKey kRegisterKeys[] = {
    {TvmKeyTitle::n, &TvmBrain::N, &TvmBrain::CalcN, "[ n ] =", "[ n ]* =", true},
    {TvmKeyTitle::i, &TvmBrain::xI, &TvmBrain::CalcI, "[ i ] =", "[ i ]* =", false},
    {TvmKeyTitle::PV, &TvmBrain::PV, &TvmBrain::CalcPV, "[ PV ] =", "[ PV ]* =", false},
    {TvmKeyTitle::PMT, &TvmBrain::PMT, &TvmBrain::CalcPMT, "[ PMT ] =", "[ PMT ]* =", false},
    {TvmKeyTitle::FV, &TvmBrain::FV, &TvmBrain::CalcFV, "[ FV ] =", "[ FV ]* =", false},
};

// Stores X, unless the key before was a TVM key: then solves for the register.
void registerKey(const RegisterKey& key)
{
    Global_Variables::errTitle = key.title;
    if (LastFn != LastFnCode::Tvm) {
        Fin->*key.reg = Stk[1];
        printTape(key.storeLine, displayOfX());
        EndOfEditing();
        LastFn = LastFnCode::Tvm;
        return;
    }
    // A failed solve keeps the marker, so pressing the key again solves again.
    (Fin->*key.solve)();
    // Leaving here keeps X and the stack as they were, because the lift and the write to Stk[1]
    // come only after a successful solve.
    if (Global_Variables::bError)
        return;
    // Subtracting 0.005 before rounding up absorbs a tiny excess: 12.004 becomes 12, while 12.01
    // becomes 13. N itself is rounded before it is copied to X, so both agree.
    if (key.wholePeriods && !Settings_Vars::bDecPer)
        Fin->N = std::ceil(Fin->N - 0.005);
    // The lift must come before the write, or the old X would be lost; with bLift off the result
    // replaces X.
    if (bLift)
        LiftStack();
    Stk[1] = Fin->*key.reg;
    printTape(key.solveLine, displayOfX());
    EndOfEditing();
    LastFn = LastFnCode::Tvm;
}

// Ends a TVM mode or conversion key: the next register key solves.
void endTvmKey(const char* tapeKeys, const std::string& tapeText)
{
    EndOfEditing();
    LastFn = LastFnCode::Tvm;
    printTape(tapeKeys, tapeText);
}

void paymentTiming(bool begin, const char* tapeKeys)
{
    printPendingEntry();
    Fin->Begin = begin;
    endTvmKey(tapeKeys, "");
}

void storeRegister(double TvmBrain::*reg, const char* tapeKeys)
{
    Fin->*reg = Stk[1];
    EndOfEditing();
    printTape(tapeKeys, displayOfX());
}

// The caller computes value, so the 12x and 12÷ recalls show a converted figure and leave the
// register alone: n = 60 gives 5.
void recall(double value, const char* tapeKeys)
{
    printPendingEntry();
    if (bLift)
        LiftStack();
    Stk[1] = value;
    EndOfEditing();
    printTape(tapeKeys, displayOfX());
}

}  // namespace

void Key11() { registerKey(kRegisterKeys[0]); }
void Key12() { registerKey(kRegisterKeys[1]); }
void Key13() { registerKey(kRegisterKeys[2]); }
void Key14() { registerKey(kRegisterKeys[3]); }
void Key15() { registerKey(kRegisterKeys[4]); }

void Key437() { paymentTiming(true, "[ BEG ] Mode"); }
void Key438() { paymentTiming(false, "[ END ] Mode"); }

void Key4311()
{
    printPendingEntry();
    // X takes the product too, so the display and n agree: 30 gives 360 in both.
    Stk[1] = 12 * Stk[1];
    Fin->N = Stk[1];
    endTvmKey("[12x] -> [ n ] =", displayOfX());
}

void Key4312()
{
    printPendingEntry();
    Stk[1] = Stk[1] / 12;
    Fin->xI = Stk[1];
    endTvmKey("[12÷] -> [ i ] =", displayOfX());
}

void Key4411() { storeRegister(&TvmBrain::N, "[ STO ] [ n ]"); }
void Key4412() { storeRegister(&TvmBrain::xI, "[ STO ] [ i ]"); }
void Key4413() { storeRegister(&TvmBrain::PV, "[ STO ] [ PV ]"); }
void Key4414() { storeRegister(&TvmBrain::PMT, "[ STO ] [ PMT ]"); }
void Key4415() { storeRegister(&TvmBrain::FV, "[ STO ] [ FV ]"); }

void Key4426()
{
    printPendingEntry();
    EndOfEditing();
    Fin->Odd = !Fin->Odd;
    printTape("[ STO ] [ EEX ]", "");
}

void Key4511() { recall(Fin->N, "[ RCL ] [ n ] ="); }
void Key4512() { recall(Fin->xI, "[ RCL ] [ i ] ="); }
void Key4513() { recall(Fin->PV, "[ RCL ] [ PV ] ="); }
void Key4514() { recall(Fin->PMT, "[ RCL ] [ PMT ] ="); }
void Key4515() { recall(Fin->FV, "[ RCL ] [ FV ] ="); }
void Key454311() { recall(Fin->N / 12, "[ RCL ] [ 12x ] ="); }
void Key454312() { recall(Fin->xI * 12, "[ RCL ] [ 12÷ ] ="); }

void Key4234()
{
    printPendingEntry();
    UndoStack.clear();
    if (LastFn == LastFnCode::ClearFin) {
        // The same clearing step twice in a row in a program clears nothing more.
        EndOfEditing();
    } else {
        // The values are copied before ClearTvmData zeroes the registers, since the undo records
        // are built from them.
        const struct {
            const char* field;
            double value;
        } records[] = {{"N", Fin->N}, {"I", Fin->xI}, {"PV", Fin->PV}, {"PMT", Fin->PMT}, {"FV", Fin->FV}};
        for (const auto& record : records)
            addUndoRecord(std::string("FIN|") + record.field + "|" + undoValue(record.value));
        Fin->ClearTvmData();
        EndOfEditing();
        LastFn = LastFnCode::ClearFin;
        bUndo = true;
    }
    printTape("Clear [ FIN ]", "");
}

}  // namespace Calculator

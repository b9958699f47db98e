/*
 * Works on the shared stack Stk, where 1 to 4 are X, Y, Z and T and 0 keeps the last X. Each
 * handler prints the pending entry before it changes anything, and clears LastFn and ends the
 * editing afterwards.
 */
#include "operations/arithmetic_keys.h"

#include <utility>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"

namespace Calculator {

namespace detail {

void printX(const char* keys)
{
    if (Global_Variables::bPrint)
        Global_Variables::objTape->PrintKey(keys, Global_Methods::displayOfX());
}

void combineXY(double result, const char* keys)
{
    Stk[0] = Stk[1];
    // The drop moves Y into X, so the result is put in Y: 7 - 3 writes 4 over the 7, and the drop
    // brings it to X.
    Stk[2] = result;
    DropStack();
    printX(keys);
    LastFn.clear();
    EndOfEditing();
}

}  // namespace detail

void Key40()
{
    Global_Methods::printPendingEntry();
    detail::combineXY(Stk[1] + Stk[2], "[ + ] =");
}

void Key30()
{
    Global_Methods::printPendingEntry();
    detail::combineXY(Stk[2] - Stk[1], "[ - ] =");
}

void Key20()
{
    Global_Methods::printPendingEntry();
    detail::combineXY(Stk[1] * Stk[2], "[ x ] =");
}

void Key10()
{
    Global_Methods::printPendingEntry();
    if (Stk[1] == 0.0) {
        // The entry ends as after a completed operation: a digit keyed next lifts the 0.
        Global_Methods::setError("ERROR: '÷' operation", "Division by 0.0");
        LastFn.clear();
        EndOfEditing();
        return;
    }
    detail::combineXY(Stk[2] / Stk[1], "[ ÷ ] =");
}

void Key33()
{
    Global_Methods::printPendingEntry();
    // The drop overwrites X; putting the old one in T makes it a rotation, 1 2 3 4 becoming 2 3 4
    // 1.
    const double oldX = Stk[1];
    DropStack();
    Stk[4] = oldX;
    detail::printX("[ R↓ ]");
    LastFn.clear();
    EndOfEditing();
}

void Key34()
{
    Global_Methods::printPendingEntry();
    std::swap(Stk[1], Stk[2]);
    detail::printX("[ X⇄Y ]");
    LastFn.clear();
    EndOfEditing();
}

void Key4336()
{
    Global_Methods::printPendingEntry();
    if (bLift)
        LiftStack();
    Stk[1] = Stk[0];
    LastFn.clear();
    EndOfEditing();
    detail::printX("[ LSTX ] ");
}

}  // namespace Calculator

#include "operations/statistics_keys.h"

#include <cmath>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "operations/register_keys.h"

namespace Calculator {

namespace {

// The sums live in ordinary storage registers: whatever STO, the cash-flow keys or
// CLEAR REG left there is taken as it is.
double& n() { return StoReg[1]; }
double& sumX() { return StoReg[2]; }
double& sumX2() { return StoReg[3]; }
double& sumY() { return StoReg[4]; }
double& sumY2() { return StoReg[5]; }
double& sumXY() { return StoReg[6]; }

// n·Σx² − (Σx)², n·Σy² − (Σy)², n·Σxy − Σy·Σx, each product rounded first.
double spreadX() { return sumX2() * n() - sumX() * sumX(); }
double spreadY() { return sumY2() * n() - sumY() * sumY(); }
double coSpread() { return sumXY() * n() - sumY() * sumX(); }

// Every check runs; a later one that holds replaces the detail of an earlier one.
void check(bool holds, const char* detail)
{
    if (holds)
        Global_Methods::setDetail(detail);
}

// Room for two results: one lift only when stack lift is on, then one in any case.
void liftForTwo()
{
    if (bLift)
        LiftStack();
    LiftStack();
}

// Σ+ and RCL Σ+: the next entry replaces X, and a Σ+ or Σ− after it spares the y-sums.
void endWithSumMarker()
{
    EndOfEditing();
    bLift = false;
    LastFn = LastFnCode::SigmaPlus;
}

void printX(const char* keys) { Global_Methods::printTape(keys, Global_Methods::Display(Stk[1])); }
void printY(const char* keys) { Global_Methods::printTape(keys, Global_Methods::Display(Stk[2])); }

// Shared by both estimates: the checks, LastX, one lift, r into Y and the estimate into X.
void estimate(const char* title, double (*estimateOf)(double given, double a, double c), const char* keys)
{
    Global_Methods::printPendingEntry();
    const double a = spreadX();
    const double b = spreadY();
    const double c = coSpread();
    Global_Variables::errTitle = title;
    check(n() == 0, "Insufficient number of data samples. 'R₁' = 0");
    check(c == 0, "R₁•∑x•y - ∑x•∑y = 0");
    check(a * b <= 0, "[R₁•∑x^2-(∑x)^2]•[R₁•∑y^2-(∑y)^2] ≤ 0");
    if (Global_Variables::bError)
        return;
    Stk[0] = Stk[1];
    LiftStack();
    Stk[2] = c / std::sqrt(a * b);
    Stk[1] = estimateOf(Stk[1], a, c);
    EndOfEditing();
    printY("[ R² ] =");
    printX(keys);
}

}  // namespace

void Key49()
{
    Global_Methods::printPendingEntry();
    const double x = Stk[1];
    const double y = Stk[2];
    n() = n() + 1;
    sumX() = x + sumX();
    sumX2() = x * x + sumX2();
    if (LastFn != LastFnCode::SigmaPlus) {
        sumY() = y + sumY();
        sumY2() = y * y + sumY2();
        sumXY() = y * x + sumXY();
    }
    Stk[0] = x;
    Stk[1] = n();
    endWithSumMarker();
    printX("[ ∑+ ]");
}

void Key4349()
{
    Global_Methods::printPendingEntry();
    const double x = Stk[1];
    const double y = Stk[2];
    n() = n() - 1;
    sumX() = sumX() - x;
    sumX2() = sumX2() - x * x;
    if (LastFn != LastFnCode::SigmaPlus) {
        sumY() = sumY() - y;
        sumY2() = sumY2() - y * y;
        sumXY() = sumXY() - y * x;
    }
    Stk[0] = x;
    Stk[1] = n();
    EndOfEditing();
    bLift = false;
    printX("[ ∑- ] =");
}

void Key430()
{
    Global_Methods::printPendingEntry();
    if (n() == 0) {
        Global_Methods::setError("ERROR: Mean calculation", "Division by 0. 'R₁' = 0.0");
        return;
    }
    liftForTwo();
    Stk[2] = sumY() / n();
    Stk[1] = sumX() / n();
    EndOfEditing();
    printY("[ Y-mean ] =");
    printX("[ X-mean ] =");
}

void Key431()
{
    estimate(
        "ERROR: 'X,r' calculation",
        [](double y, double a, double c) { return (y * (n() * a) - (sumY() * a - sumX() * c)) / (n() * c); },
        "[ X-estimation ] =");
}

void Key432()
{
    estimate(
        "ERROR: 'Y,r' calculation",
        [](double x, double a, double c) { return ((x * n() - sumX()) * c + sumY() * a) / (n() * a); },
        "[ Y-estimation ] =");
}

void Key436()
{
    Global_Methods::printPendingEntry();
    if (sumX() == 0) {
        Global_Methods::setError("ERROR: 'X,w' calculation", "∑x in R₂ = 0.0");
        EndOfEditing();
        return;
    }
    if (bLift)
        LiftStack();
    Stk[1] = sumXY() / sumX();
    EndOfEditing();
    printX("[ X,w ] =");
}

void Key4348()
{
    Global_Methods::printPendingEntry();
    const double a = spreadX();
    const double b = spreadY();
    const double d = (n() - 1) * n();
    Global_Variables::errTitle = "ERROR: 's' calculation";
    check(n() < 2, "Insufficient number of data samples. 'R₁' < 2");
    check(a < 0, "n•∑x^2 - (∑x)^2 < 0");
    check(b < 0, "n•∑y^2 - (∑y)^2 < 0");
    if (Global_Variables::bError)
        return;
    liftForTwo();
    Stk[2] = std::sqrt(b / d);
    Stk[1] = std::sqrt(a / d);
    EndOfEditing();
    printY("[ Y-std ] =");
    printX("[ X-std ] =");
}

void Key4549()
{
    Global_Methods::printPendingEntry();
    liftForTwo();
    Stk[2] = sumY();
    Stk[1] = sumX();
    endWithSumMarker();
    printX("[ RCL ] [ ∑ ]");
}

void Key4232()
{
    UndoStack.clear();
    if (LastFn == LastFnCode::ClearSums) {
        // A second CLEAR Σ in a row (a program step) clears nothing more.
        EndOfEditing();
    } else {
        for (int j = 1; j <= 6; ++j) {
            addRegisterUndoRecord(j);
            StoReg[static_cast<std::size_t>(j)] = 0;
            Nj[static_cast<std::size_t>(j)] = 1;
        }
        for (int i = 1; i <= 4; ++i) {
            addStackUndoRecord(i);
            Stk[static_cast<std::size_t>(i)] = 0;
        }
        EndOfEditing();
        LastFn = LastFnCode::ClearSums;
        bUndo = true;
    }
    printX("Clear [ ∑ ]");
}

}  // namespace Calculator

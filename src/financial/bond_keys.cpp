/*
 * Two keys work out a bond from the calculator's registers: the price for a yield, and the yield
 * for a price. Both build the bond from the dates on the stack and the financial registers, then
 * let it compute. Results are stored only once no error is raised, so a refused calculation writes
 * none here.
 */
#include "financial/bond_keys.h"

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "financial/bond_brain.h"
#include "financial/report_detail.h"

namespace Calculator {

namespace {

// Two coupons a year, actual days, redemption at 100; settlement in Y, maturity in X.
BondBrain bondOfStack(const char* tapeTitle)
{
    Global_Methods::printPendingEntry();
    Global_Methods::printTape(tapeTitle, "");
    return BondBrain(Fin->xI, Fin->PV, Stk[2], Stk[1], Fin->PMT, 100, true, false);
}

}  // namespace

void Key4221()
{
    BondBrain bond = bondOfStack("Bond [ PRICE ]");
    if (Global_Variables::bError)
        return;
    const char* const title = "ERROR: 'PRICE' invalid argument";
    const double price = bond.Price(Fin->xI);
    if (Global_Variables::bError) {
        // Price raises its report without a title; a constructor failure has its own and returns
        // above.
        Global_Variables::errTitle = title;
        return;
    }
    bond.Acrrued();
    if (Global_Methods::refuseNonFinite({price, bond.xAccr}, title))
        return;
    // Two lifts make room for two results, price in X and accrued interest in Y.
    LiftStack();
    LiftStack();
    Stk[1] = price;
    Stk[2] = bond.xAccr;
    Fin->N = bond.xFpfr;
    Fin->PV = price;
    // Redemption plus the last half-yearly coupon: a PMT of 6 gives 103.
    Fin->FV = 100 + Fin->PMT / 2;
    EndOfEditing();
    Global_Methods::printTape("Accrued =", Global_Methods::Display(Stk[2]));
    Global_Methods::printTape("[ PRICE ] =", Global_Methods::displayOfX());
}

void Key4222()
{
    BondBrain bond = bondOfStack("Bond [ YTM ]");
    if (Global_Variables::bError)
        return;
    const double yield = bond.Yield();
    if (Global_Variables::bError) {
        Global_Variables::errTitle = "ERROR: 'YTM' invalid argument";
        return;
    }
    bond.Acrrued();
    LiftStack();
    Stk[1] = yield;
    Fin->N = bond.xFpfr;
    Fin->xI = yield;
    Fin->FV = 100 + Fin->PMT / 2;
    EndOfEditing();
    Global_Methods::printTape("[ YTM ] =", Global_Methods::displayOfX());
}

}  // namespace Calculator

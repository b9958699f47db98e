/*
 * Runs the three depreciation keys through one routine, which a Method row supplies with its
 * titles and calculation. The inputs come from the financial registers and the year from Stk[1];
 * the stack is lifted only once both results are known to be finite.
 */
#include "financial/depreciation_keys.h"

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "financial/dprc_brain.h"
#include "financial/report_detail.h"

namespace Calculator {

namespace {

struct Method {
    const char* tapeTitle;
    const char* errorTitle;
    // A pointer to a virtual member, so the call still goes to an override if the object has one.
    void (DprcBrain::*year)();
    const char* resultKeys;
};

const Method kSL{"Depreciation [ SL ]", "ERROR: 'SL' Depreciation calculation", &DprcBrain::Cal_SL,
                 "[ SL ] ="};
const Method kSOYD{"Depreciation [ SOYD ]", "ERROR: 'SOYD' Depreciation calculation", &DprcBrain::Cal_SOYD,
                   "[ SOYD ] ="};
const Method kDB{"Depreciation [ DB ]", "ERROR: 'DB' Depreciation calculation", &DprcBrain::Cal_DB,
                 "[ DB ] ="};

void depreciate(const Method& method)
{
    Global_Methods::printPendingEntry();
    Global_Methods::printTape(method.tapeTitle, "");
    EndOfEditing();
    DprcBrain brain;
    brain.xBasis = Fin->PV;
    brain.xSalv = Fin->FV;
    brain.iLife = Fin->N;
    brain.xFact = Fin->xI;
    brain.iYear = Stk[1];
    // The title must be set before CheckData, whose reports give only the detail.
    Global_Variables::errTitle = method.errorTitle;
    if (brain.CheckData())
        return;
    (brain.*method.year)();
    // The calculation can raise its own report after the inputs have passed.
    if (Global_Variables::bError)
        return;
    if (Global_Methods::refuseNonFinite({brain.dDEP, brain.dRDV}, method.errorTitle))
        return;
    // Two lifts make room for two results: the year's amount in Stk[1] and the value left in
    // Stk[2].
    LiftStack();
    LiftStack();
    Stk[1] = brain.dDEP;
    Stk[2] = brain.dRDV;
    EndOfEditing();
    Global_Methods::printTape("RDV =", Global_Methods::Display(Stk[2]));
    Global_Methods::printTape(method.resultKeys, Global_Methods::displayOfX());
}

}  // namespace

void Key4223() { depreciate(kSL); }
void Key4224() { depreciate(kSOYD); }
void Key4225() { depreciate(kDB); }

}  // namespace Calculator

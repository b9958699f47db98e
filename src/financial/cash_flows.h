// Net present value and internal rate of return of the stored cash flows
// (CFj in StoReg[j], its repeat count in Nj[j], the last index in Fin->N).
#pragma once

#include "financial/search_rounds.h"

namespace Global_Methods {

// How a rate search ended: a best estimate is used as a result, a failure is not.
enum class RateOutcome { Solved, BestEstimate, Failed };

// Net present value of CF0 to CFn at a rate in percent per period. A refused
// input fills the error report and gives 0; the sum itself may be non-finite.
double cfloNPV(double rate);

// How the rate search evaluates the net present value; tests compare others.
using NpvEvaluation = double (*)(double rate);

// The rate in percent at which the net present value equals target, searched
// from guess; every report it raises is titled as cfloNPV titles it. A rate the
// search ends on counts as solved only where the value there is a root for the
// size of the flows at that rate.
double cfloRateFor(double target, double guess, RateOutcome& outcome, NpvEvaluation npv = cfloNPV,
                   const SearchRounds::Options& options = {});

}  // namespace Global_Methods

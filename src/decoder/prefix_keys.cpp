/*
 * Each key toggles its own prefix in LastFn: a second press clears it, while any other pending
 * prefix is replaced or combined.
 */
#include "decoder/prefix_keys.h"

#include "engine/calculator.h"
#include "engine/last_fn_codes.h"

namespace Calculator {

void Key42()
{
    if (LastFn == LastFnCode::F)
        LastFn.clear();
    else
        LastFn = LastFnCode::F;
}

void Key43()
{
    if (LastFn == LastFnCode::Rcl)
        LastFn = LastFnCode::RclG;
    else if (LastFn == LastFnCode::G)
        LastFn.clear();
    else
        LastFn = LastFnCode::G;
}

}  // namespace Calculator

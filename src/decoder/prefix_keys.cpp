#include "decoder/prefix_keys.h"

#include "engine/calculator.h"

namespace Calculator {

void Key42()
{
    if (LastFn == "42")
        LastFn.clear();
    else
        LastFn = "42";
}

void Key43()
{
    if (LastFn == "45")
        LastFn = "45|43";
    else if (LastFn == "43")
        LastFn.clear();
    else
        LastFn = "43";
}

}  // namespace Calculator

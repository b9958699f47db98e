// How the iterative solvers end their searches.
#pragma once

namespace SearchRounds {

// A search whose round leaves its whole state as it was (or, for IRR, returns to a
// state already seen) would repeat that round to the end of its count, so it ends
// there with the result the full count gives. Tests turn these off to run every
// round and compare.
struct Options {
    bool stopWhenSettled = true;
    // A bond yield search whose target no price comes near ends at once with the report.
    bool stopWhenOutOfReach = true;
};

}  // namespace SearchRounds

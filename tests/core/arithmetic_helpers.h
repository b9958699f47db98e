// Helpers of the arithmetic and math key tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"

// X as it stands right after its digits were keyed in: entry live, stack lift on.
inline void keyedIn(double x)
{
    Calculator::Stk[1] = x;
    Calculator::editNum = NumberText::shortest(x);
    Calculator::bEdit = true;
    Calculator::bLift = true;
}

// Everything a key handler of these families may change.
struct KeyOutcome {
    std::array<double, Calculator::kStackSize> stack;
    bool error;
    std::string title;
    std::string detail;
    bool edit;
    bool lift;
    std::string lastFn;
    std::vector<TapeRow> tape;
    bool operator==(const KeyOutcome&) const = default;
};

inline KeyOutcome outcome(const RecordingTape& tape)
{
    return {Calculator::Stk,   Global_Variables::bError, Global_Variables::errTitle, Global_Variables::errMsg,
            Calculator::bEdit, Calculator::bLift,        Calculator::LastFn,         tape.rows};
}

// The state every successful key of these families leaves: no report, entry ended,
// stack lift on, no pending sequence.
inline void expectCompleted()
{
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::LastFn, "");
}

// Helpers of the TVM tests: keying numbers in as a user does, and filling the registers.
#pragma once

#include <cmath>
#include <string>

#include "core_fixture.h"
#include "engine/entry_keys.h"
#include "financial/tvm_brain.h"

class TvmTest : public CoreTest {
protected:
    static TvmBrain& fin() { return *Calculator::Fin; }

    // Keys a number in digit by digit ("-599.55": digits, point, then CHS); the entry stays open.
    static void keyIn(const std::string& number)
    {
        const bool negative = !number.empty() && number[0] == '-';
        for (char c : number) {
            if (c == '.')
                Calculator::Key48();
            else if (c >= '0' && c <= '9')
                Calculator::Key0_9(c - '0');
        }
        if (negative)
            Calculator::Key16();
    }

    static void registers(double n, double i, double pv, double pmt, double fv)
    {
        fin().N = n;
        fin().xI = i;
        fin().PV = pv;
        fin().PMT = pmt;
        fin().FV = fv;
    }

    static void expectError(const std::string& title, const std::string& detail)
    {
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, title);
        EXPECT_EQ(Global_Variables::errMsg, detail);
    }
};

// Agrees with a value shown to `decimals` places.
inline ::testing::AssertionResult shownAs(double value, double shown, int decimals = 2)
{
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(value - shown) < half)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not shown as " << shown;
}

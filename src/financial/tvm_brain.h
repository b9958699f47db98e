// The financial registers n, i, PV, PMT, FV with their modes, and the TVM solvers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TvmBrain {
public:
    double N = 0;    // n, number of periods
    double xI = 0;   // i, interest in percent per period
    double PV = 0;
    double PMT = 0;
    double FV = 0;
    bool Begin = false;  // payments at the beginning of the periods
    bool Odd = false;    // an odd first period is compounded, not simple interest
    std::int64_t Group = 1;
    std::vector<std::string> AmrtTable;  // rows of the last amortization schedule

    // Registers 0, Group 1, schedule emptied, error flag cleared; modes kept.
    void ClearTvmData();
    // End mode, no compounded odd period.
    void ClearTvmMode();
};

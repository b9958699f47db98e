// The financial registers n, i, PV, PMT, FV with their modes, and the TVM solvers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "financial/search_rounds.h"

// Titles of the five register keys' error reports. The keys set them before a solve;
// a solver that refuses a result outside the double range reports under them too.
namespace TvmKeyTitle {
inline constexpr const char* n = "ERROR: 'n' calculation";
inline constexpr const char* i = "ERROR: 'i' calculation";
inline constexpr const char* PV = "ERROR: 'PV' calculation";
inline constexpr const char* PMT = "ERROR: 'PMT' calculation";
inline constexpr const char* FV = "ERROR: 'FV' calculation";
}  // namespace TvmKeyTitle

class TvmBrain {
public:
    double N = 0;   // n, number of periods
    double xI = 0;  // i, interest in percent per period
    double PV = 0;
    double PMT = 0;
    double FV = 0;
    bool Begin = false;  // payments at the beginning of the periods
    bool Odd = false;    // an odd first period is compounded, not simple interest
    std::int64_t Group = 1;
    std::vector<std::string> AmrtTable;  // rows of the last amortization schedule
    double xPrincipal = 0;               // principal summed by the last Amort
    double xBalance = 0;                 // balance after the last Amort
    double xInterest = 0;                // interest summed by the last Amort

    bool operator==(const TvmBrain&) const = default;

    // Registers 0, Group 1, schedule emptied, error flag cleared; modes kept.
    void ClearTvmData();
    // End mode, no compounded odd period.
    void ClearTvmMode();

    // The PV the other registers imply at a rate in percent per period.
    double PVforRate(double xRate);

    // Each solves one register from the other four; on failure the error report is
    // set and the register keeps its value.
    void CalcPV();
    void CalcN();
    // The rate key's solve, whose table takes a solver without arguments.
    void CalcI() { CalcI(SearchRounds::Options{}); }
    void CalcI(const SearchRounds::Options& options);
    void CalcPMT();
    void CalcFV();

    // Compound-interest factors over N periods at xI; 0 signals a failure.
    double Tvm_SPPV();
    double Tvm_SPFV();
    double Tvm_USPV();
    double Tvm_USFV();

    // True when the registers cannot be amortized; the error report is then set.
    bool CheckData();
    // Amortizes periods 1 to iLast from PV, summing those from iFirst on.
    void Amort(std::int64_t iFirst, std::int64_t iLast);
    // Refills AmrtTable with the schedule, one row per Group payments.
    void Schedule();

private:
    // How n enters the equation: whole periods w and, when split, an odd fraction f.
    struct Periods {
        double w;
        double f;
        bool split;
    };
    Periods periods() const;
    double pvAt(double xRate, const Periods& p);
    double residual(double xRate, const Periods& p) { return PV - pvAt(xRate, p); }
    // PV with its odd period applied, as the PMT and FV equations take it.
    double oddPV(double i, const Periods& p) const;
    double compoundFactor(const char* title);
};

// Depreciation of an asset for one year of its life, or as a schedule, by
// straight line, sum of the years' digits or declining balance.
#pragma once

#include <string>
#include <vector>

class DprcBrain {
public:
    double xBasis = 0;                 // the asset's cost
    double xSalv = 0;                  // salvage value at the end of the life
    double iLife = 0;                  // useful life in years, may have a fraction
    double xAcrs = 0;                  // cost-recovery percentage
    double iYear = 0;                  // the year to compute, from 1
    double xFact = 0;                  // declining-balance factor in percent
    std::vector<std::string> depList;  // rows of the last schedule, tab-separated
    std::string mode;
    double dRDV = 0;  // depreciable value left after the year
    double dRBV = 0;  // book value after the year
    double dDEP = 0;  // the year's depreciation

    virtual ~DprcBrain() = default;

    // True when an input check failed; the message is that of the last one.
    virtual bool CheckData();
    virtual double CalcAcrs();
    virtual void Cal_SL();
    virtual void Cal_SOYD();
    virtual void Cal_DB();
    virtual void List_SL();
    virtual void List_SOYD();
    virtual void List_DB();

private:
    enum class Method { SL, SOYD, DB };
    void calculateYear(Method method);
    void buildList(Method method);
    // A declining-balance amount never takes the book value below the salvage value.
    double decliningAmount(double amount) const;
};

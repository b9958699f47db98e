#include "financial/tvm_brain.h"

#include "engine/global_variables.h"

void TvmBrain::ClearTvmData()
{
    Global_Variables::bError = false;
    N = 0;
    xI = 0;
    PV = 0;
    PMT = 0;
    FV = 0;
    Group = 1;
    AmrtTable.clear();
}

void TvmBrain::ClearTvmMode()
{
    Begin = false;
    Odd = false;
}

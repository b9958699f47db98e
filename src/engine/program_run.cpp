#include "engine/program_run.h"

namespace ProgramRun {

void RSTimer_Action() {}
void PSETimer_Action() {}

}  // namespace ProgramRun

// The program-run cycle that the face's timers drive.
#pragma once

namespace ProgramRun {

// One tick of the 100 ms run timer.
void RSTimer_Action();
// The end of a pause (the 2000 ms pause timer fired).
void PSETimer_Action();

}  // namespace ProgramRun

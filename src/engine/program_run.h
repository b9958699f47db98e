// The program-run cycle that the face's timers drive.
#pragma once

namespace ProgramRun {

// One tick of the 100 ms run timer.
void RSTimer_Action();
// A fast run goes on between ticks in short slices, each of which the face posts as
// soon as the one before has handed the thread back.
bool fastRunGoesOn();
void FastSlice_Action();
// The end of a pause (the 2000 ms pause timer fired).
void PSETimer_Action();

}  // namespace ProgramRun

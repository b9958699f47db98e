// The GUI's process state, reset in one place beside the core's
// (Global_Variables::resetProcessState).
#pragma once

namespace GuiState {

// Puts every GUI value the process keeps back as at process start: the GUI part of
// Global_Variables, the panels' host, the file types and the file chooser, the
// clipboard's remembered copy, and the asset folders and caches. Needs the
// QApplication (the asset folders lie beside the executable). The panels themselves
// stay; one that is deleted is made anew by its getInstance.
void resetProcessState();

}  // namespace GuiState

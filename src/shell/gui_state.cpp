/*
 * Returns the GUI's process-wide values to their starting state, assigning fresh defaults directly
 * or calling the reset function of the module that holds them.
 */
#include "shell/gui_state.h"

#include "face/key_painting.h"
#include "gui/assets.h"
#include "gui/clipboard_number.h"
#include "gui/global_variables_gui.h"
#include "memfiles/file_actions.h"
#include "memfiles/ftypes.h"
#include "panels/panel_host.h"

namespace GuiState {

void resetProcessState()
{
    Global_Variables::guiValues = Global_Variables::GuiValues{};
    ClipboardNumber::forgetCopy();
    Assets::resetSearchFolders();
    Assets::resetCache();
    KeyPainting::clearScaledCopies();
    // The null host replaces the shell, so the pointer is never left null.
    PanelHost::obj = &PanelHost::nullHost;
    // Empty until the start-up makes them.
    Ftypes::pText = {};
    Ftypes::pMemType = {};
    Ftypes::pAllFileTypes.clear();
    File_Actions::setChooser(nullptr);
    File_Actions::forgetFolder();
}

}  // namespace GuiState

// What the panels need of the window around them; the shell installs the real host.
#pragma once

#include "gui/memory_groups.h"

class IPanelHost {
public:
    virtual ~IPanelHost() = default;
    // Gives the keyboard focus back to the main window's key field.
    virtual void focusKeyInput() = 0;
    // Loads a memory file the user picks.
    virtual void memoryLoad() = 0;
    // Opens the export dialog with these groups ticked.
    virtual void showExport(const MemoryGroups& groups) = 0;
};

class NullPanelHost final : public IPanelHost {
public:
    void focusKeyInput() override {}
    void memoryLoad() override {}
    void showExport(const MemoryGroups&) override {}
};

namespace PanelHost {
inline NullPanelHost nullHost;
// Never null.
inline IPanelHost* obj = &nullHost;
}  // namespace PanelHost

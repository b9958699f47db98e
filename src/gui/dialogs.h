// Message boxes for the core and every GUI part.
#pragma once

#include <QString>
#include <functional>

#include "engine/gui_interfaces.h"

class QtDialogs final : public IDialogs {
public:
    void showError(const std::string& message) override;
    void showMessage(const std::string& text) override;

    // The texts carry CR (13) or LF line breaks; a box shows both as breaks.
    static QString boxText(const std::string& text);
};

// The platform's requests; the shell supplies what only it can do.
class QtAppRequests final : public IAppRequests {
public:
    std::function<void()> onQuit;
    std::function<void(bool)> onMenuBarVisible;
    std::function<void()> onOpenSettings;

    void openUrl(const std::string& url) override;
    void quit() override;
    void setMenuBarVisible(bool visible) override;
    void openSettings() override;
};

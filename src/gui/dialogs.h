// Message boxes for the core and every GUI part.
#pragma once

#include <QString>
#include <QUrl>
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
    // Hands an address to the desktop; false when nothing there takes it (no web
    // browser or mail program). Tests replace it.
    std::function<bool(const QUrl&)> openExternal;
    std::function<void()> onQuit;
    std::function<void(bool)> onMenuBarVisible;
    std::function<void()> onOpenSettings;

    QtAppRequests();
    // Says so in a box when the address could not be opened.
    void openUrl(const std::string& url) override;
    void quit() override;
    void setMenuBarVisible(bool visible) override;
    void openSettings() override;
};

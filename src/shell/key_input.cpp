#include "shell/key_input.h"

#include <QKeyEvent>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "face/calc_container.h"
#include "gui/guarded.h"
#include "gui/key_code.h"

namespace {
constexpr int kSpace = 32;
constexpr int kLastKeyIndex = 38;
}  // namespace

KeyInputField::KeyInputField(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("efKeyInput"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

int KeyInputField::keyIndexFor(int code)
{
    const auto found = Settings_Vars::keyAsciiEquiv.find(KeyCode::foldToReturn(code));
    if (found == Settings_Vars::keyAsciiEquiv.end() || found->second < 0 || found->second > kLastKeyIndex)
        return -1;
    return static_cast<int>(found->second);
}

bool KeyInputField::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Not accepted: the menu shortcuts stay in force, with fresh states. Every
        // shortcut holds Ctrl; plain typing does not ask the clipboard each key.
        if (static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)
            guarded([this] {
                if (beforeShortcut)
                    beforeShortcut();
            });
        return QWidget::event(event);
    case QEvent::KeyPress:
        // Caught here, before Tab and Backtab would move the focus.
        guarded([&] { keyPressed(static_cast<const QKeyEvent&>(*event)); });
        return true;
    case QEvent::KeyRelease:
        guarded([&] { keyReleased(static_cast<const QKeyEvent&>(*event)); });
        return true;
    default: return QWidget::event(event);
    }
}

void KeyInputField::keyPressed(const QKeyEvent& event)
{
    const quint64 key = physicalKey(event);
    if (event.isAutoRepeat()) {
        // A held key repeats the face key its first press went to, whatever text the
        // repeat carries: Shift may be let go by now ("+" pressed, "=" repeated). A
        // first press taken elsewhere (a menu shortcut, a message box) has none.
        const auto held = pressCodes_.constFind(key);
        if (held != pressCodes_.constEnd())
            efKeyInput_KeyDown(*held);
        return;
    }
    const std::optional<int> code = KeyCode::pcKeyCode(event);
    if (!code)
        return;  // modifiers, arrows, function keys
    pressCodes_.insert(key, *code);
    efKeyInput_KeyDown(*code);
}

void KeyInputField::keyReleased(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;  // a held key is released once, at the end
    // A release goes to the face key its press went to: it may carry no text, or
    // another key and text when Shift was let go first ("+" pressed, "=" released).
    const auto pressed = pressCodes_.constFind(physicalKey(event));
    if (pressed == pressCodes_.constEnd())
        return;
    const int code = *pressed;
    pressCodes_.erase(pressed);
    efKeyInput_KeyUp(code);
}

quint64 KeyInputField::physicalKey(const QKeyEvent& event)
{
    // Platforms without scan codes give 0; there the Qt key stands in, kept apart
    // from every scan code.
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return (quint64{1} << 32) | static_cast<quint32>(event.key());
}

void KeyInputField::efKeyInput_KeyDown(int code)
{
    if (code == kSpace) {
        // Spoken whether or not spoken feedback is on.
        Global_Variables::objSpeech->speak(Global_Methods::Display(Calculator::Stk[1]));
        return;
    }
    faceKey(code, &CalcContainer::kbdDown);
}

void KeyInputField::efKeyInput_KeyUp(int code)
{
    Global_Methods::PlaySound(1);
    if (code == kSpace)
        return;
    faceKey(code, &CalcContainer::kbdUp);
}

void KeyInputField::faceKey(int code, void (CalcContainer::*action)(int))
{
    const int index = keyIndexFor(code);
    if (index < 0)
        Global_Methods::PlaySound(-1);  // no key of the face
    else
        (CalcContainer::getInstance()->*action)(index);
}

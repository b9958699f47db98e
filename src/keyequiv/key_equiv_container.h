// The keyboard-equivalents editor that the settings window embeds.
#pragma once

#include <QWidget>

class KeyEquivContainer : public QWidget {
    Q_OBJECT
public:
    explicit KeyEquivContainer(QWidget* parent = nullptr);
    // The open event: the host calls it once, before its own.
    void Event_Open();
    // Shows the current table of equivalents in the fields.
    void BuildCurrentEquiv();
};

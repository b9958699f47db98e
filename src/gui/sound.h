// The sounds behind the core's sound numbers: one QSoundEffect per sound, made at
// its first play and kept; a missing file or audio device leaves it silent.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "engine/gui_interfaces.h"

class QSoundEffect;

class QtSound final : public QObject, public ISound {
    Q_OBJECT
public:
    explicit QtSound(QObject* parent = nullptr);
    ~QtSound() override;

    void play(int soundNumber, int volume) override;

    // The file of a sound number: 0 to 6, every other number the error sound.
    static QString fileName(int soundNumber);

private:
    struct Slot {
        bool looked = false;  // the file is looked for once per run
        QSoundEffect* effect = nullptr;
        bool pending = false;  // played while still loading
    };
    Slot& slotFor(int soundNumber);
    QSoundEffect* effectFor(int soundNumber);
    bool hasDevice();

    std::array<Slot, 8> slots_{};
    bool deviceChecked_ = false;
    bool device_ = false;
};

/*
 * Plays the calculator's sounds by number. play() asks effectFor() for the number's effect, which
 * on first use looks up the file, creates the effect and starts loading it; later calls get the
 * same one back. A play that comes before loading ends is noted in the slot, and the status
 * handler carries it out.
 */
#include "gui/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "gui/assets.h"

namespace {
constexpr int kErrorSlot = 7;
const char* const kFiles[] = {"Click.wav",       "ClickUp.wav", "Glass.wav",      "RunStop.wav",
                              "StaplerDown.wav", "Swift.wav",   "TypeReturn.wav", "Error.wav"};

// Folds out-of-range numbers onto the error slot: 6 stays 6, while -1, 7 and 12 all give 7, so the
// result fits both kFiles and slots_.
int slotIndex(int soundNumber)
{
    return soundNumber >= 0 && soundNumber < kErrorSlot ? soundNumber : kErrorSlot;
}
}  // namespace

QtSound::QtSound(QObject* parent) : QObject(parent) {}

QtSound::~QtSound() = default;

QString QtSound::fileName(int soundNumber) { return QString::fromLatin1(kFiles[slotIndex(soundNumber)]); }

bool QtSound::hasDevice()
{
    // Asked once: without an audio device the program stays silent and quiet.
    if (!deviceChecked_) {
        deviceChecked_ = true;
        device_ = !QMediaDevices::defaultAudioOutput().isNull();
    }
    return device_;
}

QtSound::Slot& QtSound::slotFor(int soundNumber)
{
    return slots_[static_cast<std::size_t>(slotIndex(soundNumber))];
}

QSoundEffect* QtSound::effectFor(int soundNumber)
{
    Slot& slot = slotFor(soundNumber);
    if (!slot.looked) {
        // Set before the lookup, so a failed one is not repeated: effect stays null and play()
        // returns early.
        slot.looked = true;
        const QString path = Assets::soundFile(fileName(soundNumber));
        if (!path.isEmpty() && hasDevice()) {
            slot.effect = new QSoundEffect(this);
            // Loading is asynchronous: a play asked for meanwhile still sounds.
            connect(slot.effect, &QSoundEffect::statusChanged, this, [&slot] {
                // Still loading keeps the request; any other status ends it, with a sound only on
                // Ready. Several plays during loading therefore sound once.
                if (slot.effect->status() == QSoundEffect::Loading)
                    return;
                if (slot.pending && slot.effect->status() == QSoundEffect::Ready)
                    slot.effect->play();
                slot.pending = false;
            });
            // Set after connecting, so the handler sees every status change that loading causes.
            slot.effect->setSource(QUrl::fromLocalFile(path));
        }
    }
    return slot.effect;
}

void QtSound::play(int soundNumber, int volume)
{
    QSoundEffect* effect = effectFor(soundNumber);
    if (!effect)
        return;
    // The volume is a percentage: 50 becomes 0.5. It is set before the status check, so a delayed
    // play uses the latest volume.
    effect->setVolume(static_cast<float>(volume) / 100.0f);
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
    else if (effect->status() == QSoundEffect::Loading || effect->status() == QSoundEffect::Null)
        slotFor(soundNumber).pending = true;
    // Error: no device or an unreadable file, silent.
}

// The face's sounds, synthesised: 16-bit PCM mono WAV files at 44.1 kHz, short,
// faded in and out over 2 ms, peaking at -3 dBFS, the same bytes on every run.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct NamedSound {
    QString fileName;
    QByteArray wav;
};

std::vector<NamedSound> soundFiles();

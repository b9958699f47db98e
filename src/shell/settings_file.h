// "Settings.txt": the user settings, the face scale and the two pane flags.
#pragma once

#include <QJsonObject>
#include <QString>

#include "engine/settings_vars.h"
#include "shell/user_file.h"

namespace SettingsFile {

inline const QString kFileName = QStringLiteral("Settings.txt");

// Everything the file carries.
struct Stored {
    Settings_Vars::Settings settings;
    double scrScale = 0.3;
    bool bWinTape = false;
    bool bWinMem = false;
    bool operator==(const Stored&) const = default;
};

Stored current();
void apply(const Stored& stored);

QJsonObject toJson(const Stored& stored);
// Reads the object's names over the state and corrects it as the reader must.
void fromJson(const QJsonObject& object, Stored& stored);

// Reads the folder's file over state; a missing or bad file leaves state alone.
UserFile::ReadResult read(const QString& folder, Stored& state);
bool write(const QString& folder, const Stored& state);

// The start-up step: reads into a staged copy and applies it in one assignment.
UserFile::ReadResult readIntoState(const QString& folder);

}  // namespace SettingsFile

// The memory file: the calculator memory, whole or in groups, as one JSON object.
// Builds the object for an export; checks a file's text whole into a staging copy,
// which applying stores in one assignment.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "engine/calculator.h"
#include "engine/settings_vars.h"
#include "gui/memory_groups.h"

namespace MemoryFile {

// The name the save dialog proposes.
inline constexpr const char* defaultName = "Memory.q7x";
// The title of every report about reading or writing a file.
inline constexpr const char* fileError = "File Error";

// "R05" and "N05" for register 5 and its count; "007" for program line 7.
QString registerKey(char prefix, int index);
QString programKey(int line);

// The root object of the ticked groups, from the calculator memory and the settings.
QJsonObject build(const MemoryGroups& groups);

// The calculator memory and the settings as a file would leave them.
struct Staged {
    Calculator::Memory memory = Calculator::memory;
    Settings_Vars::Settings settings = Settings_Vars::settings;
};

struct Report {
    QString title;
    QString message;
};

struct Parsed {
    std::optional<Staged> staged;  // what to store; nothing when the file is refused
    std::optional<Report> report;  // to show after storing
};

// Checks a memory file's text whole; fileName (without its folder) is for the reports.
Parsed parse(const QByteArray& bytes, const QString& fileName);

// Stores a staged memory and settings, each in one assignment.
void apply(const Staged& staged);

}  // namespace MemoryFile

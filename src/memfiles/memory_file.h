// The memory file: the calculator memory, whole or in groups, as one JSON object.
// Builds the object for an export; checks a file's text whole into a staging copy,
// which applying stores in one assignment.
#pragma once

#include <QJsonObject>

#include "gui/memory_groups.h"

namespace MemoryFile {

// The name the save dialog proposes.
inline constexpr const char* defaultName = "Memory.q7x";

// The root object of the ticked groups, from the calculator memory and the settings.
QJsonObject build(const MemoryGroups& groups);

}  // namespace MemoryFile

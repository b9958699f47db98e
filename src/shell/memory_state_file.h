// "Memory.txt": stack, financial registers, storage registers with their counts,
// and the program lines, kept from one run to the next.
#pragma once

#include <QJsonObject>
#include <QString>

#include "engine/calculator.h"
#include "shell/user_file.h"

namespace MemoryStateFile {

inline const QString kFileName = QStringLiteral("Memory.txt");

QJsonObject toJson(const Calculator::Memory& memory);
// Reads the object's names over the memory.
void fromJson(const QJsonObject& object, Calculator::Memory& memory);

// Reads the folder's file over memory; a missing or bad file leaves it alone.
UserFile::ReadResult read(const QString& folder, Calculator::Memory& memory);
bool write(const QString& folder, const Calculator::Memory& memory);

// The start-up step: reads into a staged copy and applies it in one assignment.
UserFile::ReadResult readIntoState(const QString& folder);

}  // namespace MemoryStateFile

#include "memfiles/wfile_data.h"

WFileData::WFileData(QWidget* parent) : QDialog(parent) {}

WFileData* WFileData::openFor(const MemoryGroups&) { return nullptr; }

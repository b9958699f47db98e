// The program's file types: the kinds of file the open and save dialogs narrow to.
#pragma once

#include <QString>
#include <vector>

namespace Ftypes {

struct FileType {
    QString name;       // shown by the dialogs as the kind of file
    QString extension;  // with the leading dot
    // The dialogs' name filter, such as "Memory (*.q7x)".
    QString filter() const;
    bool operator==(const FileType&) const = default;
};

// Empty until _Initialize has run.
inline FileType pText;
inline FileType pMemType;
// Every type, in the order made.
inline std::vector<FileType> pAllFileTypes;

// Makes the types; runs once, early at start-up.
void _Initialize();

const FileType& Text();
const FileType& MemType();

}  // namespace Ftypes

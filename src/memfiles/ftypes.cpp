#include "memfiles/ftypes.h"

namespace Ftypes {

QString FileType::filter() const { return name + QStringLiteral(" (*") + extension + QLatin1Char(')'); }

void _Initialize()
{
    pText = {QStringLiteral("Text"), QStringLiteral(".txt")};
    pMemType = {QStringLiteral("Memory"), QStringLiteral(".q7x")};
    // Assigned, not appended, so a second call leaves one entry per type.
    pAllFileTypes = {pText, pMemType};
}

const FileType& Text() { return pText; }

const FileType& MemType() { return pMemType; }

}  // namespace Ftypes

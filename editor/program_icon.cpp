#include "program_icon.h"

namespace editor {

QIcon programIcon()
{
    // The sizes the window system picks from; the installed icons and
    // deckedit.ico are made from the same drawing (scripts/make-icons.sh).
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/deckedit-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace editor

#include "program_icon.h"

#include "deferred_icon_engine.h"

#include <utility>

namespace editor {

QIcon programIcon()
{
    // The sizes the window system picks from; the installed icons and
    // deckedit.ico are made from the same drawing (scripts/make-icons.sh).
    // Each is read when the window system first asks for its size.
    QList<DeferredIconEngine::File> files;
    for (int size : {16, 32, 48, 256})
        files.append({QStringLiteral(":/icons/deckedit-%1.png").arg(size), QSize(size, size)});
    return QIcon(new DeferredIconEngine(std::move(files)));
}

} // namespace editor

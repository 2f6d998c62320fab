#pragma once

#include <QIcon>

namespace editor {

// The program's icon, the images built into the program: the window shows
// it in its title bar and the task bar.
QIcon programIcon();

} // namespace editor

#pragma once

// Command-line arguments as the system would give the program them, for
// tests that go through the real parsing; the tables' are all ASCII.

#include "command_line.h"

#include <QStringList>

#include <vector>

inline std::vector<editor::NativeArgument> native(const QStringList& arguments)
{
    std::vector<editor::NativeArgument> result;
    for (const QString& argument : arguments)
#ifdef _WIN32
        result.push_back(argument.toStdWString());
#else
        result.push_back(argument.toStdString());
#endif
    return result;
}

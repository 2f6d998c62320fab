#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see the grid view as a table of its parts, in the view's
// own numbering of them: per row with a card its name, then per deck the
// "+" push button, the count as static text and the "-" push button. Each
// button is named for what it does and is pressed through its press action
// as by a click.
//
// Qt asks a factory for the interface of each object: this one answers for
// the grid view, and the program installs it once at start.
QAccessibleInterface* makeGridAccessible(const QString& className, QObject* object);

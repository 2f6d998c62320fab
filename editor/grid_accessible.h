#pragma once

class GridView;
class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see the grid view as a table: a row for each row with a
// card, headed by the card's name as shown, and a column for each deck,
// headed by its name. A cell is named for its card and deck, its value is
// the count, and its actions add and remove a copy as its "+" and "-" do;
// the framed cell names its framed button in its description. The table
// reads everything from the view, selection included, and keeps no copy.
//
// The application lists its open context menu after its windows: Qt keeps
// popups out of them, and a popup's parent is the application, so without
// it a walk down from the desktop does not find the menu.
//
// Qt asks a factory for the interface of each object: this one answers for
// the grid view and the application, and the program installs it once at
// start, before the application's interface is first asked for.
QAccessibleInterface* makeGridAccessible(const QString& className, QObject* object);

// The table cell of a shown row's deck, for the view's events; null while
// no screen reader listens, or where the view's interface is not the table.
QAccessibleInterface* accessibleCell(GridView* view, int row, int deck);

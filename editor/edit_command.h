#pragma once

#include "deck_table.h"
#include "edit_step.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

// Where undo and redo act: the window's table, and how the window shows the
// cells a step changed along with what the status bar says of it.
struct EditTarget {
    deck::DeckTable& table;
    std::function<void(const deck::CellList& cells, const QString& said)> shown;
};

// One edit in the window's history. It is pushed after the edit has been
// made, so the first redo, which the stack runs at once, does nothing.
class EditCommand : public QUndoCommand {
public:
    // what: the step's name, as "Undo" and "Redo" follow it in the menu.
    EditCommand(const EditTarget& target, deck::EditStep step, const QString& what);

    void undo() override;
    void redo() override;

private:
    const EditTarget& target_;
    const deck::EditStep step_;
    bool pushed_ = false;
};

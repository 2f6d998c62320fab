#include "edit_command.h"

#include "sentences.h"

EditCommand::EditCommand(const EditTarget& target, deck::EditStep step, const QString& what)
    : target_(target), step_(std::move(step))
{
    setText(what);
}

void EditCommand::undo()
{
    target_.shown(deck::revertStep(target_.table, step_), editor::undoneText(text()));
}

void EditCommand::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    target_.shown(deck::applyStep(target_.table, step_), editor::redoneText(text()));
}

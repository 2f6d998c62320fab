#pragma once

namespace editor {

// How far the window's start-up got: each step is reached once the one
// before it is done, and start-up stops at the first that fails. Until the
// card file is read, the window holds nothing of the character.
enum class StartupStep {
    Begun,         // the folder given is to be entered
    FolderEntered, // an interrupted Save is to be put right
    SaveRepaired,  // the card file is to be read
    CardFileRead,  // the deck file is to be read
    DeckFileRead,
};

} // namespace editor

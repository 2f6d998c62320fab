#pragma once

// The system's own wording of the errors that tests expect in messages.

namespace deck::test {

// A missing file.
extern const char* const NoSuchFileText;
// A full disk.
extern const char* const NoSpaceText;
// An access the system denies.
extern const char* const AccessDeniedText;
// A folder where Save must put a file.
extern const char* const FolderInPlaceText;

} // namespace deck::test

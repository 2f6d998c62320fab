#include "deck_error.h"
#include "file_system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace deck;

namespace {

class EnterFolder : public test::InTempFolder {};

TEST_F(EnterFolder, FilesAreThenFoundInThatFolder)
{
    test::makeFolder("character");
    test::writeFile("character/names.txt", "Title A B");
    platform::enterFolder("character");
    EXPECT_EQ(platform::readWholeFile("names.txt"), "Title A B");
    EXPECT_EQ(platform::fullPath("names.txt"),
              (std::filesystem::path(folder()) / "character" / "names.txt").string());
}

// A name as a command line gives it: on Windows with letters outside the
// ANSI code page (Japanese outside 1252, an e acute outside 932), which the
// ANSI calls would mangle; elsewhere in bytes that are not UTF-8.
TEST_F(EnterFolder, FolderNamedOutsideTheSystemsCharacterSetIsEntered)
{
#ifdef _WIN32
    const platform::FolderName name = L"caf\u00E9 \u30C7\u30C3\u30AD";
#else
    const platform::FolderName name = "caf\xE9 \x83\x4C\x83\x83\x83\x89";
#endif
    const std::filesystem::path folderPath = std::filesystem::path(folder()) / name;
    ASSERT_TRUE(std::filesystem::create_directory(folderPath));
    platform::enterFolder(name);
    test::writeFile("names.txt", "Title A B");
    EXPECT_TRUE(std::filesystem::exists(folderPath / "names.txt"));
    // Told back whole, as the window keeps it among the folders opened.
    EXPECT_EQ(platform::workingFolder(), folderPath.native());
    EXPECT_TRUE(platform::isFolder(platform::workingFolder()));
    std::filesystem::current_path(folder());
}

TEST_F(EnterFolder, OnlyAFolderThatIsThereIsAFolder)
{
    test::makeFolder("character");
    test::writeFile("a file", "not a folder");
    const std::filesystem::path here(folder());
    EXPECT_TRUE(platform::isFolder((here / "character").native()));
    EXPECT_FALSE(platform::isFolder((here / "a file").native()));
    EXPECT_FALSE(platform::isFolder((here / "missing").native()));
    EXPECT_FALSE(platform::isFolder(platform::FolderName()));
}

TEST_F(EnterFolder, FolderThatCannotBeEnteredIsNamedAndTheWorkingFolderStays)
{
    test::writeFile("a file", "not a folder");
    const std::string names[] = {"missing", "a file", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        try {
            platform::enterFolder(name);
            ADD_FAILURE() << "no error";
        } catch (const DeckError& error) {
            const std::string start = "Cannot open folder \"" + name + "\". ";
            const std::string message = error.what();
            EXPECT_EQ(message.substr(0, start.size()), start);
            EXPECT_GT(message.size(), start.size()) << "the system's reason follows";
#ifndef _WIN32
            if (name == "missing") {
                EXPECT_EQ(message, start + test::NoSuchFileText);
            }
#endif
        }
        EXPECT_EQ(std::filesystem::current_path().string(), folder());
    }
}

} // namespace

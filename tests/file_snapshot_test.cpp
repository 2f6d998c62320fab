#include "file_snapshot.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace deck;
namespace fs = std::filesystem;

namespace {

class FileSnapshotTest : public test::InTempFolder {};

// Puts the file's time of last change back as it was, so only its bytes
// tell.
void rewriteKeepingTime(const std::string& name, const std::string& bytes)
{
    const fs::file_time_type time = fs::last_write_time(name);
    test::writeFile(name, bytes);
    fs::last_write_time(name, time);
}

TEST_F(FileSnapshotTest, AChangeOfSizeTimeOrBytesCountsAFileAbsentNowOrNoFileThenDoesNot)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> change;
        std::vector<std::string> changed;
    } cases[] = {
        {"nothing changed", [] {}, [] {}, {}},
        {"bytes only", [] {}, [] { rewriteKeepingTime("deck.dat", "dECK"); }, {"deck.dat"}},
        {"size", [] {}, [] { rewriteKeepingTime("cfg.txt", "a longer state"); }, {"cfg.txt"}},
        {"time only",
         [] {},
         [] { fs::last_write_time("deck.dat", fs::last_write_time("deck.dat") - std::chrono::hours(1)); },
         {"deck.dat"}},
        {"both",
         [] {},
         [] {
             rewriteKeepingTime("deck.dat", "other");
             rewriteKeepingTime("cfg.txt", "other");
         },
         {"deck.dat", "cfg.txt"}},
        {"absent now", [] {}, [] { fs::remove("deck.dat"); }, {}},
        {"absent then", [] { fs::remove("cfg.txt"); }, [] { test::writeFile("cfg.txt", "new"); }, {}},
        {"a folder then",
         [] {
             fs::remove("cfg.txt");
             test::makeFolder("cfg.txt");
         },
         [] {
             fs::remove("cfg.txt");
             test::writeFile("cfg.txt", "new");
         },
         {}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : test::folderEntries())
            fs::remove_all(name);
        test::writeFile("deck.dat", "deck");
        test::writeFile("cfg.txt", "state");
        c.before();
        const FolderSnapshot then = takeFolderSnapshot();
        c.change();
        EXPECT_EQ(filesChangedSince(then), c.changed) << c.what;
    }
}

TEST(FileSnapshot, TheQuestionNamesTheFile)
{
    EXPECT_EQ(changedFileQuestion("deck.dat"),
              "deck.dat was changed by another program after deckedit read it. Save over it?");
}

} // namespace

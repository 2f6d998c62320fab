#include "file_snapshot.h"
#include "huge_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST_F(FileSnapshotTest, AChangeOfSizeTimeBytesOrFileCountsAFileAbsentNowOrNoFileThenDoesNot)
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
        {"another file in its place",
         [] {},
         [] {
             // The same size, time and bytes, as a program leaves it that
             // writes a new file and renames it over the old.
             test::writeFile("deck.dat.new", "deck");
             fs::last_write_time("deck.dat.new", fs::last_write_time("deck.dat"));
             fs::rename("deck.dat.new", "deck.dat");
         },
         {"deck.dat"}},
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

// Overwrites bytes inside the file, its time of last change put back.
void writeKeepingTime(const std::string& name, std::uint64_t offset, const std::string& bytes)
{
    const std::int64_t time = test::changeTime(name);
    {
        std::fstream file(name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good()) << name;
    }
    test::setChangeTime(name, time);
}

// A whole read fails at once with std::bad_alloc; a read to the end would
// take hours, past the test's time limit, and where the system counts the
// bytes read it fails sooner.
TEST_F(FileSnapshotTest, OfAHugeDeckFileReadsItsStartOnlyAndSeesEveryChange)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> changed;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"size only",
         [] {
             const std::int64_t time = test::changeTime("deck.dat");
             test::resizeFile("deck.dat", test::HugeFileSize + 1);
             test::setChangeTime("deck.dat", time);
         },
         {"deck.dat"}},
        {"time only",
         [] {
             test::setChangeTime("deck.dat",
                                 test::changeTime("deck.dat") - 3600 * test::ChangeTicksPerSecond);
         },
         {"deck.dat"}},
        {"first byte only", [] { writeKeepingTime("deck.dat", 0, "D"); }, {"deck.dat"}},
        {"last card count only", [] { writeKeepingTime("deck.dat", 2799, "\x01"); }, {"deck.dat"}},
        {"another file in its place",
         [] {
             test::makeSparseFile("deck.dat.new", "deck", test::HugeFileSize);
             test::setChangeTime("deck.dat.new", test::changeTime("deck.dat"));
             fs::rename("deck.dat.new", "deck.dat");
         },
         {"deck.dat"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : test::folderEntries())
            fs::remove_all(name);
        test::makeSparseFile("deck.dat", "deck", test::HugeFileSize);
        test::writeFile("cfg.txt", "state");
        const std::uint64_t readBefore = test::bytesReadSoFar();
        FolderSnapshot then;
        std::vector<std::string> changed;
        {
            test::AddressSpaceCap cap;
            then = takeFolderSnapshot();
            c.change();
            changed = filesChangedSince(then);
        }
        EXPECT_EQ(then.deckFile.size, test::HugeFileSize) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
        // Two snapshots of two files, each of a bounded start.
        EXPECT_LT(test::bytesReadSoFar() - readBefore, std::uint64_t{4} << 20) << c.what;
    }
}

} // namespace

// What only POSIX file systems have: folders that open like files, symbolic
// links, FIFOs and permission bits.
#include "card_list.h"
#include "deck_error.h"
#include "deck_table.h"
#include "save.h"
#include "save_journal.h"
#include "scripted_save_hooks.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <tuple>

using namespace deck;
namespace fs = std::filesystem;

namespace {

class PosixFiles : public test::InTempFolder {
protected:
    // In force for the test alone.
    test::ScriptedSaveHooks hooks;
};

template <typename Action> std::string errorOf(Action action)
{
    try {
        action();
    } catch (const DeckError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(PosixFiles, AFolderIsNoFileToRead)
{
    test::makeFolder("names.txt");
    test::makeFolder("deck.dat");
    CardList cards;
    EXPECT_EQ(errorOf([&] { readCardList(CardFileName, cards); }),
              "Cannot open file \"" + test::pathInFolder("names.txt") + "\". Is a directory");
    DeckTable table;
    table.setCount(1, 1, 3);
    EXPECT_EQ(errorOf([&] { loadDeckTable(DeckFileName, table); }),
              "Cannot open file \"" + test::pathInFolder("deck.dat") + "\". Is a directory");
    EXPECT_EQ(table.count(1, 1), 3);
}

mode_t permissionBits(const std::string& name)
{
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info.st_mode & 07777;
}

const CardList noCards = [] {
    std::vector<std::string> entries(51);
    entries[0] = "T";
    return CardList(entries);
}();
const std::string zeroDeckFile(2800, '\0');
const std::string headAndTail = std::string(test::StateHead) + test::StateTail;

TEST_F(PosixFiles, SaveKeepsThePermissionBits)
{
    test::writeFile("deck.dat", "old deck");
    test::writeFile("cfg.txt", "old state");
    ASSERT_EQ(::chmod("deck.dat", 0640), 0);
    ASSERT_EQ(::chmod("cfg.txt", 0604), 0);
    saveDecks(noCards, DeckTable());
    EXPECT_EQ(test::readFile("deck.dat"), zeroDeckFile);
    EXPECT_EQ(test::readFile("cfg.txt"), headAndTail);
    EXPECT_EQ(permissionBits("deck.dat"), 0640u);
    EXPECT_EQ(permissionBits("cfg.txt"), 0604u);
}

struct stat statOf(const std::string& name)
{
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info;
}

TEST_F(PosixFiles, SavingAsRootKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    test::writeFile("deck.dat", "old deck");
    test::writeFile("cfg.txt", "old state");
    ASSERT_EQ(::chown("deck.dat", 1234, 5678), 0);
    ASSERT_EQ(::chown("cfg.txt", 4321, 8765), 0);
    ASSERT_EQ(::chmod("cfg.txt", 02660), 0);
    saveDecks(noCards, DeckTable());
    EXPECT_EQ(test::readFile("deck.dat"), zeroDeckFile);
    EXPECT_EQ(test::readFile("cfg.txt"), headAndTail);
    EXPECT_EQ(statOf("deck.dat").st_uid, 1234u);
    EXPECT_EQ(statOf("deck.dat").st_gid, 5678u);
    EXPECT_EQ(statOf("cfg.txt").st_uid, 4321u);
    EXPECT_EQ(statOf("cfg.txt").st_gid, 8765u);
    // The permission bits are set after the owner, which would clear the
    // set-group bit.
    EXPECT_EQ(permissionBits("cfg.txt"), 02660u);
}

TEST_F(PosixFiles, SaveWritesTheFilesThatLinksPointTo)
{
    // deck.dat links into a folder of its own, cfg.txt by a full path to a
    // file not made yet.
    test::makeFolder("shared");
    test::writeFile("shared/deck.dat", "old deck");
    ASSERT_EQ(::chmod("shared/deck.dat", 0600), 0);
    fs::create_symlink("shared/deck.dat", "deck.dat");
    const std::string stateTarget = test::pathInFolder("shared") + "/state.cns";
    fs::create_symlink(stateTarget, "cfg.txt");

    saveDecks(noCards, DeckTable());
    EXPECT_TRUE(fs::is_symlink("deck.dat"));
    EXPECT_TRUE(fs::is_symlink("cfg.txt"));
    EXPECT_EQ(test::readFile("shared/deck.dat"), zeroDeckFile);
    EXPECT_EQ(test::readFile("shared/state.cns"), headAndTail);
    EXPECT_EQ(permissionBits("shared/deck.dat"), 0600u);
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat", "shared"}));
    EXPECT_EQ(test::folderEntries("shared"), (std::vector<std::string>{"deck.dat", "state.cns"}));
}

TEST_F(PosixFiles, AFailedSavePutsBackTheFileALinkPointsTo)
{
    test::makeFolder("shared");
    test::writeFile("shared/deck.dat", "old deck");
    fs::create_symlink("shared/deck.dat", "deck.dat");
    test::writeFile("cfg.txt", "old state");
    // The new state file, whatever its Save's token, going over the old one.
    hooks.refuseRenames([](const std::string& from, const std::string& to) {
        return from.rfind("cfg.txt.", 0) == 0 && from.size() > 4 &&
               from.compare(from.size() - 4, 4, ".new") == 0 && to == "cfg.txt";
    });
    EXPECT_EQ(errorOf([] { saveDecks(noCards, DeckTable()); }),
              "Cannot create file \"" + test::pathInFolder("cfg.txt") + "\". Permission denied");
    EXPECT_TRUE(fs::is_symlink("deck.dat"));
    EXPECT_EQ(test::readFile("shared/deck.dat"), "old deck");
    EXPECT_EQ(test::readFile("cfg.txt"), "old state");
    EXPECT_EQ(test::folderEntries("shared"), std::vector<std::string>{"deck.dat"});
}

// Names of the program's files that are no regular file: a FIFO would block
// the start for ever, a socket does not open, a device gives no card list.
// A socket bound to the name; it stays as a file once the descriptor is closed.
void makeSocket(const std::string& name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

struct SpecialCase {
    const char* what;
    std::function<void(const std::string&)> make;
};

class SpecialFiles : public test::InTempFolder, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialFiles, AreNoFileToRead)
{
    GetParam().make("names.txt");
    GetParam().make("deck.dat");
    CardList cards;
    EXPECT_EQ(errorOf([&] { readCardList(CardFileName, cards); }),
              "Cannot open file \"" + test::pathInFolder("names.txt") + "\". Not a regular file.");
    DeckTable table;
    table.setCount(1, 1, 3);
    EXPECT_EQ(errorOf([&] { loadDeckTable(DeckFileName, table); }),
              "Cannot open file \"" + test::pathInFolder("deck.dat") + "\". Not a regular file.");
    EXPECT_EQ(table.count(1, 1), 3);
}

INSTANTIATE_TEST_SUITE_P(
    PosixFiles, SpecialFiles,
    ::testing::Values(
        SpecialCase{"a FIFO", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
        SpecialCase{"a socket", makeSocket},
        SpecialCase{"a link to a device",
                    [](const std::string& name) { ASSERT_EQ(::symlink("/dev/null", name.c_str()), 0); }}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::to_string(info.index); });

// A folder that takes new names but lets none go (chattr +a), for as long
// as the object lives; set() is false where the system does not let the
// test set it.
class AppendOnlyFolder {
public:
    bool set() { return change(true); }
    ~AppendOnlyFolder() { change(false); }

private:
    bool change(bool on)
    {
        const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool changed = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (changed) {
            flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
            changed = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        return changed;
    }
};

const std::string OperationNotPermitted = std::strerror(EPERM);

TEST_F(PosixFiles, ASaveInAFolderThatLetsNoFileGoMakesNothing)
{
    test::writeFile("deck.dat", "old deck");
    test::writeFile("cfg.txt", "old state");
    AppendOnlyFolder appendOnly;
    if (!appendOnly.set())
        GTEST_SKIP() << "the system does not let this test make a folder append-only";
    EXPECT_EQ(errorOf([] { saveDecks(noCards, DeckTable()); }),
              "Cannot create file \"" + test::pathInFolder("deck.dat") + "\". " + OperationNotPermitted);
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
    EXPECT_EQ(test::readFile("deck.dat"), "old deck");
    EXPECT_EQ(test::readFile("cfg.txt"), "old state");
}

TEST_F(PosixFiles, AStartThatCannotRemoveLeftoversSaysWhatIsLeftAndGoesOn)
{
    // A Save whose pair stands, cut off before it removed the old files'
    // second names and its journal.
    test::writeFile("deck.dat", "new deck");
    test::writeFile("cfg.txt", "new state");
    test::writeFile("deck.dat.Tok3n1.old", "old deck");
    test::writeFile("cfg.txt.Tok3n1.old", "old state");
    test::writeFile("deckedit.Tok3n1.save", "c11\n");
    AppendOnlyFolder appendOnly;
    if (!appendOnly.set())
        GTEST_SKIP() << "the system does not let this test make a folder append-only";
    const std::vector<std::string> all = {"cfg.txt", "cfg.txt.Tok3n1.old", "deck.dat", "deck.dat.Tok3n1.old",
                                          "deckedit.Tok3n1.save"};
    const auto leftoversAre = [](const std::vector<Leftover>& leftovers) {
        std::vector<std::string> named;
        for (const Leftover& left : leftovers) {
            EXPECT_EQ(left.reason, OperationNotPermitted) << left.path;
            named.push_back(left.path);
        }
        return named;
    };
    const std::vector<std::string> expected = {test::pathInFolder("deck.dat.Tok3n1.old"),
                                               test::pathInFolder("cfg.txt.Tok3n1.old"),
                                               test::pathInFolder("deckedit.Tok3n1.save")};

    std::vector<Leftover> leftovers;
    EXPECT_EQ(repairInterruptedSave(&leftovers), RepairOutcome::Completed);
    EXPECT_EQ(leftoversAre(leftovers), expected);
    EXPECT_EQ(test::folderEntries(), all);
    EXPECT_EQ(test::readFile("deck.dat"), "new deck");
    EXPECT_EQ(test::readFile("cfg.txt"), "new state");

    // The journal now asks only for its files to go: the next start renames
    // nothing and has nothing new to report.
    EXPECT_EQ(repairInterruptedSave(&leftovers), RepairOutcome::Nothing);
    EXPECT_EQ(leftoversAre(leftovers), expected);
    EXPECT_EQ(test::folderEntries(), all);
    EXPECT_EQ(test::readFile("deck.dat"), "new deck");
}

TEST_F(PosixFiles, ASaveInAStickyFolderOfAnotherUsersFilesLeavesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may make the files another user's and save as a third";
    // A shared folder (mode 1777) whose files another user owns: another
    // user may write them but not replace or remove them.
    ASSERT_EQ(::chmod(".", 01777), 0);
    test::writeFile("deck.dat", "old deck");
    test::writeFile("cfg.txt", "old state");
    for (const char* name : {"deck.dat", "cfg.txt"}) {
        ASSERT_EQ(::chown(name, 1234, 1234), 0);
        ASSERT_EQ(::chmod(name, 0666), 0);
    }
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        int code = 1;
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const std::string message = errorOf([] { saveDecks(noCards, DeckTable()); });
            code = ::write(pipeEnds[1], message.data(), message.size()) < 0 ? 1 : 0;
        }
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(message,
              "Cannot create file \"" + test::pathInFolder("deck.dat") + "\". " + OperationNotPermitted);
    EXPECT_EQ(test::folderEntries(), (std::vector<std::string>{"cfg.txt", "deck.dat"}));
    EXPECT_EQ(test::readFile("deck.dat"), "old deck");
    EXPECT_EQ(test::readFile("cfg.txt"), "old state");
}

// Save puts a new file in place of each target by a rename, which would
// put a regular file in the place of a device node or FIFO (as root, in
// /dev for a link there). Every step is refused, so that even a Save that
// went ahead could change nothing: the Save must refuse before its first.
struct NoFileCase {
    const char* what;
    std::function<void(const std::string&)> make;
    // What the folder holds for the target and what it made beside it.
    std::function<std::vector<std::string>(const std::string&)> entries;
};

void PrintTo(const NoFileCase& c, std::ostream* out)
{
    *out << c.what;
}

class NoFileToReplace : public test::InTempFolder,
                        public ::testing::WithParamInterface<std::tuple<const char*, NoFileCase>> {
protected:
    test::ScriptedSaveHooks hooks;
};

// Each entry of the working folder: a link with where it points, a FIFO, a
// regular file with its bytes.
std::vector<std::string> folderListing()
{
    std::vector<std::string> listing;
    for (const std::string& name : test::folderEntries()) {
        struct stat info {};
        EXPECT_EQ(::lstat(name.c_str(), &info), 0) << name;
        if (S_ISLNK(info.st_mode))
            listing.push_back(name + " -> " + fs::read_symlink(name).string());
        else if (S_ISFIFO(info.st_mode))
            listing.push_back(name + " FIFO");
        else if (S_ISREG(info.st_mode))
            listing.push_back(name + " \"" + test::readFile(name) + "\"");
        else
            listing.push_back(name + " other");
    }
    return listing;
}

TEST_P(NoFileToReplace, SaveRefusesAndChangesNothing)
{
    const std::string target = std::get<0>(GetParam());
    const NoFileCase& c = std::get<1>(GetParam());
    const std::string other = target == DeckFileName ? StateFileName : DeckFileName;
    test::writeFile(other, "old " + other);
    c.make(target);
    std::vector<std::string> expected = c.entries(target);
    expected.push_back(other + " \"old " + other + "\"");
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(folderListing(), expected);
    hooks.watchSteps(
        [](int, const std::string& what) { throw DeckError("a Save step was not refused: " + what); });

    EXPECT_EQ(errorOf([] { saveDecks(noCards, DeckTable()); }),
              "Cannot create file \"" + test::pathInFolder(target) + "\". Not a regular file.");
    EXPECT_EQ(folderListing(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PosixFiles, NoFileToReplace,
    ::testing::Combine(
        ::testing::Values("deck.dat", "cfg.txt"),
        ::testing::Values(
            NoFileCase{
                "a link to a device",
                [](const std::string& name) { ASSERT_EQ(::symlink("/dev/null", name.c_str()), 0); },
                [](const std::string& name) { return std::vector<std::string>{name + " -> /dev/null"}; }},
            NoFileCase{"a FIFO", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
                       [](const std::string& name) { return std::vector<std::string>{name + " FIFO"}; }},
            NoFileCase{"a link to a FIFO",
                       [](const std::string& name) {
                           ASSERT_EQ(::mkfifo("pipe", 0600), 0);
                           ASSERT_EQ(::symlink("pipe", name.c_str()), 0);
                       },
                       [](const std::string& name) {
                           return std::vector<std::string>{name + " -> pipe", "pipe FIFO"};
                       }})),
    [](const ::testing::TestParamInfo<NoFileToReplace::ParamType>& info) {
        return std::string(std::get<0>(info.param)).substr(0, 3) + std::to_string(info.index % 3);
    });

} // namespace

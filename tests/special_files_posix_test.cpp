// Names of the program's files that are no regular file: a FIFO would block
// the start for ever, a socket does not open, a device gives no card list.
#include "card_list.h"
#include "deck_error.h"
#include "deck_table.h"
#include "save.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

using namespace deck;

namespace {

template <typename Action> std::string errorOf(Action action)
{
    try {
        action();
    } catch (const DeckError& e) {
        return e.what();
    }
    return "no error";
}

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

} // namespace

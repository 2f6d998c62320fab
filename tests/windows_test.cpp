// What only Windows has: files locked by other handles, the ANSI code page
// and wide folder names.
#include "card_encoding.h"
#include "card_list.h"
#include "deck_error.h"
#include "deck_table.h"
#include "file_snapshot.h"
#include "file_system.h"
#include "save.h"
#include "save_journal.h"
#include "state_file_bytes.h"

#include <gtest/gtest.h>

#include "system_api_windows.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string ansi(const std::wstring& wide)
{
    int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                     nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], length, nullptr,
                        nullptr);
    return bytes;
}

std::wstring currentFolder()
{
    std::vector<wchar_t> buffer(GetCurrentDirectoryW(0, nullptr));
    GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    std::wstring folder(buffer.data());
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// The system's own words for an error, as a user reads them in a message.
std::string systemText(DWORD error)
{
    char buffer[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  0, buffer, sizeof buffer, nullptr);
    std::string text(buffer, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

void writeFile(const std::wstring& name, const std::string& bytes)
{
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot create test file";
    DWORD put = 0;
    ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr));
    ASSERT_EQ(put, bytes.size());
    CloseHandle(file);
}

std::string fileBytes(const std::wstring& name)
{
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// The names in the working folder, sorted.
std::vector<std::wstring> entries()
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"*", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do
            if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..")
                names.push_back(found.cFileName);
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::wstring> threeFiles = {L"cfg.txt", L"deck.dat", L"names.txt"};

std::string errorOf(void (*action)())
{
    try {
        action();
    } catch (const deck::DeckError& error) {
        return error.what();
    }
    return "<no error>";
}

// Each test runs in a new folder of its own under the system's temporary
// folder, named by the test; the working directory is put back after.
class FolderTest : public ::testing::Test {
protected:
    void enter(const std::wstring& leaf)
    {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        previous_ = currentFolder();
        folder_ = std::wstring(temp) + leaf + L" " + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr)) << "error " << GetLastError();
        ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
    }

    void TearDown() override
    {
        if (folder_.empty())
            return;
        SetCurrentDirectoryW(previous_.c_str());
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do
                DeleteFileW((folder_ + L"\\" + found.cFileName).c_str());
            while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(folder_.c_str());
    }

    std::wstring previous_;
    std::wstring folder_;
};

// A card list of a title and 50 names, all of them barred, so that a save
// writes an all-zero table and a state file of head and tail only.
std::string barredCardList()
{
    std::string text = "Title";
    for (int row = 1; row <= deck::CardRowCount; ++row)
        text += " *B";
    return text + "\r\n";
}

const std::string headAndTail = std::string(deck::test::StateHead) + deck::test::StateTail;

class HeldOpenTest : public FolderTest, public ::testing::WithParamInterface<DWORD> {
protected:
    void SetUp() override { enter(L"deck held " + std::to_wstring(GetParam())); }

    // Opens a file as another program would, with the given sharing.
    void hold(const std::wstring& name)
    {
        holder_ = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, GetParam(), nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder_, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    }

    void TearDown() override
    {
        if (holder_ != INVALID_HANDLE_VALUE)
            CloseHandle(holder_);
        FolderTest::TearDown();
    }

    std::string expected(const char* verb, const std::wstring& name)
    {
        return std::string("Cannot ") + verb + " file \"" + ansi(currentFolder() + name) + "\". " +
               systemText(ERROR_SHARING_VIOLATION);
    }

    HANDLE holder_ = INVALID_HANDLE_VALUE;
};

// However the other handle shares the file, ours shares nothing, so it
// cannot open the file while the other handle is there.
INSTANTIATE_TEST_SUITE_P(Sharing, HeldOpenTest,
                         ::testing::Values(DWORD{0},
                                           DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}));

TEST_P(HeldOpenTest, ReadingFailsWithTheSharingViolation)
{
    writeFile(L"names.txt", "Title A B C");
    writeFile(L"deck.dat", std::string(2800, '\x01'));
    hold(L"names.txt");
    EXPECT_EQ(errorOf([] { deck::platform::readWholeFile("names.txt"); }), expected("open", L"names.txt"));
    CloseHandle(holder_);
    hold(L"deck.dat");
    EXPECT_EQ(errorOf([] { deck::platform::readFileStart("deck.dat", 2800); }),
              expected("open", L"deck.dat"));
    CloseHandle(holder_);
    holder_ = INVALID_HANDLE_VALUE;

    EXPECT_EQ(deck::platform::readWholeFile("names.txt"), "Title A B C");
}

TEST_P(HeldOpenTest, ReplacingFailsBeforeAnythingIsWritten)
{
    writeFile(L"deck.dat", "old deck");
    hold(L"deck.dat");
    EXPECT_EQ(errorOf([] { deck::platform::ReplacementFile file("deck.dat", "Tok3n1"); }),
              expected("create", L"deck.dat"));
    EXPECT_EQ(entries(), std::vector<std::wstring>{L"deck.dat"});
    CloseHandle(holder_);
    holder_ = INVALID_HANDLE_VALUE;
    EXPECT_EQ(fileBytes(L"deck.dat"), "old deck");
}

TEST_P(HeldOpenTest, SaveWithTheStateFileHeldKeepsBothOldFiles)
{
    writeFile(L"names.txt", barredCardList());
    writeFile(L"deck.dat", "old deck");
    writeFile(L"cfg.txt", "old state");
    hold(L"cfg.txt");
    EXPECT_EQ(errorOf([] {
                  deck::CardList cards;
                  deck::readCardList("names.txt", cards);
                  deck::DeckTable table;
                  deck::saveDecks(cards, table);
              }),
              expected("create", L"cfg.txt"));
    EXPECT_EQ(fileBytes(L"deck.dat"), "old deck");
    EXPECT_EQ(entries(), threeFiles);
    CloseHandle(holder_);
    holder_ = INVALID_HANDLE_VALUE;
    EXPECT_EQ(fileBytes(L"cfg.txt"), "old state");
}

// Opened for its attributes alone, the file tells its size, time and
// identity however another program shares it; its bytes then count once it
// is free again.
TEST_P(HeldOpenTest, TheSnapshotOfAHeldFileStillTellsItsSizeAndTime)
{
    writeFile(L"deck.dat", std::string(2800, '\x01'));
    hold(L"deck.dat");
    const deck::FolderSnapshot then = deck::takeFolderSnapshot();
    EXPECT_TRUE(then.deckFile.isFile);
    EXPECT_EQ(then.deckFile.size, 2800u);
    EXPECT_EQ(deck::filesChangedSince(then), std::vector<std::string>());
    CloseHandle(holder_);
    holder_ = INVALID_HANDLE_VALUE;
    EXPECT_EQ(deck::filesChangedSince(then), std::vector<std::string>());
    writeFile(L"deck.dat", std::string(2801, '\x01'));
    EXPECT_EQ(deck::filesChangedSince(then), std::vector<std::string>{"deck.dat"});
}

class ReadOnlyTest : public FolderTest {
protected:
    void SetUp() override { enter(L"deck read-only"); }
};

TEST_F(ReadOnlyTest, AReadOnlyDeckFileFailsSaveBeforeAnythingIsReplaced)
{
    writeFile(L"names.txt", barredCardList());
    writeFile(L"deck.dat", "old deck");
    writeFile(L"cfg.txt", "old state");
    ASSERT_TRUE(SetFileAttributesW(L"deck.dat", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(errorOf([] {
                  deck::CardList cards;
                  deck::readCardList("names.txt", cards);
                  deck::saveDecks(cards, deck::DeckTable());
              }),
              "Cannot create file \"" + ansi(currentFolder() + L"deck.dat") + "\". " +
                  systemText(ERROR_ACCESS_DENIED));
    SetFileAttributesW(L"deck.dat", FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(fileBytes(L"deck.dat"), "old deck");
    EXPECT_EQ(fileBytes(L"cfg.txt"), "old state");
    EXPECT_EQ(entries(), threeFiles);
}

class WideFolderTest : public FolderTest {
protected:
    // Latin letters that the Western code page has and Japanese ones that it
    // lacks, so only wide calls reach the folder.
    void SetUp() override { enter(L"Decks \u00e9\u00fc \u30c7\u30c3\u30ad"); }
};

TEST_F(WideFolderTest, LoadsAndSavesInAFolderWithNonAsciiName)
{
    writeFile(L"names.txt", barredCardList());
    std::string stored(2800, '\0');
    stored[0] = '\x05';                          // card 1, Default deck
    stored.replace(2796, 4, "\xFF\xFF\xFF\xFF"); // card 50, AI deck: -1
    writeFile(L"deck.dat", stored);

    deck::CardList cards;
    deck::readCardList(deck::CardFileName, cards);
    ASSERT_EQ(cards.size(), 51);
    EXPECT_EQ(cards.entry(0), "Title");
    deck::DeckTable table;
    deck::loadDeckTable(deck::DeckFileName, table);
    EXPECT_EQ(table.count(1, deck::DefaultDeck), 5);
    EXPECT_EQ(table.count(50, deck::AiDeck), -1);

    deck::saveDecks(cards, table);
    EXPECT_EQ(fileBytes(L"deck.dat"), std::string(2800, '\0'));
    EXPECT_EQ(fileBytes(L"cfg.txt"), headAndTail);
    EXPECT_EQ(entries(), threeFiles);
}

TEST_F(WideFolderTest, MessageNamesTheFolderInTheAnsiCodePage)
{
    const std::string message = errorOf([] { deck::platform::readWholeFile("missing.txt"); });
    EXPECT_EQ(message, "Cannot open file \"" + ansi(currentFolder() + L"missing.txt") + "\". " +
                           systemText(ERROR_FILE_NOT_FOUND));
    if (GetACP() == 1252) {
        EXPECT_NE(message.find("\\Decks \xE9\xFC "), std::string::npos) << message;
    }
}

class DeviceTest : public FolderTest {
protected:
    void SetUp() override { enter(L"deck device"); }
};

// The message for a name that is no regular file, with the verb of what
// failed.
void expectNotRegularFile(const std::string& message, const std::string& verb)
{
    const std::string head = "Cannot " + verb + " file \"";
    const std::string tail = "\". Not a regular file.";
    ASSERT_GT(message.size(), head.size() + tail.size()) << message;
    EXPECT_EQ(message.substr(0, head.size()), head) << message;
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
}

// A device name opens as a file would, but a console or port gives no card
// list and may wait for ever; NUL stands for them all.
TEST_F(DeviceTest, ADeviceIsNoFileToRead)
{
    expectNotRegularFile(errorOf([] { deck::platform::readWholeFile("NUL"); }), "open");
}

// The rename at commit would put a file in the device's place and never
// reach it: refused before anything is made.
TEST_F(DeviceTest, ADeviceIsNoFileToReplace)
{
    expectNotRegularFile(errorOf([] { deck::platform::ReplacementFile file("NUL", "Tok3n1"); }), "create");
    EXPECT_EQ(entries(), std::vector<std::wstring>());
}

// Runs only where the ANSI code page is 932; the Windows test stage starts
// this program once more with a Japanese locale and CP932_EXPECTED set, so
// there it must not skip.
class CodePage932Test : public FolderTest {
protected:
    void SetUp() override
    {
        if (GetACP() != 932) {
            if (std::getenv("CP932_EXPECTED") != nullptr)
                FAIL() << "the ANSI code page is " << GetACP() << ", not 932: is the Japanese locale there?";
            GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not 932";
        }
        enter(L"deck 932");
    }
};

TEST_F(CodePage932Test, LeadBytesAreTheSystemsOwn)
{
    const deck::CodePage system = deck::platform::systemCodePage();
    const deck::CodePage table = deck::CodePage::fromNumber(932);
    EXPECT_EQ(system.number(), 932u);
    for (unsigned byte = 0; byte < 256; ++byte)
        EXPECT_EQ(system.isLeadByte(static_cast<unsigned char>(byte)),
                  table.isLeadByte(static_cast<unsigned char>(byte)))
            << "byte " << byte;
}

TEST_F(CodePage932Test, ShiftJisCardListSplitsByCharacter)
{
    // The second byte of "\x83\x7C" (katakana po) is "|", which must neither
    // close a quote nor count as one.
    writeFile(L"names.txt", "\x95\x5C\r\n|\x83\x7C \x83\x7C|\r\n|\x83\x7C|||\r\n");
    deck::CardList cards;
    deck::readCardList("names.txt", cards);
    EXPECT_EQ(cards.entries(), (std::vector<std::string>{"\x95\x5C", "\x83\x7C \x83\x7C", "\x83\x7C|"}));
    EXPECT_EQ(deck::platform::decodeForDisplay(cards.entry(2)), "\xE3\x83\x9D|");
}

TEST_F(CodePage932Test, FileNamesAreShiftJis)
{
    writeFile(L"\u30dd.txt", "po");
    EXPECT_EQ(deck::platform::readWholeFile("\x83\x7C.txt"), "po");
}

} // namespace

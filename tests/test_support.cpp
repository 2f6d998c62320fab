#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifdef _WIN32
#include "system_api_windows.h"
#endif

namespace fs = std::filesystem;

namespace deck::test {

void InTempFolder::SetUp()
{
    previous_ = fs::current_path().string();
    std::random_device seed;
    fs::path base = fs::temp_directory_path();
    fs::path made;
    do
        made = base / ("deck-test-" + std::to_string(seed()));
    while (!fs::create_directory(made));
    fs::current_path(made);
    folder_ = fs::current_path().string();
}

void InTempFolder::TearDown()
{
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void writeFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string pathInFolder(const std::string& name)
{
    return (fs::current_path() / name).string();
}

bool fileExists(const std::string& name)
{
    return fs::exists(name);
}

void makeFolder(const std::string& name)
{
    fs::create_directory(name);
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string le32(std::uint32_t value)
{
    std::string bytes;
    for (int b = 0; b < 4; ++b)
        bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
    return bytes;
}

std::string cardFile(const std::string& title, const std::vector<std::string>& rows)
{
    std::string text = title + "\r\n";
    for (std::size_t k = 0; k < 50; ++k)
        text += (k < rows.size() ? rows[k] : std::string("||")) + "\r\n";
    return text;
}

std::string stateBlock(const std::string& trigger, int row, const std::string& count, const std::string& name)
{
    return "[State 7900]\r\nType=VarSet\r\n" + trigger + "\r\nvar(" + std::to_string(row) + ")=" + count +
           " ; " + name + "\r\n\r\n";
}

} // namespace deck::test

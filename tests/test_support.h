#pragma once

#include "deck_table.h"
#include "state_file_bytes.h"
#include "system_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deck::test {

// Runs each test in a fresh empty folder of its own, made the working
// directory, and removed afterwards.
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& folder() const { return folder_; }

private:
    std::string previous_;
    std::string folder_;
};

// The full path of a file in the test's folder, as messages give it.
std::string pathInFolder(const std::string& name);

void writeFile(const std::string& name, const std::string& bytes);
std::string readFile(const std::string& name);
bool fileExists(const std::string& name);
void makeFolder(const std::string& name);
// The names in a folder (the working directory by default), sorted.
std::vector<std::string> folderEntries(const std::string& folder = ".");

// The four bytes of a little-endian 32-bit count.
std::string le32(std::uint32_t value);

// The card list file of a title and 50 rows: names given first, the rest "||".
std::string cardFile(const std::string& title, const std::vector<std::string>& rows);

// One block of the state file, written out as the engine must read it.
std::string stateBlock(const std::string& trigger, int row, const std::string& count,
                       const std::string& name);

} // namespace deck::test

#pragma once
// Shared test environment: ResetAll() returns every static facade to its initial state and gives
// the test a fresh persistent-data folder. Subsystems add their own reset calls in ResetAll().
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

void ResetAll();

// The test's own empty folder (removed when the test ends).
std::string TestFolder();
// Removes the test's folder; the next ResetAll makes a new one.
void RemoveTestFolder();
// Points the streaming assets back at the build's packed content; the test's own persistent,
// cache, gallery and data folders stay.
void UseBuiltStreamingAssets();

// The test program's own home folder (HOME, no XDG_DATA_HOME) for as long as it runs, so that
// nothing a test starts reaches the user's data folder; removed when the object goes.
class OwnHome {
public:
    OwnHome();
    ~OwnHome();
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

private:
    std::string _folder;
};

// The source tree, for fixtures checked in beside the tests.
std::string SourceDir();
// The content packer built beside the tests.
std::string PackerPath();

// Makes the given (key, English text) rows the current text table, in English.
void LoadEnglishTexts(const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace testsupport

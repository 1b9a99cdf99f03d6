#pragma once
// Shared test environment: ResetAll() returns every static facade to its initial state and gives
// the test a fresh persistent-data folder. Subsystems add their own reset calls in ResetAll().
#include <string>

namespace testsupport {

void ResetAll();

// The test's own empty folder (removed when the next test starts).
std::string TestFolder();

// The source tree, for fixtures checked in beside the tests.
std::string SourceDir();

}  // namespace testsupport

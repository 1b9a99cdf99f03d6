// Test entry point: every test starts from the initial state of every static facade, with its
// own empty persistent folder, a fixed random seed and the system clock; the program runs with a
// home folder of its own.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        testsupport::ResetAll();
        testsupport::RemoveTestFolder();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const testsupport::OwnHome home;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}

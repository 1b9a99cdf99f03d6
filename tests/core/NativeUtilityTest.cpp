/*
 * Sets the free storage to sizes around 1 GiB and checks that 1073741824 bytes pass and one byte
 * less fails. A failure sends its text to UI_DispPopUpDialog when a dialog is asked for, and a
 * listener collects it.
 */
#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "core/NativeUtility.h"
#include "engine/Storage.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

TEST(NativeUtility, OneGibibyteFreeIsEnoughAndLessCanTellThePlayer) {
    testsupport::LoadEnglishTexts({{"StorageOverDialog", "At least {0} of free storage is needed."}});
    std::vector<std::string> popups;
    // The listener is bound through a weak pointer, so this owner must outlive the loop.
    auto token = std::make_shared<int>(0);
    EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(token), [&](const std::any& a) {
                                   popups.push_back(std::any_cast<std::string>(a));
                               }));
    struct Case {
        std::int64_t free;
        bool showDialog;
        bool enough;
        // Running total, as popups is not cleared between rows: the two failures with a dialog
        // make it 1, then 2.
        size_t popups;
    };
    const Case cases[] = {
        {1073741824, true, true, 0},
        {1073741823, false, false, 0},
        {1073741823, true, false, 1},
        {0, true, false, 2},
        {5368709120, true, true, 2},
    };
    for (const Case& c : cases) {
        engine::Storage::SetAvailableBytes(c.free);
        EXPECT_EQ(NativeUtility::GetAvailableStorageSize(), c.free);
        EXPECT_EQ(NativeUtility::CheckStorageSize(c.showDialog), c.enough) << c.free;
        EXPECT_EQ(popups.size(), c.popups) << c.free;
    }
    EXPECT_EQ(popups[0], "At least 1GB of free storage is needed.");
}

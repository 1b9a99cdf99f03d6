/*
 * Follows a review request from the question to the store. The test plays the dialog's part: it
 * listens for the question event, then notifies the answer event, and reads the opened store page
 * from the recorded activities.
 */
#include <gtest/gtest.h>

#include "UITexts.h"
#include "startup/AppSystem.h"
#include "core/EventNotifier.h"
#include "engine/PermissionService.h"
#include "engine/Settings.h"

using namespace Morvane;
using Type = EventNotifier::Type;

TEST(AppSystem, RequestReviewAsksThenOpensTheStoreOnlyOnYesAndFinishesEitherWay) {
    uitest::UseTexts({{"RequestReview", "Enjoying the game?"}});
    engine::Settings::Set("app.store_review_url", "https://store.example/review/fennigo");
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        // Without this, the activity started in the "yes" pass would still be counted in the "no"
        // pass, which expects none.
        engine::PermissionService::Reset();
        std::vector<std::string> asked;
        // The listener is bound through a weak pointer, so this owner has to stay alive for the
        // whole pass.
        auto owner = std::make_shared<int>(0);
        EventNotifier::AddListener(Type::UI_DispYesNoDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any& a) {
                                       asked.push_back(std::any_cast<std::string>(a));
                                   }));
        int finished = 0;
        AppSystem::RequestReview([&] { ++finished; });
        EXPECT_EQ(asked, std::vector<std::string>{"Enjoying the game?"});
        EXPECT_EQ(finished, 0);
        EventNotifier::Notify(Type::UI_OnOutYesNoDialog, answer);
        EventNotifier::Notify(Type::UI_OnOutYesNoDialog, answer);  // a later dialog's answer is not ours
        EXPECT_EQ(finished, 1);
        // Read after both answers, so a count of 1 on "yes" also shows that the second answer
        // opened nothing.
        auto opened = engine::PermissionService::StartedActivities();
        ASSERT_EQ(opened.size(), answer ? 1u : 0u);
        if (answer) {
            EXPECT_EQ(opened[0].data, "https://store.example/review/fennigo");
        }
        // Drops the listener before the next pass; it refers to this pass's local list.
        EventNotifier::Reset();
    }
    AppSystem::RequestReview(nullptr);  // no callback: still asks and takes the answer
    EventNotifier::Notify(Type::UI_OnOutYesNoDialog, false);
}

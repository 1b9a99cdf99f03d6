#pragma once
// App-wide services of the framework. RequestReview asks the player, through the yes/no dialog,
// whether they will review the game; a yes opens the store's review page (the setting
// "app.store_review_url", default "market://details?id=" + the package name). The rule: onFinish
// is called once after either answer, and only the answer to this question counts.
#include <functional>
#include <string>

namespace Morvane {

class AppSystem {
public:
    static void RequestReview(std::function<void()> onFinish);
    static std::string StoreReviewUrl();
};

}  // namespace Morvane

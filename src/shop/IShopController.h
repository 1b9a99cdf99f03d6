#pragma once
// IShopController: what a shop menu offers the shop state machine. The machine sets the money
// shown, the ticket kind and the tutorial flag, and binds the callbacks through which the menu
// reports its start, its closing, the item under its cursor and a confirmed purchase.
#include <functional>

#include "core/analytics/AnalyticsUserData.h"

namespace Morvane {

class IShopController {
public:
    virtual ~IShopController() = default;

    // (prev_id: the item left, -1 for none; target_id: the item reached; is_new: it was marked new)
    virtual void OnChangedTargetId(std::function<void(int, int, bool)> callback) = 0;
    virtual void OnReturnParents(std::function<void()> callback) = 0;
    virtual void OnChangedParent(std::function<void(int)> callback) = 0;
    // (item_id, count) -> bought
    virtual void OnPurchase(std::function<bool(int, int)> callback) = 0;
    virtual void UseTicketType(TicketType type) = 0;
    virtual void Money(int value) = 0;
    virtual void SetTicketCount(int index, int value) = 0;
    virtual void OnStarted(std::function<void()> callback) = 0;
    virtual void OnStartFinish(std::function<void()> callback) = 0;
    virtual void Tutorial(bool value) = 0;
};

}  // namespace Morvane

/*
 * Computes what one use does to an owned toy record, and holds the HUD in three waits until an
 * event arrives. The waits share one pattern: a listener bound to the owner sets a shared flag,
 * the loop polls it once a frame, and the listener is removed after the loop. The wear works on a
 * copy, which is handed to the caller's store.
 */
#include "toys/ToyPlayShared.h"

#include <memory>

#include "content/text/TextData.h"
#include "engine/Time.h"

namespace Morvane {

ToyWear WearToy(std::span<const ToySaveData> owned, int id, int masterDurable,
                const std::function<void(const ToySaveData&)>& store) {
    ToyWear wear;
    for (const ToySaveData& toy : owned) {
        if (toy.id != id) continue;
        // An unbreakable toy ends the search without a store call, so a later record with the same
        // id is not tried.
        if (toy.durable < 0) return wear;
        ToySaveData record = toy;
        record.durable = toy.durable - 1;
        // With masterDurable 5, a record of count 3 and durability 1 is stored as count 2,
        // durability 5; a count of 1 becomes 0 and 0, and empty is set too.
        if (toy.durable <= 1) {
            wear.broken = true;
            record.count -= 1;
            if (record.count <= 0) {
                record.count = 0;
                record.durable = 0;
                wear.empty = true;
            } else {
                record.durable = masterDurable;
            }
        }
        if (store) store(record);
        return wear;
    }
    return wear;
}

namespace ToyHUDWaits {

using Ev = EventNotifier::Type;

namespace {

// A listener of `owner` that sets the shared flag.
EventNotifier::WeakDelegate Flagging(const engine::Object* owner, const std::shared_ptr<bool>& flag) {
    // The lambda owns a share of the flag, so it stays valid for as long as the listener exists.
    return EventNotifier::WeakDelegate::Bind(owner, [flag](const std::any&) { *flag = true; });
}

}  // namespace

engine::Routine BreakDialog(const engine::Object* owner) {
    auto closed = std::make_shared<bool>(false);
    const auto listener = Flagging(owner, closed);
    EventNotifier::AddListener(Ev::UI_OnOutDialog, listener);
    // Raised after the listener is added, so a close during this very call is still caught.
    EventNotifier::Notify(Ev::UI_DispPopUpDialog, TextData::GetText(BREAK_TEXT_ID));
    while (!*closed) co_await engine::NextFrame();
    EventNotifier::RemoveListener(Ev::UI_OnOutDialog, listener);
}

engine::Routine EventOrTimeout(const engine::Object* owner, Ev event, float timeout, std::function<void()> start) {
    auto came = std::make_shared<bool>(false);
    const auto listener = Flagging(owner, came);
    EventNotifier::AddListener(event, listener);
    // An event raised inside start also counts; the time limit begins once start has returned.
    if (start) start();
    const double deadline = engine::Time::time() + timeout;
    while (!*came && engine::Time::time() < deadline) co_await engine::NextFrame();
    EventNotifier::RemoveListener(event, listener);
}

engine::Routine ReportSelection(const engine::Object* owner, Ev closeEvent, std::function<int()> selectId,
                                std::function<void(int)> changeNotify, std::function<bool()> cancel, int selected) {
    auto closed = std::make_shared<bool>(false);
    const auto listener = Flagging(owner, closed);
    EventNotifier::AddListener(closeEvent, listener);
    auto report = [&] {
        const int now = selectId();
        if (now == selected) return;
        selected = now;
        if (changeNotify) changeNotify(selected);
    };
    while (!*closed && !(cancel && cancel())) {
        report();
        co_await engine::NextFrame();
    }
    EventNotifier::RemoveListener(closeEvent, listener);
    // The loop can end before it has seen the latest choice, so the id is compared once more.
    report();
}

}  // namespace ToyHUDWaits

}  // namespace Morvane

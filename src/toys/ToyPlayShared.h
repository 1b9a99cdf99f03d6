#pragma once
// What throw-toy and feather play share beside their menus: the wear of one use of an owned toy
// record, and the HUD's waits (the toy-broken dialog, an event with a time limit, the open toy
// list reporting the chosen toy).
// The rules of the wear: the first record with the toy's id is used; a durability below 0 never
// changes; otherwise it drops by one and a record at 0 or 1 breaks: one toy fewer, and with none
// left the record is count 0 and durability 0 (the kind is empty), else the durability is refilled
// from the master row. Without a record nothing is stored and nothing breaks.
#include <functional>
#include <span>

#include "core/EventNotifier.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "save/ItemSaveData.h"

namespace Morvane {

struct ToyWear {
    bool broken = false;
    bool empty = false;  // broken, and none of that toy is left
};

// One use of toy `id`; `masterDurable` is the row's durability, `store` writes the record.
ToyWear WearToy(std::span<const ToySaveData> owned, int id, int masterDurable,
                const std::function<void(const ToySaveData&)>& store);

namespace ToyHUDWaits {

constexpr const char* BREAK_TEXT_ID = "ThrowToys_DialogBreak";

// Shows the toy-broken message and waits until its dialog has closed.
engine::Routine BreakDialog(const engine::Object* owner);
// Calls `start`, then waits until `event` comes or `timeout` seconds of game time have passed.
engine::Routine EventOrTimeout(const engine::Object* owner, EventNotifier::Type event, float timeout,
                               std::function<void()> start);
// The open toy list: until `closeEvent` comes or `cancel` says so, every change of `selectId`
// goes to `changeNotify` (`selected` is the last id reported; one last check at the end).
engine::Routine ReportSelection(const engine::Object* owner, EventNotifier::Type closeEvent, std::function<int()> selectId,
                                std::function<void(int)> changeNotify, std::function<bool()> cancel, int selected);

}  // namespace ToyHUDWaits

}  // namespace Morvane

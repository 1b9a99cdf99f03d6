/*
 * Answers what a pet of a given level may do, from three tables, and converts those tables to and
 * from JSON. The lookups stop at the first row above the level, so rows must be sorted by rising
 * _friendLevel. Random choice is left to the caller's pick function, which must return an index
 * from 0 to n - 1.
 */
#include "voice/VoiceCallNameParameter.h"

namespace Morvane {

using Param = VoiceCallNameParameter;

const Param::ReleaseAction::ActionCommand* Param::ReleaseAction::GetCommand(int index) const {
    return index >= 0 && index < ActionCommandCount() ? &_command[static_cast<size_t>(index)] : nullptr;
}

// The last row reached replaces the earlier ones completely. With rows for levels 1, 5 and 10,
// level 7 gets the row for 5.
Param::ActionRate Param::GetActionRate(int level) const {
    ActionRate rate;  // the defaults while no row is passed
    for (const ActionRate& row : _rates) {
        if (row._friendLevel > level) break;
        rate = row;
    }
    return rate;
}

// Slower speeds from earlier rows stay in the draw, and a speed listed twice is twice as likely.
float Param::GetMoveSpeed(int level, const Pick& pick) const {
    std::vector<float> speeds;
    for (const ReleaseMove& row : _moves) {
        if (row._friendLevel > level) break;
        speeds.push_back(row._moveSpeed);
    }
    if (speeds.empty()) return kDefaultSpeed;
    return speeds[static_cast<size_t>(pick(static_cast<int>(speeds.size())))];
}

// Each command has an equal share, so a row with three commands weighs three times as much as a
// row with one. The result points into _actions and is valid only while this object lives
// unchanged.
const Param::ReleaseAction::ActionCommand* Param::GetActionCommand(int level, const Pick& pick) const {
    std::vector<const ReleaseAction::ActionCommand*> commands;
    for (const ReleaseAction& row : _actions) {
        if (row._friendLevel > level) break;
        for (int i = 0; i < row.ActionCommandCount(); ++i) commands.push_back(row.GetCommand(i));
    }
    if (commands.empty()) return nullptr;
    return commands[static_cast<size_t>(pick(static_cast<int>(commands.size())))];
}

namespace {
// A missing key keeps the member's default, so older or partial data still loads. A value of the
// wrong type, such as text for a number, throws.
template <class T, class V>
void Read(const nlohmann::json& j, const char* key, V T::*member, T& into) {
    if (auto it = j.find(key); it != j.end()) it->get_to(into.*member);
}
}  // namespace

// The action is stored as a plain integer and its range is not checked here.
void from_json(const nlohmann::json& j, Param::ReleaseAction::ActionCommand& c) {
    if (auto it = j.find("_action"); it != j.end()) c._action = static_cast<Param::ReleaseAction::ActionType>(it->get<int>());
    Read(j, "_param", &Param::ReleaseAction::ActionCommand::_param, c);
}
void to_json(nlohmann::json& j, const Param::ReleaseAction::ActionCommand& c) {
    j = {{"_action", static_cast<int>(c._action)}, {"_param", c._param}};
}
void from_json(const nlohmann::json& j, Param::ReleaseAction& r) {
    Read(j, "_friendLevel", &Param::ReleaseAction::_friendLevel, r);
    Read(j, "_command", &Param::ReleaseAction::_command, r);
}
void to_json(nlohmann::json& j, const Param::ReleaseAction& r) { j = {{"_friendLevel", r._friendLevel}, {"_command", r._command}}; }
void from_json(const nlohmann::json& j, Param::ReleaseMove& r) {
    Read(j, "_friendLevel", &Param::ReleaseMove::_friendLevel, r);
    Read(j, "_moveSpeed", &Param::ReleaseMove::_moveSpeed, r);
}
void to_json(nlohmann::json& j, const Param::ReleaseMove& r) { j = {{"_friendLevel", r._friendLevel}, {"_moveSpeed", r._moveSpeed}}; }
void from_json(const nlohmann::json& j, Param::ActionRate& r) {
    Read(j, "_friendLevel", &Param::ActionRate::_friendLevel, r);
    Read(j, "_action", &Param::ActionRate::_action, r);
    Read(j, "_approach", &Param::ActionRate::_approach, r);
    Read(j, "_leave", &Param::ActionRate::_leave, r);
    Read(j, "_coo", &Param::ActionRate::_coo, r);
}
void to_json(nlohmann::json& j, const Param::ActionRate& r) {
    j = {{"_friendLevel", r._friendLevel}, {"_action", r._action}, {"_approach", r._approach},
         {"_leave", r._leave}, {"_coo", r._coo}};
}
// The nested rows are read by the from_json overloads above, found through their types.
void from_json(const nlohmann::json& j, Param& p) {
    Read(j, "_actions", &Param::_actions, p);
    Read(j, "_moves", &Param::_moves, p);
    Read(j, "_rates", &Param::_rates, p);
}
void to_json(nlohmann::json& j, const Param& p) { j = {{"_actions", p._actions}, {"_moves", p._moves}, {"_rates", p._rates}}; }

}  // namespace Morvane

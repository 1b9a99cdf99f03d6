#pragma once
// VoiceCallNameParameter: how a called pet reacts, by its level. Each list's rows go by ascending
// friend level; a row counts ("is passed") when its friend level is at or below the pet's level.
// The reaction odds are the last passed row's, the walking speed is drawn among the passed rows'
// speeds and the action among all commands of the passed rows. A level below every row gives
// the default odds (action 0.3, approach 0.3, leave 0.2, coo 0.3), speed 0.35 m/s and no action.
// Written inline in the name-call template (its "_parameter" field).
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace Morvane {

struct VoiceCallNameParameter {
    struct ReleaseAction {
        // The pet's actions with the stance each needs; `_param` is a repeat count or, for the
        // lick, lick-hand and sleep actions, the seconds the action is held.
        enum class ActionType {
            Sneeze_Stand = 0, TileHead_Stand = 1, Stretch_Stand = 2, Touch_Stand = 3, Smell_Stand = 4, Shake_Stand = 5,
            Yawn_Sit = 6, Scratch_Sit = 7, LickBody_Sit = 8, LickHand_Sit = 9, Grooming_Sitside = 10,
            Scratch_Sitside = 11, LickBody_Downside = 12, LickHand_Downside = 13, Yawn_Down = 14, LickHand_Down = 15,
            Sleep_Sleep = 16
        };
        struct ActionCommand {
            ActionType _action = ActionType::Sneeze_Stand;
            float _param = 1.0f;
        };
        int _friendLevel = 0;
        std::vector<ActionCommand> _command;

        int FriendLevel() const { return _friendLevel; }
        int ActionCommandCount() const { return static_cast<int>(_command.size()); }
        const ActionCommand* GetCommand(int index) const;
    };
    struct ReleaseMove {
        int _friendLevel = 0;
        float _moveSpeed = 0.35f;
    };
    struct ActionRate {
        int _friendLevel = 0;
        float _action = 0.3f;
        float _approach = 0.3f;
        float _leave = 0.2f;
        float _coo = 0.3f;
    };

    std::vector<ReleaseAction> _actions{ReleaseAction{}};
    std::vector<ReleaseMove> _moves{ReleaseMove{}};
    std::vector<ActionRate> _rates{ActionRate{}};

    static constexpr float kDefaultSpeed = 0.35f;
    // `pick(n)` draws a uniform index in [0, n) (n >= 1).
    using Pick = std::function<int(int)>;

    ActionRate GetActionRate(int level) const;
    float GetMoveSpeed(int level, const Pick& pick) const;
    // None when no passed row has a command.
    const ReleaseAction::ActionCommand* GetActionCommand(int level, const Pick& pick) const;
};

void from_json(const nlohmann::json& j, VoiceCallNameParameter::ReleaseAction::ActionCommand& c);
void to_json(nlohmann::json& j, const VoiceCallNameParameter::ReleaseAction::ActionCommand& c);
void from_json(const nlohmann::json& j, VoiceCallNameParameter::ReleaseAction& r);
void to_json(nlohmann::json& j, const VoiceCallNameParameter::ReleaseAction& r);
void from_json(const nlohmann::json& j, VoiceCallNameParameter::ReleaseMove& r);
void to_json(nlohmann::json& j, const VoiceCallNameParameter::ReleaseMove& r);
void from_json(const nlohmann::json& j, VoiceCallNameParameter::ActionRate& r);
void to_json(nlohmann::json& j, const VoiceCallNameParameter::ActionRate& r);
void from_json(const nlohmann::json& j, VoiceCallNameParameter& p);
void to_json(nlohmann::json& j, const VoiceCallNameParameter& p);

}  // namespace Morvane

#pragma once
// The competition's outcome inside the disc menu. RewardWindow shows the reward of the player's
// rank and is where the competition reward is paid into the save data (player points, the dog's
// experience and mood, perhaps tickets; for a win the class's first-victory flag and its victory
// disc). DiscResultAnimation is the rank banner played before the reward, with its jingle.
// PetInfoPoint is one competitor's score card (name, points, rank image) with a hidden mode.
// The rules: a reward window pays exactly once, after its banner has finished, and nothing
// without a pet record; a hidden card still records points and ranks (the reveal shows the
// current ones).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "save/AnimalDataAccessor.h"
#include "save/UserData.h"
#include "scene/FlyingDiskClassSettings.h"

namespace Morvane {

class DiscResultAnimation : public engine::Behaviour {
public:
    int rank = 0;  // the banner's own rank (0: the winner's banner)
    engine::Ref<engine::Text> _textResult;
    engine::Ref<engine::AudioSource> resultAudio;

    // Shows the banner; its animation's events play the jingle and report the end. A banner
    // without an animation reports at once.
    void AnimationStart(int argumentRank, std::function<void()> finishNotify);
    void PlayJingle();
    void FinishResultAnimation();

    static void RegisterType();

protected:
    void Start() override;

private:
    std::function<void()> _finishNotify;
};

class RewardWindow : public engine::Behaviour {
public:
    static inline const std::array<const char*, FlyingDiskClassSettings::CLASS_COUNT> HEADER_NAME_CONVENTION = {
        "HeaderName_FrisbeeConvention_0", "HeaderName_FrisbeeConvention_1", "HeaderName_FrisbeeConvention_2",
        "HeaderName_FrisbeeConvention_3", "HeaderName_FrisbeeConvention_4"};
    static inline const std::array<const char*, 3> CONVENTION_REWARD = {"Convention_Reward00", "Convention_Reward01",
                                                                        "Convention_Reward02"};

    // ---- template data
    engine::Ref<engine::Text> _conventionLevelText;
    engine::Ref<engine::Text> _discName;
    engine::Ref<engine::Image> _discImage;
    engine::Ref<engine::Text> _addMoney;
    engine::Ref<engine::Text> _addTicket;
    engine::Ref<engine::Image> _defoTicket;
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprites;
    std::vector<engine::Ref<engine::GameObject>> _resultRanking;

    void SetReward(FlyingDiskClassSettings::FlyingDiskClass gameClass, AnimalDataAccessorPtr accessor, int rank,
                   const std::string& discName, std::shared_ptr<const engine::Sprite> discSprite,
                   std::function<void()> shownNotify);
    // Pays the competition reward of `rank` in `gameClass` to the dog's record (nothing without one).
    static UserData::AddReward PayReward(FlyingDiskClassSettings::FlyingDiskClass gameClass,
                                        const AnimalDataAccessorPtr& accessor, int rank);

    static void RegisterType();

private:
    engine::Routine OnRewardDirection(FlyingDiskClassSettings::FlyingDiskClass gameClass, AnimalDataAccessorPtr accessor,
                                      int rank, std::function<void()> shownNotify);
};

class PetInfoPoint : public engine::Behaviour {
public:
    enum class Rank { Rank_1st = 0, Rank_2nd = 1, Rank_3rd = 2 };
    static constexpr const char* HIDDEN_SCORE = "？？？";

    // ---- template data
    std::vector<engine::Ref<engine::GameObject>> _rankImg;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _score;

    void SetName(const std::string& name);
    void SetPetName(const std::string& name) { SetName(name); }
    void SetPoint(int points);
    void AddPoint(int points);
    void SetRank(Rank rank);
    void HideScore(bool hide);
    void HideRank(bool hide);

    int Point() const { return _point; }
    Rank DispRank() const { return _dispRank; }
    bool HideMode() const { return _hideMode; }
    const std::string& PetName() const { return _petName; }

    static void RegisterType();

protected:
    void Start() override;

private:
    void ShowImage(Rank rank, bool on);
    void ShowScore();

    Rank _dispRank = Rank::Rank_1st;
    Rank _prevRank = Rank::Rank_1st;
    std::string _petName;
    int _point = 0;
    bool _hideMode = false;
};

}  // namespace Morvane

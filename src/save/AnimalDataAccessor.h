#pragma once
// AnimalDataAccessor: owns one pet's record in memory and applies its care rules: exp and levels
// with a daily cap, mood steps, fullness / cleanliness / thirst and their change over time, food
// favourites and the per-pet content release. The player record holds one per pet, shared so
// that features can keep weak handles to a pet that may be given away.
//
// The rule that matters: every change that must reach the file reserves an auto-save through the
// user-data facade (EatFood and the time bookkeeping leave that to their callers).
#include <cstdint>
#include <functional>
#include <memory>

#include "content/GameTypes.h"
#include "save/AnimalSaveData.h"

struct AnimalPersonalityParam;

namespace Morvane {

struct ContentsCorrectParam;
struct LvContent;

// The visible answers to care changes that belong to other parts of the game (the room's pet
// status cards, the effects over the pet). They register here; with nothing registered nothing
// is shown. Reset clears them.
struct PetCareEffects {
    enum class Card { Happy, Full };
    static inline std::function<void(Card)> dispStateEffect;               // every status card
    static inline std::function<void(int animalId, int gain)> playExpEffect;  // over the pet
    static inline std::function<void()> startLevelUpEffect;
    static void Reset() {
        dispStateEffect = nullptr;
        playExpEffect = nullptr;
        startLevelUpEffect = nullptr;
    }
};

class AnimalDataAccessor : public SaveDataAccessor<AnimalSaveData> {
public:
    static constexpr int PARAMETER_MAX = 4;
    static const ContentsCorrectParam& DEFAULT_CONTENTS_CORRECT();

    AnimalDataAccessor() = default;
    explicit AnimalDataAccessor(int id) { _data.id = id; }
    explicit AnimalDataAccessor(const AnimalSaveData& data) : SaveDataAccessor(data) {}

    int32_t Id() const { return _data.id; }

    float ExpRatio() const;
    int FullLv() const;
    int CleanLv() const;
    int InvertThirstyLv() const;
    bool IsHunger() const { return FullLv() == 0; }
    bool IsThirsty() const { return InvertThirstyLv() == 0; }

    void AddExp(int add);
    void AddFull(float v);
    void AddClean(float v);
    void AddThrirsty(float v);
    void AddMoodValue(float add);
    void AddMoodByAction(PointActionType type, int param0, int likeCount, float correct);
    void TouchHatePosition();

    static float CalcConditionValueTime(double minutes, float changePerHour, float personal, float contents,
                                        float foodEffect, int foodMinutes);
    const ContentsCorrectParam& GetCurrentContentsCorrect() const;
    void CalcTimeParam(int64_t minutes, bool atStart);
    void CalcTimeParamFromStart(int64_t minutesFromStart);

    int FoodFavorite(int foodId) const;
    void EatFood(int foodId);
    void LotTouchFavorite() { _data.LotTouchFavorite(); }

    void ResetExpLimit() { _data.expLimit = 0; }
    void ResetARactionCount();

    // Per-pet release by level (run at each level gained and for a new pet).
    void ReleaseContents();
    // The release step reached by the pet's level for `entry`: its index, or -1.
    int IsReleaseLv(const LvContent& entry) const;
    // The tricks the table gives at the pet's level (0 when none).
    int32_t IsReleasePerformance() const;
    bool IsReleasePerformanceNotifyYet(int32_t flags) const {
        return (_data.performanceFlag & ~_data.performanceNotifyFlag & flags) != 0;
    }
    void AddReleasePerformanceNotify(int32_t flags) { _data.performanceNotifyFlag |= flags; }

protected:
    int64_t _prevDiffMin = -1;  // minutes of the previous play-time care update

private:
    const AnimalPersonalityParam* Personality() const;
    void MoodStepUp(AnimalMood to);
    void MoodStepDown(AnimalMood to);
    void CalcMoodTime(double minutes, bool atStart);
};

using AnimalDataAccessorPtr = std::shared_ptr<AnimalDataAccessor>;

}  // namespace Morvane

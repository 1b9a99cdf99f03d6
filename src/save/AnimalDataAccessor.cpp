/*
 * Applies the game's rules to one pet's saved data: exp and levels, fullness, cleanliness, thirst,
 * mood, food and level rewards. Elapsed time enters through CalcTimeParam, which moves the care
 * values and then the mood; player actions reach the mood through AddMoodByAction. Ordinary mood
 * changes pass through AddMoodValue, while VeryBad and VeryGood are left by separate paths. AddExp
 * raises the level and calls ReleaseContents at each step, which also updates the user's shared
 * records. Tuning comes from GameParam and Master tables, with fallbacks for absent tables or
 * rows, and the PetCareEffects hooks may be unset.
 */
#include "save/AnimalDataAccessor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "save/UserContents.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

// Without a loaded table this yields a default-constructed one, so callers need no null check.
const AnimalControlParamSO& Control() {
    static const AnimalControlParamSO none;
    auto table = GameParam::AnimalControlParam();
    return table ? *table : none;
}

// An empty list makes every level count as the top one: ExpRatio is then 1 and AddExp keeps no
// exp.
const std::vector<int>& LevelExp() {
    static const std::vector<int> none;
    auto table = GameParam::LevelTable();
    return table ? table->exp : none;
}

// Bounds-checked lookup where the caller picks the fallback: 0 for points that should add nothing,
// -1 for mood limits so that a missing entry can be noticed.
template <class T>
T At(const std::vector<T>& values, int index, T outside) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : outside;
}

// Indexed by the enum's value, so the names must stay in the enum's order.
const char* MoodName(AnimalMood mood) {
    static const char* const names[] = {"VeryBad", "Bad", "Normal", "Good", "VeryGood"};
    int i = static_cast<int>(mood);
    return i >= 0 && i < 5 ? names[i] : "?";
}

// Has no range check. AddMoodValue steps down only from Normal or Good and up only from Bad or
// Normal, which keeps the result in range.
AnimalMood Step(AnimalMood mood, int by) { return static_cast<AnimalMood>(static_cast<int>(mood) + by); }

void ShowCards(PetCareEffects::Card card) {
    if (PetCareEffects::dispStateEffect) PetCareEffects::dispStateEffect(card);
}

bool Suits(ContentTarget target, Animal animal) {
    return target == ContentTarget::Both || (target == ContentTarget::Dog && animal == Animal::Dog) ||
           (target == ContentTarget::Cat && animal == Animal::Cat);
}

std::string Format0(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

// All factors are 1, so multiplying by this entry changes nothing.
const ContentsCorrectParam& AnimalDataAccessor::DEFAULT_CONTENTS_CORRECT() {
    static const ContentsCorrectParam value{PointActionType::None, 1.0f, 1.0f, 1.0f};
    return value;
}

// Null when the pet's personality has no row; callers then use a factor of 1.
const AnimalPersonalityParam* AnimalDataAccessor::Personality() const {
    auto row = Master::AnimalPersonality::GetParam(_data.personal);
    return row ? &row->_ : nullptr;
}

// ---- levels of the care values ----

float AnimalDataAccessor::ExpRatio() const {
    // Row 0 holds the exp needed to leave level 1. At level 3 with 50 exp and 200 in row 2 the
    // ratio is 0.25; a level outside the table gives need 0 and a full ratio.
    int need = At(LevelExp(), _data.lv - 1, 0);
    return need == 0 ? 1.0f : static_cast<float>(_data.exp) / static_cast<float>(need);
}

int AnimalDataAccessor::FullLv() const { return AnimalControlParamSO::GetLevel(_data.full, Control().fullLvBorder); }
int AnimalDataAccessor::CleanLv() const {
    return AnimalControlParamSO::GetLevel(_data.clean, Control().cleanLvBorder);
}
// thrirsty grows as the pet gets thirstier, unlike full and clean, so it is inverted to make all
// three levels run the same way.
int AnimalDataAccessor::InvertThirstyLv() const {
    return AnimalControlParamSO::GetLevel(1.0f - _data.thrirsty, Control().thirstyLvBorder);
}

// ---- exp and levels ----

void AnimalDataAccessor::AddExp(int add) {
    // Caps the gain at what is left of the daily allowance: with a limit of 100, 90 used and 30
    // offered, 10 is added. A negative result is dropped silently.
    int gain = std::min(Control().expLimitPerDay - _data.expLimit, add);
    if (gain < 0) return;
    if (gain == 0) {
        engine::Log::Info("Limit Over");
        return;
    }
    _data.expLimit += gain;
    UserData::ReserveAutoSave();
    _data.exp += gain;

    const auto& table = LevelExp();
    int levels = 0;
    // One gain can cross several levels. With rows 100, 150, 200, a level 1 pet with no exp that
    // gains 300 ends at level 3 with 50 left.
    for (;;) {
        // Past the top of the table (or a level below 1, which no table row describes).
        if (_data.lv < 1 || _data.lv - 1 >= static_cast<int>(table.size())) {
            // No exp is kept at the top. If this call gained no level, it ends without effects; if
            // it climbed here, the effects below still play.
            _data.exp = 0;
            if (levels == 0) return;
            break;
        }
        int need = table[static_cast<size_t>(_data.lv - 1)];
        // A row of 0 also ends the climb; without this stop the level would rise for free. The exp
        // effect still plays.
        if (need == 0) {
            _data.exp = 0;
            break;
        }
        if (_data.exp < need) break;
        // The level must rise before ReleaseContents, which looks up rewards by the exact current
        // level. Calling it inside the loop keeps the rewards of levels passed on the way.
        _data.lv += 1;
        _data.exp -= need;
        ++levels;
        ReleaseContents();
        engine::Log::Info(_data.name + " Lv Up to " + std::to_string(_data.lv));
        UserData::SetAchievementCount(AchievementType::PetLevel, _data.lv);
        AnalyticsUtility::EventLevelUp(_data.lv);
    }
    if (PetCareEffects::playExpEffect) PetCareEffects::playExpEffect(_data.id, gain);
    Audio::PlaySE(Audio::SystemSE().getExp);
    // Plays once, however many levels were gained.
    if (levels > 0) {
        if (PetCareEffects::startLevelUpEffect) PetCareEffects::startLevelUpEffect();
        Audio::PlaySE(Audio::SystemSE().lvup);
    }
}

// ---- care values ----

void AnimalDataAccessor::AddFull(float v) {
    // The value stays within 0 to 1 and a negative v lowers it; AddClean and AddThrirsty work the
    // same way.
    UserData::ReserveAutoSave();
    _data.full = std::clamp(_data.full + v, 0.0f, 1.0f);
}

void AnimalDataAccessor::AddClean(float v) {
    UserData::ReserveAutoSave();
    _data.clean = std::clamp(_data.clean + v, 0.0f, 1.0f);
}

void AnimalDataAccessor::AddThrirsty(float v) {
    UserData::ReserveAutoSave();
    _data.thrirsty = std::clamp(_data.thrirsty + v, 0.0f, 1.0f);
}

// ---- mood ----

void AnimalDataAccessor::MoodStepDown(AnimalMood to) {
    // Changes only the mood; the caller must set moodVal for the new one, as each mood has its own
    // limits.
    _data.mood = to;
    Audio::PlaySE(Audio::SystemSE().moodDown);
    engine::Log::Info(_data.name + " Mood Down to " + MoodName(to));
}

void AnimalDataAccessor::MoodStepUp(AnimalMood to) {
    _data.mood = to;
    Audio::PlaySE(Audio::SystemSE().moodUp);
    engine::Log::Info(_data.name + " Mood Up to " + MoodName(to));
}

void AnimalDataAccessor::AddMoodValue(float add) {
    UserData::ReserveAutoSave();
    AnimalMood mood = _data.mood;
    // The extremes ignore points: a touch ends VeryBad in AddMoodByAction, and elapsed time ends
    // VeryGood in CalcMoodTime.
    if (mood == AnimalMood::VeryBad || mood == AnimalMood::VeryGood) return;
    const auto& control = Control();
    int max = At(control.moodMaxValues, static_cast<int>(mood), -1);
    int min = At(control.moodMinValues, static_cast<int>(mood), -1);
    // A negative maximum is taken as a missing table entry, and the mood is left unchanged.
    if (max < 0) {
        engine::Log::Warning("MoodParam Internal Value is Invalid. Max:" + std::to_string(max) +
                             " Min:" + std::to_string(min));
        return;
    }
    float old = _data.moodVal;
    float v = old + add;
    if (v <= static_cast<float>(min)) {
        // Bad is the floor for points, so the value rests at the minimum; only CalcMoodTime leads
        // on to VeryBad.
        if (mood == AnimalMood::Bad) {
            v = static_cast<float>(min);
        } else {
            // A step starts the new mood at 0 and drops the excess. With a Normal minimum of -50,
            // a value of -40 and -30 added, the pet becomes Bad at 0, not at -20.
            MoodStepDown(Step(mood, -1));
            v = 0;
        }
    } else if (v >= static_cast<float>(max)) {
        if (mood == AnimalMood::Bad || mood == AnimalMood::Normal) {
            MoodStepUp(Step(mood, 1));
            ShowCards(PetCareEffects::Card::Happy);
            v = 0;
        } else if (old >= static_cast<float>(max) && engine::Random::Value() < control.transVeryGoodRatio) {
            // Reaching VeryGood takes a value that was already at the maximum before this call,
            // plus a successful random draw.
            _data.mood = AnimalMood::VeryGood;
            Audio::PlaySE(Audio::SystemSE().moodUp);
            // CalcMoodTime measures the stay in VeryGood with this timer, so it has to start from
            // 0.
            _data.moodTimer = 0;
            ShowCards(PetCareEffects::Card::Full);
            v = 0;
        } else {
            // Good waits at its maximum. With a maximum of 100, going from 95 by 10 stops at 100,
            // and a later call that stays at or above it may draw for VeryGood.
            v = static_cast<float>(max);
        }
    } else if (v > old) {
        ShowCards(PetCareEffects::Card::Happy);
    }
    _data.moodVal = v;
}

void AnimalDataAccessor::AddMoodByAction(PointActionType type, int param0, int likeCount, float correct) {
    // Handled before the table lookup because AddMoodValue refuses VeryBad. The touch skips Bad,
    // lands on Normal at 0 and earns no points of its own.
    if (type == PointActionType::Touch && _data.mood == AnimalMood::VeryBad) {
        UserData::ReserveAutoSave();
        _data.mood = AnimalMood::Normal;
        _data.moodVal = 0;
        ShowCards(PetCareEffects::Card::Happy);
        return;
    }
    const auto* rows = GameParam::MoodTableParam();
    if (!rows) return;
    auto row = std::find_if(rows->begin(), rows->end(),
                            [&](const MoodTableParam& r) { return r.type == type && r.param0 == param0; });
    // An action without a row for its type and param0 leaves the mood alone.
    if (row == rows->end()) return;
    const AnimalPersonalityParam* personal = Personality();
    float f = personal ? personal->mood : 1.0f;
    int c = At(row->clean, CleanLv(), 0);
    int u = At(row->full, FullLv(), 0);
    int t = At(row->thirsty, InvertThirstyLv(), 0);
    // Points for the three care levels, the base and the likes are summed, then scaled. With 2 + 3
    // + 1, base 4 and two likes at 5 the sum is 20; personality 1.5 and correct 0.5 make it 15.
    float sum = static_cast<float>(c + u + t + row->basePoint + likeCount * row->likePoint);
    // Truncation goes toward zero, so 7.9 counts as 7 and -7.9 as -7.
    AddMoodValue(std::trunc(f * sum * correct));
}

// The setting is added as it stands, so it must be negative to lower the mood.
void AnimalDataAccessor::TouchHatePosition() { AddMoodValue(static_cast<float>(Control().moodReductTouchHate)); }

// ---- care over time ----

float AnimalDataAccessor::CalcConditionValueTime(double minutes, float changePerHour, float personal, float contents,
                                                 float foodEffect, int foodMinutes) {
    // Food acts only during its remaining minutes, and its effect is subtracted after the
    // personality factor. For 120 minutes, a change of -0.1 per hour, an effect of 0.001 over 30
    // minutes and factors of 1, the result is 0.2 - 0.03 = 0.17.
    double food = std::min(minutes, static_cast<double>(foodMinutes)) * foodEffect;
    return static_cast<float>(((minutes * changePerHour / -60.0) * personal - food) * contents);
}

// The first row matching what the user is playing right now applies to the whole elapsed span.
const ContentsCorrectParam& AnimalDataAccessor::GetCurrentContentsCorrect() const {
    if (const auto* rows = GameParam::ContentsCorrectParam()) {
        PointActionType playing = UserData::PlayingAction();
        for (const auto& row : *rows)
            if (row.type == playing) return row;
    }
    return DEFAULT_CONTENTS_CORRECT();
}

void AnimalDataAccessor::CalcTimeParam(int64_t minutes, bool atStart) {
    // Zero or negative spans are ignored, so time running backwards changes nothing.
    if (minutes < 1) return;
    engine::Log::Info(_data.name + " Time passes " + std::to_string(minutes) + " minutes.");
    const auto& control = Control();
    const AnimalPersonalityParam* personal = Personality();
    float pFull = personal ? personal->full : 1.0f;
    float pClean = personal ? personal->clean : 1.0f;
    float pThirst = personal ? personal->thirsty : 1.0f;
    const ContentsCorrectParam& k = GetCurrentContentsCorrect();
    auto m = static_cast<double>(minutes);
    // Subtracts in 64 bits and stops at 0, so a very long absence cannot overflow the 32-bit
    // counter.
    auto left = [minutes](int32_t n) { return static_cast<int32_t>(std::max<int64_t>(0, int64_t{n} - minutes)); };

    AddFull(CalcConditionValueTime(m, control.changeFullPerHour, pFull, k.full, 0, 0));
    AddClean(CalcConditionValueTime(m, control.changeCleanPerHour, pClean, k.clean, _data.dryFoodCorrectValue,
                                    _data.dryFoodCorrectMinutes));
    // Reduced only after the line above has used the old value; otherwise this span would lose
    // part of its food effect. The wet food minutes follow the same order.
    _data.dryFoodCorrectMinutes = left(_data.dryFoodCorrectMinutes);
    // The rate's sign is flipped because thirst counts upward: a positive setting raises thrirsty,
    // while the same sign lowers full and clean.
    AddThrirsty(CalcConditionValueTime(m, -control.changeThirstyPerHour, pThirst, k.thirsty,
                                       _data.wetFoodCorrectValue, _data.wetFoodCorrectMinutes));
    _data.wetFoodCorrectMinutes = left(_data.wetFoodCorrectMinutes);
    CalcMoodTime(m, atStart);
}

// Mood over time. Bad, Normal and Good only move here while moodVal lies below the mood's
// minimum (a value AddMoodValue never leaves, so this pulls an out-of-range value back); every
// round must consume time and change the mood, so a reduction setting that cannot (0 or
// negative) or a mood table that refuses the change ends the loop.
void AnimalDataAccessor::CalcMoodTime(double minutes, bool atStart) {
    const auto& control = Control();
    double a = minutes;
    while (a > 0) {
        switch (_data.mood) {
            case AnimalMood::VeryBad:
                engine::Log::Info(_data.name + " mood is VeryBad.");
                a = 0;
                break;
            case AnimalMood::VeryGood:
                // Time past the return point stays in the loop. With a limit of 60, a timer of 50
                // and 30 minutes passing, 10 finish the stay and 20 remain for Normal.
                if (a + _data.moodTimer >= control.returnVeryGoodMinutes) {
                    int oldTimer = _data.moodTimer;
                    _data.mood = AnimalMood::Normal;
                    _data.moodVal = 0;
                    _data.moodTimer = 0;
                    Audio::PlaySE(Audio::SystemSE().moodDown);
                    engine::Log::Info(_data.name + " Change Normal Mood from VeryGood");
                    a -= control.returnVeryGoodMinutes - oldTimer;
                } else {
                    // VeryGood can only be met in the first round, since no other branch leads to
                    // it, so minutes still equals a here.
                    _data.moodTimer += static_cast<int32_t>(minutes);
                    engine::Log::Info(_data.name + " Set Mood Timer " + std::to_string(_data.moodTimer));
                    a = 0;
                }
                break;
            default: {
                int min = At(control.moodMinValues, static_cast<int>(_data.mood), -1);
                if (_data.moodVal >= static_cast<float>(min)) {
                    // Only time applied with atStart set can turn Bad into VeryBad, and the
                    // minutes still left in the loop must reach the threshold.
                    // CalcTimeParamFromStart passes false, so its updates do not do this.
                    if (_data.mood == AnimalMood::Bad && atStart && a >= control.transVeryBadMinutes) {
                        _data.mood = AnimalMood::VeryBad;
                        _data.moodVal = 0;
                        Audio::PlaySE(Audio::SystemSE().moodDown);
                        engine::Log::Info(_data.name + " trans VeryBad!!");
                    }
                    a = 0;
                    break;
                }
                if (control.moodReductByTime <= 0 || control.moodReductMinutes <= 0) {
                    engine::Log::Warning("moodReductByTime / moodReductMinutes must be above 0");
                    a = 0;
                    break;
                }
                // Mood points per minute, negative: a reduction of 5 per 10 minutes is -0.5. A
                // value 4 below the minimum then uses 8 minutes, or all that is left if that is
                // less.
                double rate = -static_cast<double>(control.moodReductByTime) / control.moodReductMinutes;
                double t = std::min((_data.moodVal - min) / rate, a);
                if (!(t > 0) || !std::isfinite(t)) {
                    a = 0;
                    break;
                }
                AnimalMood before = _data.mood;
                float beforeVal = _data.moodVal;
                AddMoodValue(static_cast<float>(rate * t));
                // A mood table that refuses the change would repeat the same round.
                a = before == _data.mood && beforeVal == _data.moodVal ? 0 : a - t;
                break;
            }
        }
        engine::Log::Info(_data.name + " Rest " + Format0(a) + " minutes.");
    }
}

void AnimalDataAccessor::CalcTimeParamFromStart(int64_t minutesFromStart) {
    // Takes the total since the start, not a step. While _prevDiffMin is negative the call only
    // records the total; after that, totals of 5 and then 8 apply 3 minutes.
    if (_prevDiffMin >= 0) CalcTimeParam(minutesFromStart - _prevDiffMin, false);
    _prevDiffMin = minutesFromStart;
}

// ---- food ----

int AnimalDataAccessor::FoodFavorite(int foodId) const {
    auto food = Master::Food::GetParam(foodId);
    if (!food) return 0;
    // Scores 0 to 2, one point each for matching the favourite dry or wet kind and the favourite
    // material.
    return (food->_.dryWet == _data.favoriteFoodDryWet ? 1 : 0) +
           (food->_.materialType == _data.favoriteFoodMaterial ? 1 : 0);
}

void AnimalDataAccessor::EatFood(int foodId) {
    // Set before the lookup, so even an unknown food id fills the pet.
    _data.full = 1.0f;
    auto food = Master::Food::GetParam(foodId);
    if (!food) return;
    const auto& control = Control();
    // Categories count from 1. The index reads both effect tables, so it has to fit the shorter
    // one.
    int i = food->_.categoryId - 1;
    FN_FAIL_COND(i < 0 || i >= static_cast<int>(control.foodEffectMinutes.size()) ||
                     i >= static_cast<int>(control.foodEffectValues.size()),
                 "EatFood: food " + std::to_string(foodId) + " has a category outside the effect tables");
    // Wet food later acts on thirst and dry food on cleanliness in CalcTimeParam. A new meal
    // replaces the remaining effect of its own kind and leaves the other running.
    if (food->_.dryWet == FoodDryWet::Wet) {
        _data.wetFoodCorrectMinutes = control.foodEffectMinutes[static_cast<size_t>(i)];
        _data.wetFoodCorrectValue = control.foodEffectValues[static_cast<size_t>(i)];
    } else {
        _data.dryFoodCorrectMinutes = control.foodEffectMinutes[static_cast<size_t>(i)];
        _data.dryFoodCorrectValue = control.foodEffectValues[static_cast<size_t>(i)];
    }
    int s = FoodFavorite(foodId);
    if (s == 0) return;
    // A score of 2, matching both traits, uses the larger-favourite settings and raises the
    // display flag; a score of 1 uses the plain ones.
    const auto& range = s == 2 ? control.addCountEatVeryFavoriteFood : control.addCountEatFavoriteFood;
    const auto& star = s == 2 ? control.addCountEatVeryFavoriteFoodStar : control.addCountEatFavoriteFoodStar;
    if (s == 2) _data.eventFlag |= static_cast<int32_t>(AnimalEventFlag::DispVeryFavoriteFood);
    int low = At(range, 0, 0);
    // A range with a single entry uses it as both ends.
    int high = At(range, 1, low);
    _data.favoriteFoodCount += engine::Random::Range(low, high + 1) + At(star, i, 0);
    // The count restarts at 0 without carrying the surplus, and the flag is cleared even if this
    // same meal set it.
    if (_data.favoriteFoodCount >= control.changeFavoriteFoodCount) {
        _data.favoriteFoodCount = 0;
        _data.UpdateFavoriteFoodParam();
        _data.eventFlag &= ~static_cast<int32_t>(AnimalEventFlag::DispVeryFavoriteFood);
    }
}

// ---- daily counts ----

void AnimalDataAccessor::ResetARactionCount() {
    int lv = _data.lv;
    // Overwrites the count, so unused actions do not carry over. The upper bounds are inclusive:
    // level 10 gives 3, level 11 gives 4.
    _data.ARactionCount = lv < 2 ? 1 : lv <= 5 ? 2 : lv <= 10 ? 3 : lv <= 20 ? 4 : 5;
}

// ---- per-pet release ----

int AnimalDataAccessor::IsReleaseLv(const LvContent& entry) const {
    if (!Suits(entry.target, _data.animal)) return -1;
    // Only an exact level matches. With levels 3, 8, 15, a level 8 pet gets index 1 and a level 9
    // pet gets -1.
    auto it = std::find(entry.lv.begin(), entry.lv.end(), _data.lv);
    return it == entry.lv.end() ? -1 : static_cast<int>(it - entry.lv.begin());
}

int32_t AnimalDataAccessor::IsReleasePerformance() const {
    auto table = GameParam::ContentRelease();
    if (!table || !Suits(table->performance.target, _data.animal)) return 0;
    for (const auto& p : table->performance.list)
        if (p.lv == _data.lv) return static_cast<int32_t>(p.performance);
    // 0 adds no bits when ReleaseContents ORs the result in.
    return 0;
}

// Has to run at each level reached, since the lookups match that level alone and do not catch up
// on earlier ones.
void AnimalDataAccessor::ReleaseContents() {
    auto table = GameParam::ContentRelease();
    if (!table) return;
    // Holds references into the table and the pet's data, so writing field changes _data directly.
    // Inside this function the name hides the mood helper Step.
    struct Step {
        const LvContent& entry;
        int32_t& field;
        ContentReleaseFlag flag;
    };
    const Step steps[] = {
        {table->touch, _data.touchLv, ContentReleaseFlag::None},
        {table->toy, _data.toyLv, ContentReleaseFlag::Toy},
        {table->walk, _data.walkLv, ContentReleaseFlag::Walk},
        {table->disc, _data.discLv, ContentReleaseFlag::Disc},
        {table->feather, _data.featherLv, ContentReleaseFlag::Feather},
    };
    auto& user = UserData::GetUserData();
    for (const Step& step : steps) {
        int index = IsReleaseLv(step.entry);
        if (index < 0) continue;
        step.field = index;
        // Index 0 is the first tier, which also releases the content for the user; later tiers
        // only raise the pet's own field. Touch has no flag and releases nothing here.
        if (index == 0 && step.flag != ContentReleaseFlag::None) user.AddReleaseContent(Bits(step.flag));
    }
    // ORed in, so performances from earlier levels are kept.
    _data.performanceFlag |= IsReleasePerformance();

    auto& record = user.Data();
    int32_t& best = _data.animal == Animal::Cat ? record.contentReleaseLvCat : record.contentReleaseLvDog;
    // The user's record moves only when this pet beats the best level of its kind. The pet's own
    // rewards above have been applied by then.
    if (best >= _data.lv) return;
    best = _data.lv;
    // Taken after best is updated, so it includes the new level. If the best dog is 12 and the
    // best cat goes from 5 to 6, UserContents receives 6 and 12.
    int bestOfAll = std::max(record.contentReleaseLvCat, record.contentReleaseLvDog);
    UserData::SetAchievementCount(AchievementType::AnimalLvMax, bestOfAll);
    UserContents::ReleaseContents(_data.lv, bestOfAll, _data.animal);
}

}  // namespace Morvane

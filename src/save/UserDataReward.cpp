// UserData: rewards of a play, achievements, tutorials and the disc-competition victories.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "save/UserDataState.h"

namespace Morvane {
namespace {

using detail::PlayerRecord;
using detail::UserDataStatic;


template <class T>
T At(const std::vector<T>& values, int index, T outside) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : outside;
}

// The index is not checked here, so callers test the type first. The reference is to the saved
// slot itself, which holds a float's bits for the float type and a plain count for the others.
int32_t& Counter(AchievementType type) { return PlayerRecord().achievementCounters[static_cast<size_t>(type)]; }

const char* AchievementName(AchievementType type) {
    static const char* const names[] = {
        "KeepAnimal", "Touch", "Meal", "Water", "Toy", "Feather", "FeatherPunch", "Brushing", "Walk", "Disc",
        "DiscDistance", "DiscGameBeginner", "DiscGameAmateur", "DiscGameSemiPro", "DiscGamePro", "DiscGameMaster",
        "Performance", "DressChange", "GetDress", "BuyToy", "GetToy", "SetInterior", "GetInterior", "Point",
        "KeepCat", "InRoomAnimals", "ThemeJapanese", "ThemeChild", "ThemeNordic", "AnimalLvMax", "PetLevel",
        "ThemeChange", "WallpaperChange", "SetCharmPoint", "Traning", "Action", "ExploreWalk", "ExploreResting",
        "ExploreGetCatPowder", "UseCatPowder", "HideAndSeekClear", "Finish"};
    // This catches a missing or extra name, but not a wrong order: the names must follow the
    // enum's order, since the type is used as the index.
    static_assert(std::size(names) == static_cast<size_t>(AchievementType::Count));
    return names[static_cast<size_t>(type)];
}

bool ValidType(AchievementType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < SAVE_ACHIEVEMENT_TYPE_CNT;
}

bool BitSet(const std::vector<int32_t>& words, int id) {
    int index = 0;
    int32_t mask = 0;
    UserData::CalcAchievementBitMask(id, index, mask);
    return index >= 0 && index < static_cast<int>(words.size()) && (words[static_cast<size_t>(index)] & mask) != 0;
}

// The list of words does not grow: an id beyond its last word is ignored here, and BitSet reads it
// as not set.
void SetBit(std::vector<int32_t>& words, int id) {
    int index = 0;
    int32_t mask = 0;
    UserData::CalcAchievementBitMask(id, index, mask);
    if (index >= 0 && index < static_cast<int>(words.size())) words[static_cast<size_t>(index)] |= mask;
}

std::string Fixed2(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

// ---- rewards ----

void UserData::AddPoints(int targetId, PointActionType type, int param0, int param1, int likeCount, float correct,
                         AddReward* reward) {
    const PointTableParam* row = nullptr;
    if (const auto* rows = GameParam::PointTableParam()) {
        for (const auto& r : *rows)
            if (r.type == type && r.param0 == param0 && r.param1 == param1) {
                row = &r;
                break;
            }
    }
    // Without a table row for this action and its two parameters nothing is granted, and reward
    // keeps whatever the caller put in it.
    if (!row) {
        ReserveAutoSave();
        return;
    }
    auto pet = GetAnimalData(targetId);
    FN_FAIL_COND(!pet, "AddPoints: no pet with id " + std::to_string(targetId));
    const AnimalSaveData& before = pet->Data();
    // Level and mood are taken before AddExp, so the corrections below rest on the pet's state at
    // the time of the action, whatever the new exp does to it.
    int level = before.lv;
    AnimalMood mood = before.mood;

    float fx = 1, fp = 1, ft = 1;
    // A disc game ignores personality: its three factors stay at 1.
    if (type != PointActionType::DiscGame) {
        if (auto personal = Master::AnimalPersonality::GetParam(before.personal)) {
            fx = personal->_.exp;
            fp = personal->_.point;
            ft = personal->_.ticket;
        }
    }
    auto control = GameParam::AnimalControlParam();
    float m = control ? At(control->moodExpCorrect, static_cast<int>(mood), 1.0f) : 1.0f;
    // The fraction is dropped. With expBase 10, two likes at expAdd 3, fx 1.2, m 1 and correct
    // 0.5, the product is 16 * 1.2 * 0.5 = 9.6, and the pet gets 9.
    pet->AddExp(static_cast<int>(std::trunc(m * ((fx * static_cast<float>(row->expBase + likeCount * row->expAdd)) * correct))));

    auto levels = GameParam::LevelTable();
    float cp = 1, ct = 1;
    if (levels) {
        // The tables start at level 1, hence level - 1. An entry of 0.5 with pointLvCorrection 1
        // gives cp 1.5, so a pointBase of 50 becomes 75 before the other factors. A correction of
        // 0 switches the level's influence off, and a level outside the table leaves the factor at
        // 1.
        if (level - 1 >= 0 && level - 1 < static_cast<int>(levels->pointCorrect.size()))
            cp = levels->pointCorrect[static_cast<size_t>(level - 1)] * static_cast<float>(row->pointLvCorrection) + 1;
        if (level - 1 >= 0 && level - 1 < static_cast<int>(levels->ticketCorrect.size()))
            ct = levels->ticketCorrect[static_cast<size_t>(level - 1)] * static_cast<float>(row->ticketLvCorrection) + 1;
    }
    int point = static_cast<int>(std::trunc(((cp * static_cast<float>(row->pointBase)) * fp) * correct));
    if (point >= 1) {
        GetUserData().AddPoint(point);
        Audio::PlaySE(Audio::SystemSE().getPoint);
    }
    // The caller sees the computed amount, even if the money cap let less of it through.
    if (reward) reward->point = point;

    float r = engine::Random::Value();
    // With ticketBase 0.25, ct 1.5 and the other factors 1, the ticket falls when r is at most
    // 0.375. If none falls, the ticket fields of reward stay untouched.
    if (r <= (ft * (ct * row->ticketBase)) * correct && row->ticketCount >= 1) {
        auto kind = static_cast<TicketType>(engine::Random::Range(0, 3));
        // A disc game pays the kind set beforehand through GameRewardTicket, in place of the
        // random one.
        if (type == PointActionType::DiscGame) kind = GameRewardTicket();
        GetUserData().AddTicket(static_cast<int>(kind), row->ticketCount);
        Audio::PlaySE(Audio::SystemSE().getTickt);
        if (reward) {
            reward->ticketType = kind;
            reward->ticketCount = row->ticketCount;
        }
    }

    // One pet's toy play also pays the other pets in the room. The nested calls use ToyAll, so
    // they do not come back into this branch, and they pass no reward, so the caller's reward
    // covers the target pet only.
    if (type == PointActionType::Toy) {
        for (int id : GetInRoomAnimalIds())
            if (id != targetId) AddPoints(id, PointActionType::ToyAll, 0, 0, 0, 1.0f, nullptr);
    }
}

float UserData::GetMealResultCorrect(AnimalMealResult result) {
    if (const auto* rows = GameParam::PointFoodCorrectParam())
        for (const auto& row : *rows)
            if (row.result == result) return row.correct;
    // A result without a row gives 0; used as the correct factor of AddPoints, that brings exp and
    // points down to 0.
    return 0;
}

TicketType UserData::GameRewardTicket() { return UserDataStatic().gameRewardTicket; }
void UserData::GameRewardTicket(TicketType type) { UserDataStatic().gameRewardTicket = type; }

// ---- achievements ----

void UserData::CalcAchievementBitMask(int id, int& index, int32_t& mask) {
    if (id < 0) {  // takes part in nothing
        index = -1;
        mask = 0;
        return;
    }
    index = id / 32;
    // Id 37 gives index 1 and mask 32, that is bit 5 of the second word. The shift is unsigned
    // because id 31 lands on the sign bit.
    mask = static_cast<int32_t>(1u << (id % 32));
}

bool UserData::IsFloatTypeAchievement(AchievementType type) { return type == AchievementType::ExploreWalk; }

bool UserData::IsSetTypeAchievement(AchievementType type) {
    return type == AchievementType::InRoomAnimals || type == AchievementType::AnimalLvMax ||
           type == AchievementType::PetLevel;
}

// Clears each row of the type that newCount reaches, so one large step can clear several. With
// thresholds 10, 50 and 100, a count of 60 clears the first two, and highest is still 100, because
// it covers all rows of the type whether cleared or not. The callers use highest as the cap for
// their counter.
void UserData::CheckAchievement(AchievementType type, int newCount, int& highest) {
    highest = 0;
    for (const auto& [id, holder] : Master::Achievement::Map()) {
        const AchievementParam& row = holder->_;
        if (row.id < 0 || row.type != type) continue;
        int threshold = row.Count();
        if (newCount >= threshold && !BitSet(PlayerRecord().achievementClearFlags, row.id)) {
            // The bit is set before the payout, as the Finish count below comes back into this
            // method and must find this row already cleared.
            SetBit(PlayerRecord().achievementClearFlags, row.id);
            GetUserData().AddPlayerPoint(row.playerPoint);
            GetUserData().AddEventFlag(Bits(EventFlags::AchievementNotify));
            AddAchievementCount(AchievementType::Finish, 1);
        }
        highest = std::max(highest, threshold);
    }
}

void UserData::AddAchievementCount(AchievementType type, int count) {
    if (!ValidType(type) || IsFloatTypeAchievement(type) || IsSetTypeAchievement(type)) return;
    int old = Counter(type);
    int next = old + count;
    int highest = 0;
    CheckAchievement(type, next, highest);
    // The check gets the uncapped count, and only the stored one is cut: 95 + 10 with a top
    // threshold of 100 is checked as 105 and stored as 100. A type without rows has highest 0, so
    // its counter does not rise above 0.
    Counter(type) = std::min(next, highest);
    ReserveAutoSave();
    engine::Log::Info(std::string("Add Achivement:") + AchievementName(type) + " val:" + std::to_string(old) + " -> " +
                      std::to_string(Counter(type)));
}

void UserData::SetAchievementCount(AchievementType type, int value) {
    if (!ValidType(type) || !IsSetTypeAchievement(type)) return;
    int old = Counter(type);
    // Set types keep their best value: an equal or lower one changes nothing.
    if (old >= value) return;
    int highest = 0;
    CheckAchievement(type, value, highest);
    Counter(type) = std::min(value, highest);
    engine::Log::Info(std::string("Set Achivement:") + AchievementName(type) + " val:" + std::to_string(old) + " -> " +
                      std::to_string(Counter(type)));
}

void UserData::AddAchivementValue(AchievementType type, float value) {
    if (!IsFloatTypeAchievement(type)) return;
    // The slot is an int32 that carries the float's bits, so it must be read back the same way and
    // not converted as a number. A slot of 0 reads as 0.0 either way.
    float old = std::bit_cast<float>(Counter(type));
    float next = old + value;
    int highest = 0;
    // Thresholds compare with whole units, while the fraction stays in the stored value: 4.75 +
    // 0.5 = 5.25 is checked as 5 and kept as 5.25 if highest allows it.
    CheckAchievement(type, static_cast<int>(std::trunc(next)), highest);
    float stored = std::min(next, static_cast<float>(highest));
    Counter(type) = std::bit_cast<int32_t>(stored);
    ReserveAutoSave();
    engine::Log::Info(std::string("Add Achivement:") + AchievementName(type) + " val:" + Fixed2(old) + " -> " +
                      Fixed2(stored));
}

bool UserData::IsCleardAchievement(int id) { return id >= 0 && BitSet(PlayerRecord().achievementClearFlags, id); }

bool UserData::DispNewAchievement(int id) {
    return IsCleardAchievement(id) && !BitSet(PlayerRecord().achievementDispNewFlags, id);
}

void UserData::HideNewAchievement(int id) {
    // Hiding works only once the achievement is cleared; a flag set earlier would suppress its new
    // mark later on.
    if (IsCleardAchievement(id)) SetBit(PlayerRecord().achievementDispNewFlags, id);
}

// ---- tutorials ----

bool UserData::PlayTutorial(TutorialType type) {
    auto bits = static_cast<int32_t>(type);
    int setting = SystemData::GetSystemSaveData().Data()._tutorialSetting;
    auto& runFlags = UserDataStatic().tutorialFlags;
    if ((PlayerRecord().tutorialFlags & bits) == 0) {
        PlayerRecord().tutorialFlags |= bits;
        // The first showing counts for this run too, otherwise a once-per-run setting would show
        // it again straight away.
        runFlags |= bits;
        return true;
    }
    if (setting == 0) return false;
    if ((runFlags & bits) != 0) return setting == 2;
    runFlags |= bits;
    return true;
}

// ---- disc competition ----

bool UserData::AddFirstVictoryFlag(int gameClass) {
    if (gameClass < 0 || gameClass >= static_cast<int>(GAME_VICTORY_FLAGS.size())) return false;
    int32_t flag = Bits(GAME_VICTORY_FLAGS[static_cast<size_t>(gameClass)]);
    // The event flag makes this a one-time step per class, so a repeated win cannot raise
    // discGameLv again.
    if (GetUserData().IsOnEventFlag(flag)) return false;
    GetUserData().AddEventFlag(flag);
    if (gameClass < 4) {
        PlayerRecord().discGameLv += 1;
        // Taking back the notified bit lets IsReleaseContentNotifyYet report the disc game again,
        // provided that content is released.
        PlayerRecord().contentReleaseNotifyFlag &= ~Bits(ContentReleaseFlag::DiscGame);
        ReserveAutoSave();
    }
    return true;
}

int UserData::AppendGameVictoryDisc(int gameClass) {
    if (gameClass < 0 || gameClass >= static_cast<int>(GAME_VICTORY_DISC_IDS.size())) return -1;
    int id = GAME_VICTORY_DISC_IDS[static_cast<size_t>(gameClass)];
    auto master = Master::Disc::GetParam(id);
    int durable = master ? master->_.durable : 0;
    ToySaveData disc(id, 1, durable, 0);
    for (const ToySaveData& held : GetDiscDataList()) {
        if (held.id != id) continue;
        disc = held;
        // A used-up disc starts again with count 1 and full durability; one still in stock gains a
        // piece through AddCount. Both work on a copy, which SetDiscData writes back after the
        // loop.
        if (disc.count <= 0) {
            disc.count = 1;
            disc.durable = durable;
        } else {
            disc.AddCount(1);
        }
        break;
    }
    SetDiscData(disc);
    return id;
}

}  // namespace Morvane

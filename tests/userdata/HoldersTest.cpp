// The settings and voice holders, the voice-slot rules, the time checks of the facade and the
// save marker component.
#include <chrono>
#include <cmath>

#include "core/sound/AudioSettingSO.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "save/SaveNode.h"
#include "save/SystemData.h"
#include "save/VoiceData.h"
#include "userdata/UserDataFixture.h"
#include "save/CVoiceUtil.h"

using namespace Morvane;
using namespace userdatatest;
using namespace std::chrono_literals;

namespace {

// Checks that system settings and voice recordings survive a save and a reload, and how voice
// slots, elapsed times and a marker component behave. The save tests fill a static holder, start
// an asynchronous save or load, and call SaveData::WaitForJobs before they read what the callback
// wrote. They then empty the holder and load again, so a matching value must have come from
// storage. The recordings come from this helper; an animal id of -1 stands for a record that
// belongs to no animal.
VoiceSaveData Voice(int animalId, size_t samples = 10) {
    VoiceSaveData v;
    v.SetData(42, std::vector<float>(samples, 0.25f), animalId);
    return v;
}

}  // namespace

TEST(SettingsHolder, LoadAppliesVolumesAndQualitySaveWritesTheLiveRecord) {
    SaveData::Init();
    auto mixer = engine::AudioMixer::CreateDefault();
    // The mixer and its setting are set up before the load, because the load is expected to push
    // the stored volumes into this mixer.
    AudioSettingSO::FromJson(nlohmann::json::object(), {}, mixer)->OnEnable();
    auto& live = SystemData::GetSystemSaveData().Data();
    live._bgmVolume = 10, live._seVolume = 5, live._voiceVolume = 0, live._qualityValue = 2;
    live._termsOfServiceVersion = 3;
    bool saved = false;
    SystemData::SaveAsync([&](bool ok) { saved = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(saved);

    // Without this reset the checks below could pass on the values still in memory.
    SystemData::Reset();
    bool loaded = false;
    SystemData::LoadAsync([&](bool ok) { loaded = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._termsOfServiceVersion, 3);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("BGMVolume", db));
    // The expected level is 20 x log10(0.6) for volume 10 and 20 x log10(0.5) for volume 5. Volume
    // 0 has no finite logarithm and is expected at the floor of -144.
    EXPECT_NEAR(db, -4.437f, 1e-3);
    ASSERT_TRUE(mixer->GetFloat("SEVolume", db));
    EXPECT_NEAR(db, -6.021f, 1e-3);
    ASSERT_TRUE(mixer->GetFloat("AnimalVolume", db));
    EXPECT_FLOAT_EQ(db, -144.0f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST(SettingsHolder, MissingFileKeepsTheDefaults) {
    SaveData::Init();
    bool loaded = false;
    SystemData::LoadAsync([&](bool ok) { loaded = ok; });
    SaveData::WaitForJobs();
    // A missing file counts as a successful load, so a first start is not reported as an error.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(SystemData::GetSystemSaveData().Data(), SystemSaveData());
}

TEST(VoiceHolder, SavesHeldSlotsAndLoadsThemBack) {
    SaveData::Init();
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Sit_Idle, Voice(3)));
    EXPECT_FALSE(VoiceData::AddVoiceData(EActions::Sit_Idle, Voice(4)));  // held: remove first
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Lie_Idle, Voice(-1, 5)));
    int written = 0;
    VoiceData::SaveAsync([&](bool ok) { written += ok ? 1 : 0; });
    SaveData::WaitForJobs();
    // The callback runs once per held slot, and the record without an animal is written too.
    EXPECT_EQ(written, 2);

    VoiceData::Init();
    int reads = 0;
    VoiceData::LoadAsync([&](bool) { ++reads; });
    SaveData::WaitForJobs();
    // A load reports once for each of the 36 slots, with or without a stored record; just the two
    // saved ones end up in the table.
    EXPECT_EQ(reads, 36);
    EXPECT_EQ(VoiceData::Table().size(), 2u);
    VoiceSaveData got;
    ASSERT_TRUE(VoiceData::TryGetVoiceData(EActions::Sit_Idle, got));
    EXPECT_EQ(got.animalID, 3);
    EXPECT_EQ(got.GetSample(), std::vector<float>(10, 0.25f));
    EXPECT_TRUE(VoiceData::RemoveVoiceData(EActions::Lie_Idle));
    EXPECT_FALSE(VoiceData::ContainsKeyInVoiceData(EActions::Lie_Idle));
    EXPECT_TRUE(SaveData::StagingVoiceData().empty());
}

TEST(VoiceHolder, ARemovedRecordingDoesNotComeBackAtTheNextStart) {
    SaveData::Init();
    VoiceData::AddVoiceData(EActions::Sit_Idle, Voice(3));
    VoiceData::AddVoiceData(EActions::Sit_Beg, Voice(4));
    VoiceData::SaveAsync(nullptr);
    SaveData::WaitForJobs();
    // Both slots are already stored at this point, so the next save must also overwrite the
    // removed one, or the load would bring it back.
    VoiceData::RemoveVoiceData(EActions::Sit_Beg);
    int written = 0;
    VoiceData::SaveAsync([&](bool ok) { written += ok ? 1 : 0; });
    SaveData::WaitForJobs();
    EXPECT_EQ(written, 2);  // the held slot and the removed one

    VoiceData::Init();
    VoiceData::LoadAsync(nullptr);
    SaveData::WaitForJobs();
    ASSERT_NE(VoiceData::Find(EActions::Sit_Idle), nullptr);
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Idle)->animalID, 3);
    // The removed slot comes back as a held but empty record, so callers must look at the animal
    // id or sample size and not just at the pointer.
    const VoiceSaveData* removed = VoiceData::Find(EActions::Sit_Beg);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->sampleSize, 0);
    EXPECT_EQ(removed->animalID, -1);
}

TEST(VoiceHolder, SaveDataInitStartsAnEmptyVoiceTable) {
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Sit_Idle, Voice(3)));
    SaveData::Init();
    EXPECT_TRUE(VoiceData::Table().empty());
    EXPECT_TRUE(SaveData::StagingVoiceData().empty());
}

TEST(VoiceHolder, NameCallSlots) {
    // The lookup returns the slot that already holds the animal, otherwise the first free slot
    // from 10 up, otherwise Size.
    EXPECT_EQ(CVoiceUtil::GetActionsFromAnimalID(0), EActions::Sit_Idle);  // slot 10
    VoiceData::AddVoiceData(EActions::Sit_Idle, Voice(5));    // 10
    VoiceData::AddVoiceData(EActions::Sit_PawOther, Voice(7));  // 13
    VoiceData::AddVoiceData(EActions::Sit_Beg, Voice(-1));    // 11: an empty record is free
    VoiceData::AddVoiceData(EActions::Stand_Idle, Voice(9));  // 0: not a name slot
    EXPECT_EQ(CVoiceUtil::GetActionsFromAnimalID(7), EActions::Sit_PawOther);
    EXPECT_EQ(CVoiceUtil::GetActionsFromAnimalID(9), EActions::Sit_Beg);  // the first free from 10
    EXPECT_TRUE(CVoiceUtil::RemoveVoiceFromAnimalID(7));
    // Removing by animal leaves an empty record in the slot instead of erasing the entry, so Find
    // still returns a pointer.
    EXPECT_EQ(VoiceData::Find(EActions::Sit_PawOther)->animalID, -1);
    EXPECT_TRUE(CVoiceUtil::RemoveVoiceFromAnimalID(9));  // its slot is 11, held empty
    VoiceData::RemoveVoiceData(EActions::Sit_Beg);
    EXPECT_FALSE(CVoiceUtil::RemoveVoiceFromAnimalID(9));  // slot 11 holds nothing now

    for (int slot = 10; slot < 36; ++slot) {
        // An add to a held slot is refused, so each slot is emptied first. The ids run from 110 to
        // 135, so animal 1 finds neither its own slot nor a free one.
        VoiceData::RemoveVoiceData(static_cast<EActions>(slot));
        VoiceData::AddVoiceData(static_cast<EActions>(slot), Voice(100 + slot));
    }
    EXPECT_EQ(CVoiceUtil::GetActionsFromAnimalID(1), EActions::Size);  // no slot left
}

TEST_F(UserDataTest, TimeAwayAndTimeInPlay) {
    auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 12h;
    engine::Clock::SetLocalOffset(0min);
    engine::Clock::SetFixed(start - 119s);
    UserData::Init();  // the last-play snapshot: 119 s before this play
    EXPECT_EQ(UserData::DiffTimeSnapShot(), -1);  // no start snapshot yet
    EXPECT_EQ(UserData::DiffTimeSnapShotPreviousPlay(), -1);
    engine::Clock::SetFixed(start);
    UserData::KeepTimeSnapShot();
    EXPECT_EQ(UserData::DiffTimeSnapShotPreviousPlay(), 119);  // 1 whole minute away
    engine::Clock::Advance(150s);
    EXPECT_EQ(UserData::DiffTimeSnapShot(), 150);
    // The result is the start snapshot minus the last-play snapshot: 0 - (-119) = 119 before, and
    // 0 - 150 = -150 now.
    EXPECT_EQ(UserData::DiffTimeSnapShotPreviousPlay(), -150);  // the last-play snapshot moved on

    EXPECT_TRUE(UserData::IsNewDate());  // a new game's first check passes
    EXPECT_FALSE(UserData::IsNewDate());
    // The calendar date has changed, but the game's day turns at 06:00 local time: 05:59 is still
    // the old day and one minute later is the new one.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 11} + 5h + 59min);
    EXPECT_FALSE(UserData::IsNewDate());
    engine::Clock::Advance(1min);
    EXPECT_TRUE(UserData::IsNewDate());
}

TEST(SaveNodeMarker, RemovesItselfWhenItStarts) {
    RegisterSaveComponents();
    auto* object = engine::GameObject::Create("node");
    ASSERT_NE(object->AddComponent("SaveNode"), nullptr);
    ASSERT_NE(object->GetComponent<SaveNode>(), nullptr);
    engine::Engine::Tick();
    engine::Engine::Tick();
    EXPECT_EQ(object->GetComponent<SaveNode>(), nullptr);
    // The marker takes away itself and not the object that carries it.
    EXPECT_TRUE(object->IsAlive());
}

/*
 * Turns JSON rows into the sound, music and voice settings and checks the fields that come out. A
 * resolver supplied by the test maps clip names to clips, so no asset is loaded. FromJson only
 * builds an object; OnEnable then makes it current and, for voices, converts the position-based
 * clip lists into named fields. The voice tests also cover a list shared by all voices, which
 * keeps its entries when the settings are enabled again.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/sound/AudioSettingSO.h"
#include "core/sound/BGMSettingSO.h"
#include "core/sound/VoiceSettingSO.h"
#include "engine/Log.h"

using namespace Morvane;
using engine::AudioClip;
using engine::AudioClipPtr;

namespace {

// A resolver that makes a clip for any name and remembers it.
struct Clips {
    std::map<std::string, AudioClipPtr> made;
    ClipResolver resolver() {
        return [this](const std::string& name) -> AudioClipPtr {
            // This one name plays the part of a clip that cannot be found. It gets no entry in the
            // map.
            if (name == "missing") return nullptr;
            auto& c = made[name];
            // One name gives one object, so tests can compare clip pointers and not just names.
            if (!c) c = AudioClip::Create(name, 10, 1, 8000);
            return c;
        };
    }
};

// The set folds equal names together while Count() does not, so both match the expected number
// only if no two fields share a name. A field added to a table needs its number below raised too.
template <typename T>
void ExpectDistinctNames(const ClipFields<T>& f, size_t count) {
    std::set<std::string> names;
    for (auto& [n, m] : f.single) names.insert(n);
    for (auto& [n, m] : f.lists) names.insert(n);
    EXPECT_EQ(names.size(), count);
    EXPECT_EQ(f.Count(), count);
}

nlohmann::json Voice(std::initializer_list<const char*> clips) { return {{"clips", clips}}; }

}  // namespace

TEST(AudioSettingSO, EveryFieldHasItsName) {
    ExpectDistinctNames(AudioSettingSO::SystemSeFields(), 38);
    ExpectDistinctNames(AudioSettingSO::GameSeFields(), 49);
    ExpectDistinctNames(AudioSettingSO::EnvironmentFields(), 1);
    ExpectDistinctNames(AudioSettingSO::JingleFields(), 6);
    ExpectDistinctNames(AudioSettingSO::AnimalSeFields(), 27);
    ExpectDistinctNames(BGMSettingSO::BgmFields(), 12);
}

TEST(AudioSettingSO, ReadsClipsByFieldNameAndTheMixerGroups) {
    Clips clips;
    auto mixer = engine::AudioMixer::CreateDefault();
    nlohmann::json row = {
        {"_systemSE", {{"decide", "se_decide"}, {"snd_se_0041", "se_41"}, {"cancel", ""}}},
        {"_gameSE", {{"toyLv3", {"t1", "t2", "missing"}}, {"snd_se_1051", "slide"}}},
        {"_environment", {{"snd_se_3007", "env"}}},
        {"_jingle", {{"gameWin", "win"}}},
        {"_animalSE", {{"walkWood", {"w1"}}, {"smell", "sniff"}}},
    };
    // The capture has to exist before FromJson runs, since the warning about the missing clip is
    // logged while the row is read.
    engine::LogCapture log;
    auto so = AudioSettingSO::FromJson(row, clips.resolver(), mixer);
    ASSERT_TRUE(so);
    EXPECT_EQ(so->_systemSE.decide, clips.made["se_decide"]);
    EXPECT_EQ(so->_systemSE.snd_se_0041->name(), "se_41");
    EXPECT_EQ(so->_systemSE.cancel, nullptr);
    EXPECT_EQ(so->_systemSE.next, nullptr);  // not in the row
    ASSERT_EQ(so->_gameSE.toyLv3.size(), 3u);
    EXPECT_EQ(so->_gameSE.toyLv3[1]->name(), "t2");
    // An unresolved list entry stays as a null at its own index, so the list keeps its length of 3
    // and later clips do not move up.
    EXPECT_EQ(so->_gameSE.toyLv3[2], nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing"));
    EXPECT_EQ(so->_gameSE.snd_se_1051->name(), "slide");
    EXPECT_EQ(so->_environment.snd_se_3007->name(), "env");
    EXPECT_EQ(so->_jingle.gameWin->name(), "win");
    EXPECT_EQ(so->_animalSE.walkWood.size(), 1u);
    EXPECT_EQ(so->_animalSE.smell->name(), "sniff");
    EXPECT_EQ(so->_mixer.master, mixer->FindGroup("master"));
    EXPECT_EQ(so->_mixer.animal, mixer->FindGroup("animal"));

    // Reading a row does not make it current; that takes OnEnable.
    EXPECT_EQ(AudioSettingSO::Current(), nullptr);
    so->OnEnable();
    EXPECT_EQ(AudioSettingSO::Current(), so);
    auto later = AudioSettingSO::FromJson(nlohmann::json::object(), clips.resolver(), mixer);
    later->OnEnable();
    EXPECT_EQ(AudioSettingSO::Current(), later);  // the last enabled wins
    // A row that is not a JSON object gives a null result, whereas the empty object above still
    // gives usable settings.
    EXPECT_FALSE(AudioSettingSO::FromJson(nlohmann::json::array(), clips.resolver(), mixer));
}

TEST(BGMSettingSO, ReadsTheMusicRow) {
    Clips clips;
    auto so = BGMSettingSO::FromJson({{"_bgm", {{"title", "bgm_title"}, {"room", {"r1", "r2"}}}}}, clips.resolver());
    ASSERT_TRUE(so);
    EXPECT_EQ(so->_bgm.title->name(), "bgm_title");
    EXPECT_EQ(so->_bgm.room.size(), 2u);
    EXPECT_EQ(so->_bgm.credit, nullptr);
    engine::LogCapture log;
    so->OnEnable();
    EXPECT_EQ(BGMSettingSO::Current(), so);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "BGMSettingSO"));
}

TEST(VoiceSettingSO, EnableConvertsCatVoicesInPoolOrder) {
    Clips clips;
    nlohmann::json row = {
        {"catCommon", {{"drink", "drink"}, {"lick", "lick"}, {"sleep", {"s1", "s2"}}}},
        {"catVoices",
         {{"funVoices", {Voice({"d0", "n0", "g0", "b0", "sn0", "st0", "th0", "ti0", "tired0"})}},
          {"mildVoices", {Voice({"d1", "n1", "g1", "b1", "sn1", "st1", "th1", "ti1"})}},
          {"honestVoices", nlohmann::json::array()},
          {"uniqueVoices", {Voice({"d2", "n2", "g2", "b2", "sn2", "st2", "th2", "ti2", "tired2"})}}}},
    };
    auto so = VoiceSettingSO::FromJson(row, clips.resolver());
    ASSERT_TRUE(so);
    EXPECT_EQ(VoiceSettingSO::impl(), nullptr);
    so->OnEnable();
    auto impl = VoiceSettingSO::impl();
    ASSERT_TRUE(impl);
    EXPECT_EQ(impl->catCommon.sleep.size(), 2u);
    // The empty honest pool adds nothing, so the voices are fun at 0, mild at 1 and unique at 2.
    ASSERT_EQ(impl->catVoiceList.size(), 3u);
    EXPECT_EQ(impl->catVoices->funVoices.size(), 1u);
    EXPECT_EQ(impl->catVoices->mildVoices.size(), 1u);
    EXPECT_EQ(impl->catVoices->honestVoices.size(), 0u);
    // The pools and the flat list point to the same voice objects, not to copies.
    EXPECT_EQ(impl->catVoices->uniqueVoices[0], impl->catVoiceList[2]);
    const auto& v = *impl->catVoiceList[0];
    EXPECT_EQ(v.down->name(), "d0");
    // The shout array is ordered normal, good, bad, which is also the order of clips 2 to 4 in the
    // row.
    EXPECT_EQ(v.shout[0]->name(), "n0");
    EXPECT_EQ(v.shout[1]->name(), "g0");
    EXPECT_EQ(v.shout[2]->name(), "b0");
    EXPECT_EQ(v.sneese->name(), "sn0");
    EXPECT_EQ(v.stamp->name(), "st0");
    EXPECT_EQ(v.threat->name(), "th0");
    EXPECT_EQ(v.tiltHead->name(), "ti0");
    EXPECT_EQ(v.tiredOn[0]->name(), "tired0");
    // A cat's clip list has no position for these two, so they stay null even with nine clips.
    EXPECT_EQ(v.howl, nullptr);
    EXPECT_EQ(v.surprised, nullptr);
    // Eight clips: no tired clip, and an empty entry joins the shared list.
    EXPECT_EQ(impl->catVoiceList[1]->tiredOn[0], nullptr);
    using List = VoiceSettingSO::Impl::Voice;
    // Each voice adds one entry, empty or not: "tired0", null, "tired2". The second enable below
    // adds the same three again, giving 6.
    ASSERT_EQ(List::feelingGoodList.size(), 3u);
    EXPECT_EQ(List::feelingGoodList[1], nullptr);
    // Enabling again rebuilds the voices; the shared list only grows.
    so->OnEnable();
    EXPECT_NE(VoiceSettingSO::impl(), impl);
    EXPECT_EQ(List::feelingGoodList.size(), 6u);
}

TEST(VoiceSettingSO, ShortVoicesGetEmptyClipsInsteadOfFailing) {
    Clips clips;
    engine::LogCapture log;
    // A dog's list has its own order: the second clip is the howl, where a cat's second clip is
    // the normal shout.
    auto dog = VoiceSettingSO::Impl::Voice2VoiceDog({{clips.resolver()("d"), clips.resolver()("h")}});
    EXPECT_EQ(dog->down->name(), "d");
    EXPECT_EQ(dog->howl->name(), "h");
    EXPECT_EQ(dog->shout[0], nullptr);
    // One clip fills the first position, and the positions after it become null with a warning
    // that tells how many clips there were.
    auto cat = VoiceSettingSO::Impl::Voice2VoiceCat({{clips.resolver()("d")}});
    EXPECT_EQ(cat->down->name(), "d");
    EXPECT_EQ(cat->tiltHead, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only 1 clips"));
}

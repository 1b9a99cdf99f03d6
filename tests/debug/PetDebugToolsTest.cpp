/*
 * Checks the interactive debug tools: the colour buttons, the filter cursors, the animal viewer's
 * key repeat and menu, and the voice clip lookup. The tests call the handlers and step functions
 * directly instead of sending input, and read back the public fields or the text the tool builds.
 * The cursor functions are static and take the current position, so they run without a scene. The
 * colour tool finds its pet through the static list AnimalUtils::_inRoomAnimals, which outlives a
 * test and has to be emptied again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/master/Master.h"
#include "debug/AnimalMaterialColorUI.h"
#include "debug/AnimalViewer.h"
#include "debug/DebugPetTypes.h"
#include "debug/FilterDebugScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalUtils.h"

using namespace Morvane;

namespace {

// Components added since the last frame get their chance to start here, so one tick is enough to
// bring a tool up.
void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// A tool with four hold pairs (red, green, blue, all), started.
struct ColorTool {
    ColorTool() {
        engine::GameObject* root = engine::GameObject::Create("DebugMaterialColorUI");
        tool = root->AddComponent<AnimalMaterialColorUI>();
        for (int i = 0; i < 4; ++i) {
            tool->MaterialColorAddButton.emplace_back(engine::GameObject::Create("Add", root)->AddComponent<LongTapButton>());
            tool->MaterialColorSubButton.emplace_back(engine::GameObject::Create("Sub", root)->AddComponent<LongTapButton>());
        }
        tool->MaterialColorText = engine::GameObject::Create("Text", root)->AddComponent<engine::Text>();
        // Comes last, so the tool starts with its button lists and text already filled in.
        Tick();
    }
    // Holds the button for `frames` frames (its repeat event fires once per held frame).
    void Hold(bool add, int entry, int frames) {
        // Entries 0 to 2 are red, green and blue, and entry 3 moves the three together.
        LongTapButton* b = (add ? tool->MaterialColorAddButton : tool->MaterialColorSubButton)[static_cast<size_t>(entry)].get();
        // The event is invoked directly and no engine time passes, so the steps depend on the
        // number of calls and not on the clock.
        for (int i = 0; i < frames; ++i) b->LongTapEvent.Invoke();
    }
    AnimalMaterialColorUI* tool = nullptr;
};

}  // namespace

// Seven repeat events make one step of 0.01, so 70 frames move red by 10 * 0.01, from 0.5 to 0.6.
TEST(AnimalMaterialColorUI, AHeldButtonStepsOnceEverySevenFramesWithinZeroAndOne) {
    ColorTool t;
    EXPECT_EQ(t.tool->ColorText(), "r:255 g:255 b:255");
    t.tool->materialColorList = {0.5f, 1.0f, 1.0f};
    t.Hold(true, 0, 70);
    EXPECT_NEAR(t.tool->materialColorList[0], 0.6f, 1e-5f) << "ten steps in seventy frames";
    // The 70 frames before ended exactly on a step, so these six begin a new group of seven and
    // leave it one short.
    t.Hold(true, 0, 6);
    EXPECT_NEAR(t.tool->materialColorList[0], 0.6f, 1e-5f) << "six frames are not yet a step";
    t.Hold(true, 1, 7);
    EXPECT_FLOAT_EQ(t.tool->materialColorList[1], 1.0f) << "green stays at 1";
    t.Hold(false, 2, 14);
    EXPECT_NEAR(t.tool->materialColorList[2], 0.98f, 1e-5f);
    // The text shows the channel times 255, rounded: 0.6 gives 153, and 0.98 gives 249.9, which
    // reads 250.
    EXPECT_EQ(t.tool->MaterialColorText->text(), "r:153 g:255 b:250");
}

TEST(AnimalMaterialColorUI, TheFourthPairMovesAllThreeChannels) {
    ColorTool t;
    t.tool->materialColorList = {0.2f, 0.5f, 0.0f};
    t.Hold(true, 3, 7);
    EXPECT_NEAR(t.tool->materialColorList[0], 0.21f, 1e-5f);
    EXPECT_NEAR(t.tool->materialColorList[1], 0.51f, 1e-5f);
    EXPECT_NEAR(t.tool->materialColorList[2], 0.01f, 1e-5f);
    // Two steps down from 0.01 would reach -0.01, so this covers the lower clamp.
    t.Hold(false, 3, 14);
    EXPECT_FLOAT_EQ(t.tool->materialColorList[2], 0.0f) << "clamped at 0";
}

TEST(AnimalMaterialColorUI, ApplyTintsOnlyAlbedoMaterialsOfTheFirstPet) {
    ColorTool t;
    t.tool->setMaterialColor();  // no pet: nothing to do, nothing fails
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    auto* body = engine::GameObject::Create("Body", pet)->AddComponent<engine::SkinnedMeshRenderer>();
    auto albedo = std::make_shared<engine::Material>("Base", "Pet/Base");
    // Having the albedo property is what marks a material for tinting. The second material has
    // only "_Color" and must come through unchanged.
    albedo->SetColor(AnimalUtils::ALBEDO_PROPERTY, glm::vec4(1.0f));
    auto plain = std::make_shared<engine::Material>("Eye", "Pet/Eye");
    plain->SetColor("_Color", glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));
    body->sharedMaterials({albedo, plain});
    // Stands in for a pet that entered the room; the tool takes the first entry of this list.
    AnimalUtils::_inRoomAnimals = {pet};

    t.tool->materialColorList = {0.5f, 1.0f, 1.0f};
    t.tool->setMaterialColor();
    // materials() gives the renderer's own copies, while the tint must not reach the asset passed
    // to sharedMaterials().
    const auto& own = body->materials();
    // The tint is written with alpha 0, although the material started with alpha 1.
    EXPECT_EQ(own[0]->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(0.5f, 1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(own[1]->HasProperty(AnimalUtils::ALBEDO_PROPERTY)) << "the other material is left alone";
    EXPECT_EQ(own[1]->color(), glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(albedo->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(1.0f)) << "the shared asset keeps its colour";

    t.tool->resetMaterialColor();
    // Reset means white with alpha 0. It does not bring back the alpha of 1 that the shared asset
    // has.
    EXPECT_EQ(body->materials()[0]->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // The list is static, so an entry left behind would be seen by later tests.
    AnimalUtils::_inRoomAnimals.clear();
}

TEST(FilterDebugScript, BreedColourRoomAndStepCursorsWrapOrStop) {
    using F = FilterDebugScript;
    // StepBreed takes breed, colour and step and returns the new breed and colour. Breed 7 is the
    // last and wraps to 0; colour 41 is kept because it fits within Mike's 49.
    EXPECT_EQ(F::StepBreed(7, 41, 1), std::make_pair(0, 41)) << "Mike has 49 colours";
    EXPECT_EQ(F::StepBreed(0, 10, -1), std::make_pair(7, 10));
    // A colour beyond the new breed's range falls back to its last one: 50 becomes 3, the last of
    // four.
    EXPECT_EQ(F::StepBreed(6, 50, -1), std::make_pair(5, 3)) << "RussianBlue has 4 colours";
    // Breed 3 has twelve colours, 0 to 11, and the cursor wraps at both ends.
    EXPECT_EQ(F::StepColor(3, 11, 1), 0);
    EXPECT_EQ(F::StepColor(3, 0, -1), 11);
    EXPECT_EQ(F::StepRoom(0, -1), 12);
    EXPECT_STREQ(F::roomList[12], "Room04C");
    EXPECT_EQ(F::StepRoom(12, 1), 0);
    // Unlike the other cursors, this one stops at its ends, 1 and 99.
    EXPECT_EQ(F::StepAddValue(99, 1), 99);
    EXPECT_EQ(F::StepAddValue(1, -1), 1);
    // 3 + 10 = 13, and 13 modulo 5 is 3.
    EXPECT_EQ(F::StepDressId(3, 10, 5), 3) << "a step larger than the table wraps";
    EXPECT_EQ(F::StepDressId(0, -1, 5), 4);
    // A count of zero has no valid index and no remainder to take, so it is answered with 0.
    EXPECT_EQ(F::StepDressId(2, 1, 0), 0) << "an empty table";
    EXPECT_EQ(F::NextCameraMode(F::cameraMode::animal), F::cameraMode::free);
    EXPECT_EQ(F::NextCameraMode(F::cameraMode::free), F::cameraMode::animal);
    // Numbers print in their short form, without trailing zeros or the digits of the float's
    // rounding error.
    EXPECT_EQ(F::NumberText(0.1f), "0.1");
    EXPECT_EQ(F::NumberText(-1.5f), "-1.5");
    // The actions run from 0 to 34 and wrap at both ends.
    EXPECT_EQ(FilterDebugActionScript::StepAction(34, 1), 0);
    EXPECT_EQ(FilterDebugActionScript::StepAction(0, -1), 34);
    EXPECT_STREQ(FilterDebugActionScript::nameList[13], "座り おかわり");
}

TEST(AnimalViewerRepeat, FirstPressRepeatsAtOnceThenAfterTheFirstDelayThenEveryTenth) {
    AnimalViewer::Repeat r;
    // The arguments are released this frame, pressed this frame, and held.
    EXPECT_TRUE(r.GetKeyRepeat(false, true, true)) << "the first frame down";
    int repeats = 0;
    // Held: 0.3 s pass before the next repeat, then one every 0.1 s.
    for (int frame = 0; frame < 60; ++frame) {
        // Each delay costs one frame more than its length: 31 frames for 0.3 s, then 11 for each
        // 0.1 s. A fourth repeat would come at 0.64 s, after the 0.6 s of this loop.
        r.CountDown(0.01f);
        if (r.GetKeyRepeat(false, false, true)) ++repeats;
    }
    EXPECT_EQ(repeats, 3) << "at 0.31 s, 0.42 s and 0.53 s";
    EXPECT_FALSE(r.GetKeyRepeat(true, false, false));
    // One second is longer than either delay, so the refusal below comes from the release and not
    // from time still to run.
    r.CountDown(1.0f);
    EXPECT_FALSE(r.GetKeyRepeat(false, false, true)) << "after the release nothing repeats";

    AnimalViewer::Repeats all;
    // Asking twice for the same key must reuse its entry, so three calls leave two keys and two
    // buttons.
    all.GetRepeat(engine::KeyCode::UpArrow, 0);
    all.GetRepeat(engine::KeyCode::UpArrow, 0);
    all.GetRepeat(engine::KeyCode::DownArrow, 1);
    EXPECT_EQ(all.keys.size(), 2u);
    EXPECT_EQ(all.buttons.size(), 2u) << "the buttons are only registered";
}

TEST(AnimalViewerMenu, TheMenuTextBeforeAnyRoomAndItsCursor) {
    engine::GameObject* o = engine::GameObject::Create("Viewer");
    auto* viewer = o->AddComponent<AnimalViewer>();
    // The fields are set directly, without loading an animal. Indices count from 0 while the menu
    // counts from 1, so colour 2 reads "3/49".
    viewer->_animalIndex = 6;
    viewer->_color = 2;
    viewer->MoveMenu(1);
    viewer->MoveMenu(-5);  // stays within the lines
    // Leaves the cursor on the Room line, which the "> " mark below confirms.
    viewer->MoveMenu(7);
    const std::string text = viewer->MenuText();
    // Taken from the master data, so the expected text follows when dresses are added.
    const std::string dressCount = std::to_string(Master::Dress::GetIds().size());
    EXPECT_NE(text.find("  Animal: Mike\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Color: 3/49\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Dress: [id:-1]  0/" + dressCount + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("> Room: 0/4\n"), std::string::npos) << text;
    // With no room loaded the pattern counts are -1, while the current index 0 still shows as 1.
    EXPECT_NE(text.find("  Carpet: 1/-1\n  Wall: 1/-1\n  Floor: 1/-1\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nPrintLog Dog Parameter [Press Space Key or Press X Button]"));

    // Selecting only moves the number. The room is not loaded by it, which is why the line now
    // asks for a confirming key.
    viewer->SelectRoom(1);
    EXPECT_NE(viewer->MenuText().find("> Room: 1/4 Press Enter Key or Press A Button\n"), std::string::npos);
    viewer->SelectRoom(9);
    EXPECT_EQ(viewer->_room, 1) << "outside 1..4 nothing moves";
    viewer->SelectCarpet(1);
    EXPECT_EQ(viewer->_carpet, 0) << "no room loaded: no pattern change";
    // Hiding the menu drops its lines but keeps the log hint, as the comparison with the full text
    // shows.
    viewer->_hideMenu = true;
    EXPECT_EQ(viewer->MenuText(), "\nPrintLog Dog Parameter [Press Space Key or Press X Button]");
}

TEST(AnimalViewerMenu, TheColourLineFollowsTheBreedAndStopsAtItsEnds) {
    engine::GameObject* o = engine::GameObject::Create("Viewer");
    auto* viewer = o->AddComponent<AnimalViewer>();
    // The viewer's breed table has its own order: Mike is entry 6 here but entry 0 in
    // FilterDebugScript.
    viewer->_animalIndex = 5;  // GermanShepherd, 10 colours
    viewer->_color = 9;
    // Index 9 is the last of ten colours. The viewer's cursor stops there, where
    // FilterDebugScript's would wrap to 0.
    viewer->SelectColor(1);
    EXPECT_EQ(viewer->_color, 9);
    viewer->SelectAnimal(1);
    EXPECT_EQ(viewer->_animalIndex, 6);
    EXPECT_EQ(viewer->_color, 0) << "a new breed starts at its first colour";
    // A step past the table is refused as a whole, so the index stays at 6.
    viewer->SelectAnimal(3);
    EXPECT_EQ(viewer->_animalIndex, 6) << "no entry past the table";
    EXPECT_NE(viewer->MenuText().find("Animal: Mike"), std::string::npos);
}

TEST(AnimalVoiceTest, FindsTheFirstClipOfAName) {
    auto* holder = engine::GameObject::Create("Voices")->AddComponent<AnimalVoiceTest>();
    auto a = engine::AudioClip::Create("a", 10, 1, 44100);
    auto b = engine::AudioClip::Create("b", 10, 1, 44100);
    // Both clips share a name and a format, so only comparing pointers can tell which of them was
    // returned. An unknown name gives null.
    holder->_paramList = {{"meow", a}, {"meow", b}};
    EXPECT_EQ(holder->GetAudioClip("meow"), a);
    EXPECT_EQ(holder->GetAudioClip("purr"), nullptr);
}

// The room's pet selection in the real room: with one pet it stays; with three kept pets (the
// room takes every kept pet object on its next load) it moves by the step given, wrapping at
// both ends, the pet camera follows the selected pet and the switch sound plays.
#include <gtest/gtest.h>

#include "core/sound/Audio.h"
#include "engine/audio/AudioSource.h"
#include "pet/body/AnimalUtils.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/RoomRig.h"

using namespace room_test;

namespace {

int SwitchSounds() {
    Frame();  // what was played is logged by the frame
    const engine::AudioClipPtr& clip = Audio::SystemSE().switchAnimal;
    return clip ? static_cast<int>(engine::AudioPlayLog::Played(clip->name()).size()) : -1;
}

}  // namespace

TEST(RoomTargetAnimal, OnePetStaysSelectedAndThreePetsWrapWithTheCameraFollowing) {
    RoomRig rig;
    RoomFSM* fsm = RoomRig::Fsm();
    ASSERT_EQ(fsm->animals().size(), 1u);
    const int before = SwitchSounds();
    ASSERT_GE(before, 0);
    fsm->ChangeTargetAnimal(1);
    EXPECT_EQ(fsm->animalSelectIndex(), 0);
    EXPECT_EQ(SwitchSounds(), before);

    // Two more cats kept beside the first; the room is entered again.
    AnimalUtils::Loader loader;
    bool loaded = false;
    loader.LoadAnimalsAsync({{Animal::Cat, 0, 2}, {Animal::Cat, 0, 3}}, [&loaded] { loaded = true; });
    ASSERT_TRUE(FramesUntil([&loaded] { return loaded; }));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* cat = loader.Instantiate(i);
        ASSERT_TRUE(cat);
        engine::Object::DontDestroyOnLoad(cat);
        AnimalUtils::_inRoomAnimals.emplace_back(cat);
    }
    SceneManagement::LoadRoomScene(RoomSceneArg{});
    // The new room's machine may take the old one's address, so it is told by its three cats.
    ASSERT_TRUE(FramesUntil([] {
        return RoomRig::Fsm() && RoomRig::Fsm()->animals().size() == 3u && RoomRig::Fsm()->CurrentState() == States::Free;
    }, 1500));
    fsm = RoomRig::Fsm();
    const auto pets = fsm->animals();
    ASSERT_EQ(pets.size(), 3u);
    ASSERT_TRUE(fsm->animalCamera());
    EXPECT_EQ(fsm->animalSelectIndex(), 0);

    struct Step {
        int move, selected;
    };
    const Step steps[] = {{-1, 2}, {1, 0}, {1, 1}, {4, 2}, {-5, 0}};
    int sounds = SwitchSounds();
    for (const Step& s : steps) {
        fsm->ChangeTargetAnimal(s.move);
        EXPECT_EQ(fsm->animalSelectIndex(), s.selected) << s.move;
        ASSERT_TRUE(pets[static_cast<size_t>(s.selected)]);
        EXPECT_EQ(fsm->animalCamera()->target(), pets[static_cast<size_t>(s.selected)]->transform()) << s.move;
        EXPECT_EQ(SwitchSounds(), ++sounds) << s.move;
    }
}

#pragma once
// RoomController (so far): the home room's controller, added by the room switch to the object
// "RoomController". It takes its SceneArg once when it starts, makes the room's in-scene wipe
// (the template "ui_short_loading"/"UIShortLoading", gone with the scene) and then reports the
// room ready; the room's state machine and menus build on it; its first idle unlocks saving.
// RoomFSM holds the room's music choice. The rule: a room entered from the title begins only
// after the title logo has finished.
#include <memory>

#include "scene/SceneController.h"
#include "engine/audio/AudioClip.h"

namespace Morvane {

struct RoomSceneArg {
    bool _fromTitle = false;
    bool _fromFirstKennel = false;
};

class RoomController : public SceneControllerWithArg<RoomSceneArg> {
public:
    static constexpr const char* kName = "RoomController";
    using SceneArg = RoomSceneArg;
    static void Register();

protected:
    // The room's idle state, first entered: saving is free again (a new game locked it).
    void Begin() override;
    void Prepare(std::function<void()> done) override;
};

class RoomFSM {
public:
    // The title music as background music, remembered as the room's current music.
    static void PlayTitleBGM();
    // lot: draw a room track at random first; then play the remembered track.
    static void PlayRoomBGM(bool lot);
    static engine::AudioClipPtr CurrentBGM();
    static void Reset();
};

}  // namespace Morvane

#include "room/RoomController.h"

#include "scene/SceneManagement.h"
#include "core/sound/Audio.h"
#include "core/sound/BGMSettingSO.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "save/UserData.h"
#include "ui/UICommon.h"

namespace Morvane {
namespace {
engine::AudioClipPtr& Remembered() {
    static engine::AudioClipPtr clip;
    return clip;
}
}  // namespace

void RoomController::Register() { engine::ComponentRegistry::Register<RoomController>(kName); }

void RoomController::Begin() { UserData::UnlockSave(); }

// A wipe that failed to load has been logged; the room goes on without one. One that arrives
// after the room has gone would land in the next scene: it is dropped.
void RoomController::Prepare(std::function<void()> done) {
    engine::Ref<RoomController> self(this);
    UICommon::CreateShortLoading([self, done = std::move(done)](engine::GameObject* wipe) {
        if (!self) {
            if (wipe) engine::Object::Destroy(wipe);
            return;
        }
        done();
    });
}

void RoomFSM::PlayTitleBGM() {
    Remembered() = Audio::BGM().title;
    Audio::PlayBGM(Remembered(), true);
}

void RoomFSM::PlayRoomBGM(bool lot) {
    const auto& room = Audio::BGM().room;
    if (lot && !room.empty()) Remembered() = room[engine::Random::Range(0, static_cast<int>(room.size()))];
    Audio::PlayBGM(Remembered(), true);
}

engine::AudioClipPtr RoomFSM::CurrentBGM() { return Remembered(); }
void RoomFSM::Reset() { Remembered().reset(); }

}  // namespace Morvane

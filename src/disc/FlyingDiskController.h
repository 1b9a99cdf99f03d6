#pragma once
// FlyingDiskController and FlyingDiskGameController: the controllers of disc practice and of the
// disc competition, added by the two disc switches to objects of the same names.
// Practice brings the active room's pet into the scene (the pet object the room kept, else one
// loaded from the pet's record), makes the disc play template with its manager, starts free play
// and goes back to the room with a save when play ends; the manager's ready routine opens the
// curtain. The competition (so far) takes its argument once when it starts (room index 0 and
// BEGINNER when there is none) and reports its scene ready.
#include <vector>

#include "content/MultiLoader.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "pet/body/AnimalUtils.h"
#include "scene/SceneController.h"
#include "scene/SceneManagement.h"

namespace Morvane {

class FlyingDiskManager;

class FlyingDiskController : public SceneController {
public:
    static constexpr const char* kName = "FlyingDiskController";
    static constexpr const char* CAMERA_COLLIDER_PACKAGE = "camera_collider";
    static constexpr const char* CAMERA_COLLIDER_ASSET = "CameraCollider";
    static constexpr const char* MANAGER_PACKAGE = "flying_disk_manager";
    static constexpr const char* MANAGER_ASSET = "FlyingDiskManager";

    void ReadyDisk();
    void StartFlyingDisk();
    void QuitFlyingDiskController();

    const std::vector<engine::Ref<engine::GameObject>>& Animals() const { return _animals; }
    FlyingDiskManager* Manager() const { return _manager.get(); }

    static void Register();

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::vector<int> _ids;
    AnimalUtils::Loader _loader;
    engine::Ref<FlyingDiskManager> _manager;
};

class FlyingDiskGameController : public SceneControllerWithArg<SceneManagement::DiscGameScenArg> {
public:
    static constexpr const char* kName = "FlyingDiskGameController";
    static void Register();
};

}  // namespace Morvane

#pragma once
// FlyingDiskController and FlyingDiskGameController: the controllers of disc practice and of the
// disc competition, added by the two disc switches to objects of the same names.
// Practice brings the active room's pet into the scene (the pet object the room kept, else one
// loaded from the pet's record), makes the disc play template with its manager, starts free play
// and goes back to the room with a save when play ends; the manager's ready routine opens the
// curtain. The competition takes its argument once when it starts (room index 0 and BEGINNER
// when there is none or it is another kind), brings the chosen dog (the kept room pet, else one
// loaded from its record, dressed), draws two opponents of different owners for the class and
// their disc levels, loads them dressed, makes the competition template with its match, hands
// everything over and starts the match; the match's opening opens the curtain. When the match
// calls back (and at once when the template has no match) it goes back to the room with a save.
#include <array>
#include <functional>
#include <vector>

#include "content/MultiLoader.h"
#include "disc/FlyingDiskGameManager.h"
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

    // The camera collider of the disc scenes, made from its package when it arrives and set to
    // follow the main camera; `loaded` (when given) once the load has ended.
    static void LoadCameraCollider(std::function<void()> loaded = nullptr);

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

class FlyingDiskGameController : public SceneController {
public:
    using FlyingDiskClass = FlyingDiskClassSettings::FlyingDiskClass;
    static constexpr const char* kName = "FlyingDiskGameController";
    static constexpr const char* MANAGER_PACKAGE = "flying_disk_game_manager";
    static constexpr const char* MANAGER_ASSET = "FlyingDiskGameManager";

    void ReadyDiskGame();
    void StartFlyingDiskGame(int roomIndex, FlyingDiskClass gameClass);
    void QuitFlyingDiskGameController();

    // A disc level drawn from a range of the class's row: a whole number in [min, max], less 1.
    static int DrawDiscLevel(int min, int max);
    // The dressed-loader entry of an opponent's row (a dog of the row's breed, coat and clothes).
    static AnimalUtils::DressedLoader::Param EnemyLoaderParam(const DiscGameDogsParam& row);

    const SceneManagement::DiscGameScenArg& Arg() const { return _arg; }
    engine::GameObject* Animal() const { return _animal.get(); }
    const std::array<engine::Ref<engine::GameObject>, FlyingDiskGameManager::ENEMY_COUNT>& EnemyAnimals() const {
        return _enemyAnimals;
    }
    const std::array<int, FlyingDiskGameManager::ENEMY_COUNT>& EnemyLevels() const { return _enemyLevels; }
    FlyingDiskGameManager* Manager() const { return _manager.get(); }

    static void Register();

protected:
    void Start() override;

private:
    SceneManagement::DiscGameScenArg _arg;
    engine::Ref<engine::GameObject> _animal;
    std::array<engine::Ref<engine::GameObject>, FlyingDiskGameManager::ENEMY_COUNT> _enemyAnimals;
    std::array<FlyingDiskGameManager::EnemyParam, FlyingDiskGameManager::ENEMY_COUNT> _enemyParams;
    std::array<int, FlyingDiskGameManager::ENEMY_COUNT> _enemyLevels{};
    AnimalUtils::DressedLoader _loader;
    engine::Ref<FlyingDiskGameManager> _manager;
};

}  // namespace Morvane

#pragma once
// SceneManagement: the one place where the game changes scenes. Every switch raises
// Scene_StartLoading (the curtain comes in), keeps the caller's one-shot scene argument, waits
// frames, unloads the previous scene's package, loads the built-in "empty" scene, then loads the
// target from its package ("scene_" + the lower-case name) and creates the target's controller
// object by name. Scenes of the room, kennel, disc and walk exist per time of day; the suffix
// comes from the local hour, except that from the first-kennel switch until the next room switch
// every name takes "_noon". The rule that matters: one switch at a time. A switch asked for while
// one runs waits until the running target has loaded (or failed to) and then starts with its
// own argument; of several such requests the last one wins.
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "scene/FlyingDiskClassSettings.h"

namespace Morvane {

class SceneManagement {
public:
    static constexpr int MorningTime = 5;
    static constexpr int NoonTime = 12;
    static constexpr int DuskTime = 16;
    static constexpr int NightTime = 19;
    static constexpr const char* EMPTY_SCENE = "empty";

    enum TimeOfDay : int { Morning = 0, Noon = 1, Dusk = 2, Night = 3 };

    // The disc competition's argument.
    struct DiscGameScenArg {
        int targetAnimalRoomIndex = 0;
        FlyingDiskClassSettings::FlyingDiskClass flyingDiscClass = FlyingDiskClassSettings::FlyingDiskClass::BEGINNER;
    };
    // The walk's argument.
    struct WalkWaySceneArg {
        int targetAnimalRoomIndex = 0;
    };

    // Every scene that finishes loading raises Scene_OnLoaded with its engine::Scene from here on.
    static void Init();

    static void SetSceneArg(std::any arg);
    // The stored argument; the slot is empty afterwards.
    static std::any GetSceneArg();
    // Takes the argument and returns it when it is a T, otherwise `fallback`.
    template <class T>
    static T TakeSceneArg(T fallback = T{}) {
        std::any arg = GetSceneArg();
        if (const T* value = std::any_cast<T>(&arg)) return *value;
        return fallback;
    }

    static void LoadRoomScene(std::any arg);
    // Moves the player to another home room: roomId becomes the active room (a save is
    // reserved), the kept room pets and the pet camera go, and the room scene loads without an
    // argument.
    static void LoadRoomSceneOf(int roomId);
    static void LoadFirstKennelScene(std::any arg);
    static void LoadKennelScene(std::any arg);
    static void LoadFlyingDiskScene();
    static void LoadFlyingDiskGameScene(DiscGameScenArg arg);
    static void LoadWalkwayScene(WalkWaySceneArg arg);
    static void LoadARSceneScene();

    static int getNowTime();
    static std::string nowTimeText();
    static std::string NoonTimeText() { return "_noon"; }
    static std::string TimeText(int timeOfDay);
    // The room scene of a theme row ("room" + two-digit room id + grade letter), "" without one.
    static std::string RoomSceneName(int roomDataId);

    static bool isAnimalMaterial();
    static void setupAnimalMaterial();
    static void resetAnimalMaterial();
    static void ToMemoryLog(bool isOn, int number);

    // Asked for the target's package before a target scene loads (failed false), and again when
    // its load failed (failed true): the host makes sure the package and what it depends on can
    // be read, and calls `ready` once they can, on which the target loads (again). Without a host
    // a target loads as it stands, and one that fails leaves the switch on "empty".
    using PackageCheck = std::function<void(const std::string& bundle, bool failed, std::function<void()> ready)>;
    static void SetPackageCheck(PackageCheck check);

    // Read-outs of the switch state.
    static bool FirstKennelFlag();
    static bool IsMaterialChange();
    static const std::string& CurrentSceneBundleName();
    static bool HasSceneArg();

    // Back to the state of a new process (hooks removed).
    static void Reset();

private:
    enum class Kind { Room, FirstKennel, Kennel, Disc, DiscGame, Walk, AR };
    struct KindInfo {
        bool takesArg;
        bool secondWait;
        bool releasesAssets;
        std::optional<bool> materialChange;
        int tint;  // 0 none, 1 setup, -1 reset
        const char* controller;  // null: the scene's own start-up object takes over
        bool memoryLog;
    };
    static const KindInfo& Info(Kind kind);
    static void Switch(Kind kind, std::optional<std::any> arg);
    static void OnEmptyLoaded(Kind kind);
    static void LoadTarget(Kind kind);
    static void StartTargetLoad(Kind kind, const std::string& name);
    static void OnTargetLoaded(Kind kind);
    static void FinishSwitch();
    static std::string TargetSceneName(Kind kind);
    static void ReleaseAssets();
    static void OnceOnNextSceneLoaded(std::function<void()> handler);
};

}  // namespace Morvane

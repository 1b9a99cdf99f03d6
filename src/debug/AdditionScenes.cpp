/*
 * Opens extra scenes one by one in a coroutine, then leaves only the main camera's object active
 * among those with enabled cameras. The names are taken by value so that the coroutine owns them
 * across its waits.
 */
#include "debug/AdditionScenes.h"

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"

namespace Morvane {

engine::Routine LoadAdditionScenes(std::vector<std::string> scenes) {
    for (const std::string& name : scenes) {
        if (name.empty() || engine::SceneManager::IsSceneLoaded(name)) continue;
        auto operation = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        if (!operation) continue;  // unknown: the scene manager has logged it
        for (;;) {
            const bool done = operation->isDone();
            engine::WaitFrames frame(1);
            co_await frame;
            if (done) break;
        }
    }
    // Runs after the last load, so cameras from every new scene are covered.
    SwitchOffSideCameras();
}

void SwitchOffSideCameras() {
    engine::Camera* main = engine::Camera::main();
    const engine::GameObject* kept = main ? main->gameObject() : nullptr;
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->gameObject() != kept) camera->gameObject()->SetActive(false);
}

}  // namespace Morvane

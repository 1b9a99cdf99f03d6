#pragma once
// Scenes: each loaded scene owns its root objects. A single load unloads every loaded scene
// (destroying its objects, except those kept with DontDestroyOnLoad) and makes the new one
// active; an additive load adds a scene beside the others. Scene content comes from named
// builders and from scene sources (content packages plug in here); "empty" is built in.
// The rule: a Scene is a value handle, so one kept after its scene was unloaded reads as
// invalid with an empty name rather than dangling. A load asked for during a frame happens at
// the end of that frame, never under the feet of the behaviour that asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation;
class GameObject;
struct SceneData;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene() = default;
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    int handle() const { return _handle; }
    const std::string& name() const;  // "" when not loaded
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a._handle == b._handle; }

private:
    friend class SceneManager;
    friend struct World;
    friend class GameObject;
    explicit Scene(int handle) : _handle(handle) {}
    SceneData* Data() const;
    int _handle = 0;
};

// Fills a freshly created scene with its objects (they are created into it); false = failed.
using SceneBuilder = std::function<bool(Scene scene)>;

// Provides scenes by name (for instance from content packages). `has` tells whether the source
// knows the name; `build` fills the scene.
struct SceneSource {
    std::function<bool(const std::string& name)> has;
    std::function<bool(const std::string& name, Scene scene)> build;
};

class SceneManager {
public:
    // False (and logged) when no builder or source knows the name; nothing changes then.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes at the start of the next frame; null when the name is unknown.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the start of the next frame; null when it is not loaded or is
    // the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();  // loaded scenes (the kept-objects scene is not counted)
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static bool IsSceneLoaded(const std::string& name) { return GetSceneByName(name).IsValid(); }
    // Moves a root object into another loaded scene.
    static bool MoveGameObjectToScene(GameObject* object, Scene scene);

    // Notifications; the returned id removes the handler. Handlers may remove themselves (or
    // others) while being called.
    static int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> handler);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(std::function<void(Scene)> handler);
    static void RemoveSceneUnloaded(int id);
    static int AddActiveSceneChanged(std::function<void(Scene previous, Scene next)> handler);
    static void RemoveActiveSceneChanged(int id);

    // Content: a named builder, and sources consulted (newest first) for other names.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static int AddSceneSource(SceneSource source);
    static void RemoveSceneSource(int id);
    // False once the source was removed, or dropped by Engine::Reset.
    static bool HasSceneSource(int id);
    static bool CanLoad(const std::string& name);
};

}  // namespace engine

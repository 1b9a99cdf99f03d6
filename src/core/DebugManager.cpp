/*
 * Turns changes of the listener volume into up and down steps and runs the actions registered for
 * a completed sequence. The coroutine updateAction compares the volume once per frame and feeds
 * addModeChange, which matches each full block against _debugCommandList and hands a hit to Fire.
 * Awake has to load the patterns before Start, because StartDetection refuses to run on an empty
 * list. The remaining code supplies the menu's own actions and registers the components.
 */
#include "core/DebugManager.h"

#include "content/AssetBundleLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

namespace Morvane {

DebugManager* DebugManager::Instance() {
    // The scene is searched only while no live menu is kept; when there is none, each call
    // searches again.
    if (!instance) instance = engine::Object::FindObjectOfType<DebugManager>();
    return instance.get();
}

bool DebugManager::IsDevelopment() { return engine::Settings::GetBool(kDevelopmentSetting, false); }

std::optional<std::vector<DebugManager::debugCommand>> DebugManager::ParsePatterns(const std::string& text) {
    std::vector<debugCommand> patterns;
    debugCommand current;
    // Ends the group collected so far. An empty group counts as success, so a run of separators
    // such as a comma and a blank does no harm. The type is the group's index: the third group
    // finds two patterns stored and becomes type 2, openLog.
    auto close = [&]() {
        if (current.command.empty()) return true;
        if (current.command.size() != 4 || patterns.size() == kDebugTypeCount) return false;
        current.type = static_cast<debugType>(patterns.size());
        patterns.push_back(current);
        current.command.clear();
        return true;
    };
    for (char c : text) {
        if (c == 'U' || c == 'D') {
            current.command.push_back(c == 'U');
        } else if (c == ' ' || c == ',') {
            if (!close()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The text may end without a separator, so the last group is closed here; five good groups
    // still fail on the count.
    if (!close() || patterns.size() != kDebugTypeCount) return std::nullopt;
    return patterns;
}

void DebugManager::addDebugEvent(debugAction entry) { _debugActions.push_back(std::move(entry)); }

void DebugManager::subDebugEvent(debugType type) {
    std::erase_if(_debugActions, [type](const debugAction& a) { return a.type() == type; });
}

void DebugManager::Fire(debugType type) {
    // Handlers may register more or destroy the menu: run a copy of the ones due now.
    std::vector<std::function<void()>> due;
    // Handlers holding an empty function are left out, since calling an empty std::function
    // throws.
    for (const debugAction& a : _debugActions)
        if (a.type() == type && a.action()) due.push_back(a.action());
    for (const auto& action : due) action();
}

// Stores the step in the next slot and compares once the block is full: up, up, down, up becomes
// true, true, false, true and equals the pattern UUDU.
void DebugManager::addModeChange(bool up) {
    // Sized on the first step only. Slots not yet overwritten keep the previous block's steps, so
    // the logged line mixes old and new until the block is complete.
    if (modeChangeCommand.empty()) modeChangeCommand.assign(static_cast<size_t>(modeChangeCounte), false);
    modeChangeCommand[static_cast<size_t>(modeChangeCounter)] = up;
    std::string line = "DebugManager Command[ ";
    for (bool step : modeChangeCommand) line += step ? "True " : "False ";
    engine::Log::Info(line + "]");
    if (++modeChangeCounter < modeChangeCounte) return;
    // Reset before matching, so the next step opens a new block whether or not a pattern fires.
    modeChangeCounter = 0;
    for (const debugCommand& pattern : _debugCommandList) {
        if (pattern.command == modeChangeCommand) {
            Fire(pattern.type);
            return;
        }
    }
}

float DebugManager::GetVolume() { return engine::AudioListener::volume(); }

void DebugManager::Awake() {
    instance = engine::Ref<DebugManager>(this);
    // Entries have to be registered after this has run, or they are lost.
    _debugActions.clear();
    modeResetTime = 1.0f;
    modeChangeCounte = 4;
    _debugCommandList.clear();
    if (!IsDevelopment()) return;
    const std::string text = engine::Settings::GetString(kPatternsSetting, "");
    // A missing or empty setting stays quiet; only text that does not parse earns the warning.
    if (auto patterns = ParsePatterns(text)) {
        _debugCommandList = std::move(*patterns);
    } else if (!text.empty()) {
        engine::Log::Warning(std::string("DebugManager: ") + kPatternsSetting +
                             " takes six groups of four steps (U or D); the menu stays off");
    }
}

void DebugManager::Start() {
    _started = true;
    RegisterOwnEntries();
    StartDetection();
}

void DebugManager::OnEnable() {
    // Does nothing until Start has launched the detection itself; later it resumes what OnDisable
    // stopped.
    if (_started) StartDetection();
}

void DebugManager::OnDisable() {
    StopRoutine(_updateRoutine);
    // StartDetection returns early while the handle is set, so without this reset a re-enabled
    // menu would no longer watch the volume.
    _updateRoutine.reset();
}

void DebugManager::StartDetection() {
    // Without patterns no sequence can fire anything: the keys are not watched at all.
    if (_debugCommandList.empty() || _updateRoutine || !isActiveAndEnabled()) return;
    _updateRoutine = StartRoutine(updateAction());
}

engine::Routine DebugManager::updateAction() {
    float idle = 0.0f;
    // Copied once: a changed modeResetTime takes effect when the coroutine is next started.
    const float resetTime = modeResetTime;
    for (;;) {
        idle += engine::Time::deltaTime();
        // Tested before the new volume is read, so a step that comes too late becomes the first of
        // a fresh block instead of being lost.
        if (idle > resetTime) {
            idle = 0.0f;
            modeChangeCounter = 0;
        }
        oldVolume = nowVolume;
        nowVolume = GetVolume();
        // The size of a change does not matter: 0.5 to 0.75 within one frame is a single up step.
        if (oldVolume != nowVolume) {
            idle = 0.0f;
            addModeChange(oldVolume < nowVolume);
        }
        co_await engine::NextFrame();
    }
}

void DebugManager::RegisterOwnEntries() {
    // Fire runs copies of the handlers, so an earlier one may already have destroyed the menu;
    // testing the Ref turns the later ones into no-ops.
    engine::Ref<DebugManager> self(this);
    addDebugEvent(debugAction([self] { if (self) self->toDebugScene(kDebugSceneName); }, debugType::toDebugScene));
    addDebugEvent(debugAction([self] { if (self) self->toDebugScene(kFilterDebugSceneName); }, debugType::toFilterDebug));
    addDebugEvent(debugAction([] { toDeleteUI(); }, debugType::toDeleteUI));
    addDebugEvent(debugAction([self] { if (self) self->toMaterialColorUI(); }, debugType::toMaterialColorUI));
}

void DebugManager::toDebugScene(const char* scene) {
    // Straight through the engine's loader, replacing the loaded scenes (not the scene switch).
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
    DebugLogManager::startLoadSceneLog(scene);
}

void DebugManager::toDeleteUI() {
    // Nothing turns them on again: only a scene that brings its own canvases shows UI again.
    for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>())
        if (canvas->gameObject()) canvas->gameObject()->SetActive(false);
}

void DebugManager::toMaterialColorUI() {
    // Choosing the entry again while the tool exists removes it, which makes the entry a toggle.
    if (_debugMaterialColor) {
        engine::Object::Destroy(_debugMaterialColor.get());
        _debugMaterialColor = {};
        return;
    }
    engine::Ref<DebugManager> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        kMaterialColorPackage, kMaterialColorTemplate, [self](std::shared_ptr<engine::TemplateAsset> tree) {
            // The load completes later, when the menu may be gone or the template may have failed
            // to arrive.
            if (!self || !tree) return;
            self->_debugMaterialColor = engine::Ref<engine::GameObject>(engine::Instantiate(tree));
        });
}

void DevelopmentBuildOnly::Awake() {
    if (!DebugManager::IsDevelopment()) gameObject()->SetActive(false);
}

void DebugManager::RegisterType() {
    engine::ComponentRegistry::Register<DebugManager>("DebugManager");
    engine::ComponentRegistry::Register<DevelopmentBuildOnly>("DevelopmentBuildOnly");
    // The on-screen log sits below the menu: the menu hands it the registration of its entry.
    DebugLogManager::RegisterType();
    DebugLogManager::MenuRegistration = [](DebugLogManager& log) {
        if (DebugManager* menu = Instance()) {
            // The entry can outlive the log object, so it holds a Ref and tests it before use.
            engine::Ref<DebugLogManager> self(&log);
            menu->addDebugEvent(debugAction([self] { if (self) self->changeShow(); }, debugType::openLog));
        }
    };
}

}  // namespace Morvane

#pragma once
// DebugManager: the hidden debug menu on an object of the scene. The device's volume keys are
// its keyboard: every change of the volume between two frames is one step up or down, four
// steps in a row form a sequence, and a sequence equal to one of the six stored patterns fires
// the entry of that pattern: every action registered under the entry's type runs, in
// registration order. Other components register their entries with it when they start.
// The rules: it exists only where scene data places it (callers find it through Instance() and
// register nothing when there is none). The patterns are an access code and come from the
// setting "debug.menu_patterns" (six groups of four 'U'/'D', e.g. "UUDD UDUD ..."), read only in
// a development build (the setting "debug.development"); without both the menu fires nothing.
// Sequences are consecutive blocks of four steps, not a sliding window; more than
// modeResetTime seconds without a change drop a partly entered sequence.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Morvane {

// The menu's entries.
enum class debugType { toDebugScene = 0, toFilterDebug = 1, openLog = 2, openFPS = 3, toDeleteUI = 4, toMaterialColorUI = 5 };
constexpr int kDebugTypeCount = 6;
static_assert(static_cast<int>(debugType::toMaterialColorUI) + 1 == kDebugTypeCount);

// One registered entry handler; fixed when created.
class debugAction {
public:
    debugAction(std::function<void()> action, debugType type) : _type(type), _action(std::move(action)) {}
    debugType type() const { return _type; }
    const std::function<void()>& action() const { return _action; }

private:
    debugType _type;
    std::function<void()> _action;
};

class DebugManager : public engine::Behaviour {
public:
    static constexpr const char* kPatternsSetting = "debug.menu_patterns";
    static constexpr const char* kDevelopmentSetting = "debug.development";
    static constexpr const char* kDebugSceneName = "DebugCommand";
    static constexpr const char* kFilterDebugSceneName = "FilterDebug";
    static constexpr const char* kMaterialColorPackage = "debug_materialcolor_ui";
    static constexpr const char* kMaterialColorTemplate = "DebugMaterialColorUI";

    // One stored pattern: a step per slot (true = up) and the entry it fires.
    struct debugCommand {
        std::vector<bool> command;
        debugType type = debugType::toDebugScene;
    };

    // The menu of the loaded scenes (searched when none is kept or the kept one was destroyed),
    // or null.
    static DebugManager* Instance();
    // Whether the settings mark this a development build.
    static bool IsDevelopment();
    // The six patterns of a setting's text, types 0 to 5 in order; none unless it holds exactly
    // six groups of four 'U' / 'D' (separated by blanks or commas).
    static std::optional<std::vector<debugCommand>> ParsePatterns(const std::string& text);

    // Appends the handler; several handlers may share a type.
    void addDebugEvent(debugAction entry);
    // Removes every handler of that type.
    void subDebugEvent(debugType type);
    const std::vector<debugAction>& debugActions() const { return _debugActions; }
    // The entry `type` was chosen: every handler of that type runs, in registration order.
    void Fire(debugType type);
    // Records one step (true = up); the fourth step of a block compares it with the patterns.
    void addModeChange(bool up);
    // The volume the keys change: the engine's master listener volume (0 to 1).
    static float GetVolume();

    const std::vector<debugCommand>& debugCommandList() const { return _debugCommandList; }
    bool DetectionRunning() const { return static_cast<bool>(_updateRoutine); }
    engine::GameObject* MaterialColorTool() const { return _debugMaterialColor.get(); }

    float modeResetTime = 1.0f;
    int modeChangeCounte = 4;  // steps in a sequence
    int modeChangeCounter = 0;  // position of the next step
    std::vector<bool> modeChangeCommand;
    float nowVolume = 0.0f;
    float oldVolume = 0.0f;

    // Registers the component by name for scene data.
    static void RegisterType();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine updateAction();
    void StartDetection();
    void RegisterOwnEntries();
    void toDebugScene(const char* scene);
    static void toDeleteUI();
    void toMaterialColorUI();

    std::vector<debugCommand> _debugCommandList;
    std::vector<debugAction> _debugActions;
    engine::Ref<engine::GameObject> _debugMaterialColor;
    bool _started = false;
    engine::RoutineHandle _updateRoutine;
    static inline engine::Ref<DebugManager> instance;
};

// Switches its object off when it wakes outside a development build (the setting
// "debug.development"): scene data puts it first on objects that only developers may have.
class DevelopmentBuildOnly : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Morvane

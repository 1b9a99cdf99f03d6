#pragma once
// DebugLogManager: the on-screen debug log, a component that scene data places; any subsystem
// may add tagged lines to it. The static calls do nothing while no component lives, so callers
// never check for it. A tag holds one line: adding under a tag replaces the earlier line and
// moves it to the bottom. A line with a positive time ages by the frame's time while the
// component is enabled and goes when its time is used up; one with time 0 or less stays until
// replaced or removed. Engine errors are caught as the line "error:0" (30 s, white).
// The window starts hidden; the debug menu's openLog entry shows it (the menu registers
// changeShow through MenuRegistration) and its "X" button hides it. Drawing is recorded as data.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace Morvane {

class DebugLogManager : public engine::Behaviour {
public:
    enum class logType { def = 0, warning = 1, error = 2 };

    struct logData {
        std::string tag;
        std::string meaasge;
        logType type = logType::def;
        float time = -1.0f;  // seconds left; 0 or less: stays
    };

    struct GUIStyle {
        int fontSize = 0;
        glm::vec4 textColor{1.0f};
        engine::TexturePtr background;
    };

    // One GUI pass as it would be drawn (nothing while hidden).
    struct GUIPass {
        bool drawn = false;
        glm::vec4 backgroundColor{1.0f};  // the GUI background colour while the labels are drawn
        engine::Rect area;                // the list's layout area
        struct Label {
            std::string text;
            const GUIStyle* style = nullptr;
        };
        std::vector<Label> labels;
        engine::Rect closeButton;  // "X"
        engine::Rect titleArea;
        std::string title;
    };

    static void addLog(const std::string& tag, const std::string& meaasge, float time, logType type);
    static void subLog(const std::string& tag);
    static void startLoadSceneLog(const std::string& sceneName);
    static void endLoadSceneLog(const std::string& sceneName);

    // The component created last, while it lives; else null.
    static DebugLogManager* Instance();

    // Set by the debug menu's layer: registers the log's changeShow as the menu's openLog entry
    // when the log starts (nothing is registered without it).
    static inline std::function<void(DebugLogManager&)> MenuRegistration;

    ~DebugLogManager() override;

    void changeShow() { isShow = !isShow; }
    // The engine log's handler: errors become the "error:" line, other kinds are ignored.
    void addErrorLog(const std::string& message, const std::string& stackTrace, engine::LogLevel kind);

    GUIPass OnGUI() const;
    // Presses the window's "X".
    void PressClose() { changeShow(); }

    const std::vector<logData>& log() const { return _log; }
    bool RoutineRunning() const { return static_cast<bool>(_updateRoutine); }

    bool isShow = false;
    GUIStyle defStyle, warningStyle, errorStyle;
    glm::vec4 BackGroundColor{1.0f};
    int logNumber = 0;

    static void RegisterType();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Add(const std::string& tag, const std::string& meaasge, float time, logType type);
    void Remove(const std::string& tag);
    void StartExpiry();
    engine::Routine updateAction();

    static inline engine::Ref<DebugLogManager> instance;
    std::vector<logData> _log;
    engine::RoutineHandle _updateRoutine;
    int _logSink = 0;
};

}  // namespace Morvane

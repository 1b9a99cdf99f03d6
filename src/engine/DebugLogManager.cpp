/*
 * Keeps the list of debug lines and turns it into drawable data on request. The static calls
 * forward to the component that woke last, if it still lives. Engine errors take a longer path:
 * the log sink posts them to the main thread, where addErrorLog sends them through the same static
 * call. While the component is enabled, a routine shortens the timed lines each frame; OnGUI only
 * reads the list.
 */
#include "engine/DebugLogManager.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace Morvane {

DebugLogManager* DebugLogManager::Instance() { return instance.get(); }

void DebugLogManager::addLog(const std::string& tag, const std::string& meaasge, float time, logType type) {
    if (DebugLogManager* self = Instance()) self->Add(tag, meaasge, time, type);
}

void DebugLogManager::subLog(const std::string& tag) {
    if (DebugLogManager* self = Instance()) self->Remove(tag);
}

void DebugLogManager::startLoadSceneLog(const std::string& sceneName) {
    addLog("loadSceneStart", "load   Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::endLoadSceneLog(const std::string& sceneName) {
    addLog("loadSceneEnd", "loaded Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::Add(const std::string& tag, const std::string& meaasge, float time, logType type) {
    Remove(tag);
    _log.push_back(logData{tag, meaasge, type, time});
}

void DebugLogManager::Remove(const std::string& tag) {
    std::erase_if(_log, [&](const logData& line) { return line.tag == tag; });
}

void DebugLogManager::Awake() {
    instance = engine::Ref<DebugLogManager>(this);
    _log.clear();
    // The engine log may be written on any thread: its errors reach the log on the main thread.
    engine::Ref<DebugLogManager> self(this);
    // The level is tested before posting, so other lines cost the main thread nothing. The
    // captured reference is tested when the posted work runs, as the component may be gone by
    // then.
    _logSink = engine::Log::AddSink([self](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Error) return;
        engine::MainThread::Post([self, text = line.text] {
            if (self) self->addErrorLog(text, "", engine::LogLevel::Error);
        });
    });
}

DebugLogManager::~DebugLogManager() { engine::Log::RemoveSink(_logSink); }

// The subscription goes with the component (a gone log would take nothing from it anyway).
void DebugLogManager::OnDestroy() {
    engine::Log::RemoveSink(_logSink);
    _logSink = 0;
}

void DebugLogManager::addErrorLog(const std::string& message, const std::string& /*stackTrace*/, engine::LogLevel kind) {
    if (kind != engine::LogLevel::Error) return;
    addLog("error:" + std::to_string(logNumber), message, 30.0f, logType::def);
}

void DebugLogManager::OnEnable() { StartExpiry(); }

void DebugLogManager::Start() {
    auto white = engine::Texture::whiteTexture();
    defStyle = {30, glm::vec4(1, 1, 1, 1), white};
    warningStyle = {30, glm::vec4(1, 1, 0, 1), white};
    errorStyle = {30, glm::vec4(1, 0, 0, 1), white};
    BackGroundColor = glm::vec4(0, 0, 0, 0.3f);
    StartExpiry();
    if (MenuRegistration) MenuRegistration(*this);
}

void DebugLogManager::OnDisable() {
    StopRoutine(_updateRoutine);
    // StartExpiry starts nothing while this handle is set, so it is cleared for the next enable.
    _updateRoutine.reset();
}

// OnEnable and Start both call this; the handle test keeps a second routine from ageing each line
// twice per frame.
void DebugLogManager::StartExpiry() {
    if (!_updateRoutine && isActiveAndEnabled()) _updateRoutine = StartRoutine(updateAction());
}

engine::Routine DebugLogManager::updateAction() {
    for (;;) {
        // This is scaled time: at a time scale of 0 the lines stop ageing.
        const float dt = engine::Time::deltaTime();
        for (size_t i = 0; i < _log.size();) {
            logData& line = _log[i];
            if (line.time > 0.0f) {
                const float left = line.time - dt;
                // A line that reaches exactly 0 must go now, since a stored 0 would make it
                // permanent. With 0.02 left and a 0.05 frame, left is -0.03 and the line is
                // erased; the next one slides into index i, hence no increment.
                if (left <= 0.0f) {
                    _log.erase(_log.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                line.time = left;
            }
            ++i;
        }
        co_await engine::NextFrame();
    }
}

DebugLogManager::GUIPass DebugLogManager::OnGUI() const {
    GUIPass pass;
    if (!isShow) return pass;
    pass.drawn = true;
    const engine::Rect safe = engine::Screen::safeArea();
    // The space above the safe area, whose y counts from the bottom: height 2000, y 60 and safe
    // height 1840 give 100.
    const float top = static_cast<float>(engine::Screen::height()) - safe.y - safe.height;
    pass.backgroundColor = BackGroundColor;
    pass.area = engine::Rect{10.0f, top + 150.0f, 1000.0f, 40.0f * static_cast<float>(_log.size()) + 15.0f};
    for (const logData& line : _log) {
        // Labels point at this component's own styles, so a pass must not outlive the component.
        const GUIStyle* style = line.type == logType::error ? &errorStyle : line.type == logType::warning ? &warningStyle : &defStyle;
        pass.labels.push_back({line.meaasge, style});
    }
    pass.closeButton = engine::Rect{10.0f, top + 90.0f, 60.0f, 60.0f};
    pass.titleArea = engine::Rect{80.0f, top + 110.0f, 300.0f, 120.0f};
    pass.title = "  Log Window";
    return pass;
}

void DebugLogManager::RegisterType() { engine::ComponentRegistry::Register<DebugLogManager>("DebugLogManager"); }

}  // namespace Morvane

#include "ar/Recording.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

glm::ivec2 RecordingUtil::getRecordingSize(RecordingType type) {
    switch (type) {
        case RecordingType::high: return {1080, 1920};
        case RecordingType::low: return {720, 1280};
        default: break;
    }
    const int w = engine::Screen::width(), h = engine::Screen::height();
    glm::ivec2 size = w * 16 > h * 9 ? glm::ivec2(h * 9 / 16, h) : glm::ivec2(w, w * 16 / 9);
    if (type == RecordingType::Screen_min) size = glm::ivec2(glm::vec2(size) * 0.8f);
    return size;
}

void RecordingUtil::changeRecordingType(int type) {
    nowType = static_cast<RecordingType>(std::clamp(type, 0, getRecordingSizeLength() - 1));
}

void CRecordingCamera::resizeCamera() { _textureSize = RecordingUtil::getRecordingSize(RecordingUtil::nowType); }

void RecordingUI::resize() {
    if (frame) frame->sizeDelta(glm::vec2(RecordingUtil::getRecordingSize(RecordingUtil::nowType)));
}

void RecordingController::StartPhoto(Finish finish) {
    if (_capturing) return;
    _capturing = true;
    StartRoutine(Photo(std::move(finish)));
}

void RecordingController::StartCamera(Finish finish) {
    if (_capturing) return;
    _capturing = true;
    _stopRequested = false;
    StartRoutine(Video(std::move(finish)));
}

void RecordingController::endCamera() {
    _stopRequested = true;
    if (RecordingGage) RecordingGage->fillAmount = 0.0f;
}

engine::Routine RecordingController::Photo(Finish finish) {
    co_await engine::NextFrame();  // the frame is captured once drawn
    Deliver(".jpg", finish);
}

engine::Routine RecordingController::Video(Finish finish) {
    float elapsed = 0.0f;
    if (RecordingGage) RecordingGage->fillAmount = 0.0f;
    while (!_stopRequested && elapsed < MAX_SECONDS) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        if (RecordingGage && !_stopRequested) RecordingGage->fillAmount = std::min(elapsed / MAX_SECONDS, 1.0f);
    }
    if (RecordingGage) RecordingGage->fillAmount = 0.0f;
    Deliver(".mp4", finish);
}

void RecordingController::Deliver(const std::string& extension, const Finish& finish) {
    const std::string path = engine::Paths::TemporaryCachePath() + "/capture_" + std::to_string(++_count) + extension;
    std::error_code ec;
    std::filesystem::create_directories(engine::Paths::TemporaryCachePath(), ec);
    { std::ofstream(path, std::ios::binary) << "capture"; }
    _capturing = false;
    const bool written = std::filesystem::exists(path, ec);
    if (!written) engine::Log::Error("Capture: could not write " + path);
    if (!finish) return;
    finish(written, [path](bool keep) {
        std::error_code e;
        if (keep) engine::Log::Info("Capture kept: " + path);
        else std::filesystem::remove(path, e);
    });
}

void RecordingController::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RecordingController>("RecordingController");
    ComponentRegistry::Register<CRecordingCamera>("CRecordingCamera").Field("recordingAudio", &CRecordingCamera::recordingAudio);
    ComponentRegistry::Register<RecordingUI>("RecordingUI")
        .Field("canvas", &RecordingUI::canvas)
        .Field("frame", &RecordingUI::frame);
}

}  // namespace Morvane

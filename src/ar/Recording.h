#pragma once
// The photo and video capture the room's camera mode and the AR mode share, in the form their
// controls use: the capture size types (RecordingUtil), the capture camera (CRecordingCamera,
// RecordingController) and its frame overlay (RecordingUI).
//
// What is built so far: a photo or a video is one file in the temporary cache folder; the save
// question's yes keeps it where it is, no deletes it. Saving to the device gallery, with its
// adverts, is not built yet. One capture runs at a time; a video ends by endCamera or at
// MAX_SECONDS, and the gauge shows its elapsed share.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class RecordingUtil {
public:
    enum class RecordingType : int { high = 0, low = 1, Screen = 2, Screen_min = 3 };
    static inline RecordingType nowType = RecordingType::high;

    static int getRecordingSizeLength() { return 4; }
    // Pixels: high 1080 x 1920, low 720 x 1280, Screen the screen cut to 9:16, Screen_min 80 % of it.
    static glm::ivec2 getRecordingSize(RecordingType type);
    static void changeRecordingType(int type);
    static void Reset() { nowType = RecordingType::high; }
};

// On the capture camera: the textures it captures into, at the current capture size.
class CRecordingCamera : public engine::Behaviour {
public:
    engine::Ref<engine::AudioListener> recordingAudio;  // recorded with a video
    void resizeCamera();
    glm::ivec2 TextureSize() const { return _textureSize; }

protected:
    void Awake() override { resizeCamera(); }

private:
    glm::ivec2 _textureSize{0};
};

class RecordingController : public engine::Behaviour {
public:
    static constexpr float MAX_SECONDS = 15.0f;
    // The save question: called with yes (true) or no.
    using Answer = std::function<void(bool)>;
    // Called once the file is written: whether a file exists, and what to do with it.
    using Finish = std::function<void(bool success, Answer answer)>;

    engine::Ref<engine::Image> RecordingGage;

    void StartPhoto(Finish finish);
    void StartCamera(Finish finish);
    void endCamera();
    bool IsCapturing() const { return _capturing; }

    static void RegisterTypes();

private:
    engine::Routine Photo(Finish finish);
    engine::Routine Video(Finish finish);
    void Deliver(const std::string& path, const Finish& finish);

    bool _capturing = false;
    bool _stopRequested = false;
    static inline int _count = 0;  // file names of this process
};

// On the frame overlay shown over the capture.
class RecordingUI : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> frame;  // sized to the capture
    void resize();
};

}  // namespace Morvane

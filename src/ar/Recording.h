#pragma once
// The photo and video capture the room's camera mode and the AR mode share: the capture sizes
// (RecordingUtil), the capture camera that renders into its own texture and takes a photo as a
// temporary JPEG or records a video (CRecordingCamera), the front that asks the caller whether
// to keep the result and saves it into the device gallery with the adverts around it
// (RecordingController), and the small pieces around them: the capture frame overlay
// (RecordingUI), the camera image shared by cameras and screen images (SetupRenderTexture) and
// the background blur (CameraRenderBlur).
//
// The callers own the buttons, the free-storage check, the permission question and the save
// question; the answer they are handed decides what happens to the file. One capture runs at a
// time (`isPlay`); requests meanwhile are ignored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/capture/VideoRecorder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class RecordingUtil {
public:
    enum class RecordingType : int { high = 0, low = 1, Screen = 2, Screen_min = 3, Max = 4 };
    static inline RecordingType nowType = RecordingType::high;

    static int getRecordingSizeLength() { return 4; }
    // Pixels as floats: high 1080 x 1920, low 720 x 1280, Screen the largest 9:16 upright area
    // of the screen, Screen_min the same of 80 % of the screen. Users take the integer parts.
    static glm::vec2 getRecordingSize(RecordingType type);
    static glm::vec2 getRecordingSize() { return getRecordingSize(nowType); }
    static void changeRecordingType(int type);  // clamped to 0..3
    static void changeRecordingType();          // the next size, after Screen_min high again
    static void setRecordingType(RecordingType type) { nowType = type; }
    static void Reset() { nowType = RecordingType::high; }
};

// How a video is fed: by the recorder's own camera and audio inputs, or frame by frame.
enum class ERecordingType { AutoInput = 0, ManualCommit = 1 };

// On the capture camera.
class CRecordingCamera : public engine::Behaviour {
public:
    using PathCallback = std::function<void(const std::string& path)>;
    static constexpr float MOVIE_FPS = 30.0f;
    static constexpr int kVideoBitRate = 5909760;
    static constexpr int kKeyframeInterval = 3;
    static constexpr int kJpegQuality = 75;
    static constexpr const char* kPhotoFolder = "/photo";
    static constexpr const char* kPhotoFile = "temp.jpg";

    bool isRecording = false, isPhoto = false, isEncoding = false;
    ERecordingType recordingType = ERecordingType::AutoInput;
    PathCallback endRecording, endPhoto;
    engine::Ref<engine::Camera> recordingCamera;
    engine::Ref<engine::AudioListener> recordingAudio;  // the sound of videos; may stay unset

    void StartRecording(PathCallback callback);
    void EndRecording();
    void StartPhoto(PathCallback callback);
    void forceStopRecording();
    float getNowTime() const;  // seconds of the current or last video
    void resizeCamera();
    void setAudioListener(engine::AudioListener* listener) { recordingAudio = listener; }

    // "{temporary cache}/photo/temp.jpg".
    static std::string PhotoPath();
    glm::ivec2 TextureSize() const;
    const engine::RenderTexturePtr& TargetTexture() const { return m_ReadPixelsRenderTexture; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PhotoAfterRender();
    void TakePhoto();
    void DisposeInputs();

    // Stopwatch on real time.
    double _watchStart = 0.0, _watchElapsed = 0.0;
    bool _watchRunning = false;
    std::unique_ptr<engine::RealtimeClock> recordingClock;
    std::unique_ptr<engine::MP4Recorder> videoRecorder;
    std::unique_ptr<engine::CameraInput> cameraInput;
    std::unique_ptr<engine::AudioInput> audioInput;
    std::shared_ptr<engine::Texture> m_ReadPixelsTexture;
    engine::RenderTexturePtr m_ReadPixelsRenderTexture;
    glm::ivec4 m_TextureRect{0};
    bool _started = false;
};

class RecordingController : public engine::Behaviour {
public:
    static constexpr float kSaveWait = 0.5f;  // between the rewarded advert and a video's save
    static constexpr const char* kFilePrefix = "fennigo_";
    static constexpr const char* kAlbum = "fennigo";  // the app's product name
    // The save question: called once with yes (true, keep and save) or no.
    using Answer = std::function<void(bool)>;
    // Called once the capture ends: whether a file exists, and the answer to give.
    using Finish = std::function<void(bool success, Answer answer)>;

    float recordingMaxTime = 15.0f;
    engine::Ref<CRecordingCamera> recordingCamera;  // the one on this object when unset
    engine::Ref<engine::Image> RecordingGage;
    bool isPlay = false;

    void StartPhoto(Finish finishPhoto);
    void StartCamera(Finish finishRecording);
    void endCamera();
    bool IsCapturing() const { return isPlay; }

    // "fennigo_" + the local time as "MM_dd_HH_mm_ss" + extension.
    static std::string GalleryFileName(const std::string& extension);
    static void RegisterTypes();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void AnswerPhoto(const std::string& path, bool keep);
    void AnswerVideo(const std::string& path, bool keep);
    engine::Routine SaveVideoAfterAdvert(std::string path, bool watched);
    void SaveFailed(const char* textKey);
    void SetGage(float fill);
};

// On the capture frame overlay.
class RecordingUI : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> frame;         // the captured area, sized to the capture
    engine::Ref<engine::RectTransform> recordingLogo;  // scaled with the capture width
    void resize();

protected:
    void Start() override { resize(); }
};

// The camera image shared by cameras (which render into it) and raw images (which show it).
class SetupRenderTexture : public engine::Behaviour {
public:
    static constexpr int kWidth = 1080, kHeight = 1920;
    std::vector<engine::Ref<engine::Camera>> targetCamera;
    std::vector<engine::Ref<engine::RawImage>> targeImage;
    bool isMake = false;
    engine::RenderTexturePtr renderTexture;

    void setup();  // a new 1080 x 1920 texture of its own
    void setup(engine::RenderTexturePtr texture);
    void Release();
    const engine::RenderTexturePtr& getRenderTexture() const { return renderTexture; }
};

// The blur of the AR background, applied to the image its camera has rendered.
class CameraRenderBlur : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _material;
    float _blurMax = 15.0f;
    float _blurSize = 0.2f;

    void setBlurSize(float size);  // clamped to 0..1
    void OnRenderImage(const engine::Texture& source, engine::Texture& destination);

protected:
    void Start() override { _blurSize = 0.0f; }
};

}  // namespace Morvane

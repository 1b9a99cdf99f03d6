/*
 * Takes a capture from request to gallery in three steps: RecordingController accepts the request,
 * CRecordingCamera produces a temporary file and returns its path, and the caller's answer leads
 * to a save or a deletion. An empty path is the failure signal throughout, and becomes success =
 * false for the caller. The camera keeps its own flags for recording, encoding and photo, while
 * isPlay in the controller refuses overlapping requests. RecordingUtil's static size is shared by
 * the capture texture, the encoder format and the overlay frame. The remaining components hand one
 * camera image around and blur it.
 */
#include "ar/Recording.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "content/text/TextData.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioSettings.h"
#include "engine/capture/Gallery.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

namespace {

// The error_code overload keeps a missing or locked file from throwing; an empty path, meaning no
// capture, is skipped.
void RemoveFile(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove(path, ec);
}

// The largest 9:16 upright area of w x h.
glm::vec2 NineBySixteen(float w, float h) {
    // The side that is too long is cut. 1080 x 2400 allows a width of 1350, so the width stays and
    // the height becomes 1920; 1600 x 1600 allows 900, giving 900 x 1600.
    if (w > h * 9.0f / 16.0f) w = h * 9.0f / 16.0f;
    else h = w * 16.0f / 9.0f;
    return {w, h};
}

}  // namespace

// ---- sizes

glm::vec2 RecordingUtil::getRecordingSize(RecordingType type) {
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    switch (type) {
        case RecordingType::high: return {1080.0f, 1920.0f};
        case RecordingType::low: return {720.0f, 1280.0f};
        case RecordingType::Screen: return NineBySixteen(W, H);
        case RecordingType::Screen_min: return NineBySixteen(0.8f * W, 0.8f * H);
        case RecordingType::Max: break;
    }
    // Reached for Max, which bounds the list and is no size. Both changeRecordingType overloads
    // stay within 0..3, but setRecordingType does not check its argument.
    return {0.0f, 0.0f};
}

// Only the static setting changes here. A capture camera rebuilds its texture in resizeCamera,
// while photos and videos read the setting directly, so the two agree again only after that call.
void RecordingUtil::changeRecordingType(int type) {
    nowType = static_cast<RecordingType>(std::clamp(type, 0, getRecordingSizeLength() - 1));
}

void RecordingUtil::changeRecordingType() {
    nowType = static_cast<RecordingType>((static_cast<int>(nowType) + 1) % getRecordingSizeLength());
}

// ---- the capture camera

void CRecordingCamera::Start() {
    // References set in the scene data win; otherwise the components on the same object are used.
    if (!recordingCamera) recordingCamera = GetComponent<engine::Camera>();
    if (!recordingAudio) recordingAudio = GetComponent<engine::AudioListener>();
    recordingType = ERecordingType::AutoInput;
    _started = true;
    resizeCamera();
}

// Stopping a running video also calls its pending callback with an empty path, so the requester
// learns that no file will come. DisposeInputs may then run a second time without effect.
void CRecordingCamera::OnDestroy() {
    if (isRecording) forceStopRecording();
    DisposeInputs();
}

void CRecordingCamera::resizeCamera() {
    m_ReadPixelsTexture.reset();
    m_ReadPixelsRenderTexture.reset();
    // The conversion drops fractions: a Screen size of 1000 x 1777.8 becomes 1000 x 1777.
    const glm::ivec2 size(RecordingUtil::getRecordingSize());
    m_ReadPixelsTexture = std::make_shared<engine::Texture>("ReadPixels", size.x, size.y, engine::TextureFormat::RGBA32);
    m_ReadPixelsRenderTexture = std::make_shared<engine::RenderTexture>(size.x, size.y, 24, engine::TextureFormat::ARGB32);
    m_ReadPixelsRenderTexture->useDynamicScale = true;
    // The camera must be pointed at the new texture, and m_TextureRect below must match it,
    // because TakePhoto reads exactly that rectangle.
    if (recordingCamera) recordingCamera->targetTexture = m_ReadPixelsRenderTexture;
    m_TextureRect = {0, 0, size.x, size.y};
}

glm::ivec2 CRecordingCamera::TextureSize() const {
    return m_ReadPixelsRenderTexture ? glm::ivec2(m_ReadPixelsRenderTexture->width(), m_ReadPixelsRenderTexture->height())
                                     : glm::ivec2(0);
}

std::string CRecordingCamera::PhotoPath() {
    return engine::Paths::TemporaryCachePath() + kPhotoFolder + "/" + kPhotoFile;
}

// Adds the running stretch to the stored time and cuts to whole milliseconds: 1.23456 s gives
// 1234, then 1.234. After a stop the last video's length stays readable until StartRecording
// resets it.
float CRecordingCamera::getNowTime() const {
    const double elapsed = _watchElapsed + (_watchRunning ? engine::Time::realtimeAsDouble() - _watchStart : 0.0);
    return static_cast<float>(static_cast<long long>(elapsed * 1000.0)) / 1000.0f;
}

void CRecordingCamera::StartPhoto(PathCallback callback) {
    // A refused request is dropped and its callback is not called.
    if (isRecording || isEncoding || isPhoto) return;
    isPhoto = true;
    endPhoto = std::move(callback);
    StartRoutine(PhotoAfterRender());
}

engine::Routine CRecordingCamera::PhotoAfterRender() {
    // Rendering explicitly at the end of the frame fills the capture texture just before TakePhoto
    // reads its pixels.
    co_await engine::WaitForEndOfFrame();
    if (recordingCamera) recordingCamera->Render();  // the frame the photo shows
    TakePhoto();
}

void CRecordingCamera::TakePhoto() {
    if (!_started) resizeCamera();
    std::error_code ec;
    // A failure here does not throw; it shows up below as a file that cannot be opened, and so as
    // a failed photo.
    std::filesystem::create_directories(engine::Paths::TemporaryCachePath() + kPhotoFolder, ec);
    const glm::ivec2 size(RecordingUtil::getRecordingSize());
    auto photo = std::make_shared<engine::Texture>("Photo", size.x, size.y, engine::TextureFormat::RGBA32);
    if (m_ReadPixelsRenderTexture)
        photo->ReadPixels(*m_ReadPixelsRenderTexture, m_TextureRect.x, m_TextureRect.y, m_TextureRect.z, m_TextureRect.w, 0, 0);
    photo->Apply();
    const std::vector<std::uint8_t> jpeg = engine::ImageConversion::EncodeToJPG(*photo, kJpegQuality);
    const std::string path = PhotoPath();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    out.close();
    // Tested after close, so a failed open, write or final flush counts, as does an encoder that
    // returned no bytes.
    const bool written = out && !jpeg.empty();
    if (!written) engine::Log::Error("CRecordingCamera: could not write the photo " + path);
    photo.reset();
    isPhoto = false;
    if (endPhoto) endPhoto(written ? path : std::string());
}

void CRecordingCamera::StartRecording(PathCallback callback) {
    if (isRecording || isEncoding) return;
    isRecording = true;
    // The stopwatch starts from zero for this video; RecordingController::Update reads it to fill
    // the gauge and enforce the time limit.
    _watchElapsed = 0.0;
    _watchStart = engine::Time::realtimeAsDouble();
    _watchRunning = true;
    endRecording = std::move(callback);
    const glm::ivec2 size(RecordingUtil::getRecordingSize());
    recordingClock = std::make_unique<engine::RealtimeClock>();
    engine::MP4Recorder::Format format;
    format.width = size.x;
    format.height = size.y;
    format.frameRate = MOVIE_FPS;
    format.sampleRate = engine::AudioSettings::outputSampleRate();
    format.channelCount = static_cast<int>(engine::AudioSettings::speakerMode());
    format.videoBitRate = kVideoBitRate;
    format.keyframeInterval = kKeyframeInterval;
    videoRecorder = std::make_unique<engine::MP4Recorder>(format);
    // With ManualCommit no inputs are attached, so the recorder receives no frames or sound from
    // this class.
    if (recordingType != ERecordingType::AutoInput) return;
    // The inputs are built on the recorder and the clock, so both must exist first, and
    // DisposeInputs has to run before the recorder is finished and reset.
    if (recordingCamera) cameraInput = std::make_unique<engine::CameraInput>(*videoRecorder, *recordingClock, *recordingCamera);
    if (recordingAudio) audioInput = std::make_unique<engine::AudioInput>(*videoRecorder, *recordingClock, *recordingAudio);
}

// The null tests and resets make repeated calls harmless, and cover a video without sound or with
// no inputs at all.
void CRecordingCamera::DisposeInputs() {
    if (cameraInput) cameraInput->Dispose();
    if (audioInput) audioInput->Dispose();
    cameraInput.reset();
    audioInput.reset();
}

void CRecordingCamera::EndRecording() {
    if (!isRecording || isEncoding) return;
    // The time is banked before the watch stops, so getNowTime keeps returning the full length.
    _watchElapsed += engine::Time::realtimeAsDouble() - _watchStart;
    _watchRunning = false;
    // Raised before isRecording drops, so StartPhoto and StartRecording stay refused while the
    // file is being finished.
    isEncoding = true;
    isRecording = false;
    DisposeInputs();
    const std::string path = videoRecorder ? videoRecorder->FinishWriting() : std::string();
    videoRecorder.reset();
    if (!isEncoding) return;
    isEncoding = false;
    // Moved out and cleared before the call, so it runs at most once, and a new recording started
    // from inside it keeps its own callback.
    PathCallback callback = std::move(endRecording);
    endRecording = nullptr;
    if (callback) callback(path);
}

// Abandons a video: the inputs stop, the file is finished and deleted, and the requester gets an
// empty path. A callback still pending is called even when nothing is recording.
void CRecordingCamera::forceStopRecording() {
    if (isRecording) {
        isRecording = false;
        DisposeInputs();
        // The file is not handed on: nobody will ever ask for it, so it goes at once.
        if (videoRecorder) RemoveFile(videoRecorder->FinishWriting());
        videoRecorder.reset();
        if (_watchRunning) _watchElapsed += engine::Time::realtimeAsDouble() - _watchStart;
        _watchRunning = false;
    }
    PathCallback callback = std::move(endRecording);
    endRecording = nullptr;
    if (callback) callback("");
}

// ---- the front

void RecordingController::Awake() {
    if (!recordingCamera) recordingCamera = GetComponent<CRecordingCamera>();
}

void RecordingController::SetGage(float fill) {
    if (RecordingGage) RecordingGage->fillAmount = fill;
}

// For 7 March, 09:05:02 and ".jpg" this gives "fennigo_03_07_09_05_02.jpg". Fixed two-digit fields
// make names sort by time within a year.
std::string RecordingController::GalleryFileName(const std::string& extension) {
    const engine::CivilTime t = engine::Clock::ToCivil(engine::Clock::LocalNow());
    char text[32];
    std::snprintf(text, sizeof text, "%02d_%02d_%02d_%02d_%02d", t.month, t.day, t.hour, t.minute, t.second);
    return kFilePrefix + std::string(text) + extension;
}

void RecordingController::StartPhoto(Finish finishPhoto) {
    if (isPlay || !recordingCamera) return;
    isPlay = true;
    engine::Ref<RecordingController> self(this);
    recordingCamera->StartPhoto([self, finishPhoto = std::move(finishPhoto)](const std::string& path) {
        if (!self) return;
        if (path.empty()) self->isPlay = false;  // nothing to ask about; the capture has ended
        // The answer carries its own copy of the path, because the player may reply long after
        // this callback has returned.
        if (finishPhoto) finishPhoto(!path.empty(), [self, path](bool keep) {
            if (self) self->AnswerPhoto(path, keep);
        });
    });
}

// Settles a photo. Refusing deletes the temporary file and frees the controller; keeping copies it
// to the gallery first and deletes it afterwards, whether or not the save worked.
void RecordingController::AnswerPhoto(const std::string& path, bool keep) {
    if (!keep) {
        isPlay = false;
        RemoveFile(path);
        return;
    }
    const int result = path.empty() ? 0 : engine::Gallery::SaveImageToGallery(path, kAlbum, GalleryFileName(".jpg"));
    RemoveFile(path);
    // Only 1 counts as saved, so the 0 given to an empty path ends here as well.
    if (result != 1) return SaveFailed("ArPet_Miss_Save_Photo");
    engine::Ref<RecordingController> self(this);
    // isPlay is held until the advert's callback, so no new capture starts while the advert is
    // showing.
    CAdService::ShowVideoAd([self] {
        if (self) self->isPlay = false;
    });
}

void RecordingController::StartCamera(Finish finishRecording) {
    if (isPlay || !recordingCamera) return;
    isPlay = true;
    engine::Ref<RecordingController> self(this);
    recordingCamera->StartRecording([self, finishRecording = std::move(finishRecording)](const std::string& path) {
        if (!self || !finishRecording) return;
        finishRecording(!path.empty(), [self, path](bool keep) {
            if (self) self->AnswerVideo(path, keep);
        });
    });
    SetGage(0.0f);
}

// Reached from outside or from Update at the time limit. The gauge is emptied first because
// EndRecording runs the finish callback before it returns, and the save question should open on an
// empty gauge.
void RecordingController::endCamera() {
    if (!isPlay) return;
    isPlay = false;
    SetGage(0.0f);
    if (recordingCamera) recordingCamera->EndRecording();
}

void RecordingController::Update() {
    // A photo also sets isPlay, so isRecording is tested to keep the gauge and the limit to
    // videos.
    if (!isPlay || !recordingCamera || !recordingCamera->isRecording) return;
    const float t = recordingCamera->getNowTime();
    // With the default limit of 15 s, 6 s fills the gauge to 0.4, and reaching 15 s ends the
    // video.
    SetGage(t / recordingMaxTime);
    if (t >= recordingMaxTime) endCamera();
}

void RecordingController::AnswerVideo(const std::string& path, bool keep) {
    if (!keep) {
        isPlay = false;
        RemoveFile(path);
        return;
    }
    engine::Ref<RecordingController> self(this);
    // The save comes after the advert. If the controller has gone by then, nobody is left to save
    // the file, so it is deleted.
    CAdService::ShowRewardedVideoAd([self, path](bool watched) {
        if (self) self->StartRoutine(self->SaveVideoAfterAdvert(path, watched));
        else RemoveFile(path);
    });
}

// The path is taken by value because the routine outlives the callback that started it, and a
// reference could dangle across the wait.
engine::Routine RecordingController::SaveVideoAfterAdvert(std::string path, bool watched) {
    co_await engine::WaitSeconds(kSaveWait);
    if (!watched) {
        // Keeping a video asks for the advert watched to the end; the player is told it was not
        // saved rather than left believing it was.
        RemoveFile(path);
        SaveFailed("ArPet_Miss_Save_Movie");
        co_return;
    }
    const int result = path.empty() ? 0 : engine::Gallery::SaveVideoToGallery(path, kAlbum, GalleryFileName(".mp4"));
    RemoveFile(path);
    if (result != 1) {
        SaveFailed("ArPet_Miss_Save_Movie");
        co_return;
    }
    isPlay = false;
}

// Common end of a failed photo or video save: it tells the player, plays the sound and releases
// isPlay, so callers need only return.
void RecordingController::SaveFailed(const char* textKey) {
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText(textKey));
    Audio::PlaySE(Audio::SystemSE().next);
    isPlay = false;
}

void RecordingController::OnApplicationPause(bool paused) {
    // Acts when the app comes back, not when it leaves, and only if a capture was under way.
    if (paused || !isPlay) return;
    isPlay = false;
    SetGage(0.0f);
    // Called after isPlay is cleared, so the finish callback, run with success = false, finds the
    // controller idle.
    if (recordingCamera) recordingCamera->forceStopRecording();
}

// ---- overlay, shared image, blur

void RecordingUI::resize() {
    const glm::vec2 size = RecordingUtil::getRecordingSize();
    // With the reference resolution equal to the screen's pixels, a canvas unit is one pixel and
    // the frame can take the capture size directly.
    if (canvasScaler)
        canvasScaler->referenceResolution = glm::vec2(engine::Screen::width(), engine::Screen::height());
    if (frame) frame->sizeDelta(size);
    // The logo is drawn for a width of 1080, so a 720-wide capture shows it at about 0.67.
    const float s = size.x / 1080.0f;
    if (recordingLogo) recordingLogo->localScale(glm::vec3(s, s, 1.0f));
}

void SetupRenderTexture::setup() {
    // Marks the texture as this component's own, which is what makes Release free it rather than
    // just drop it.
    isMake = true;
    auto texture = std::make_shared<engine::RenderTexture>(kWidth, kHeight, 24);
    texture->Create();
    setup(texture);
}

void SetupRenderTexture::setup(engine::RenderTexturePtr texture) {
    renderTexture = std::move(texture);
    for (const auto& camera : targetCamera)
        if (camera) camera->targetTexture = renderTexture;
    for (const auto& image : targeImage)
        if (image) image->texture = renderTexture;
}

// Detaches only users that still point at this texture, so a camera or image given another one
// meanwhile keeps it. A second call returns at once.
void SetupRenderTexture::Release() {
    if (!renderTexture) return;
    for (const auto& camera : targetCamera)
        if (camera && camera->targetTexture == renderTexture) camera->targetTexture = nullptr;
    for (const auto& image : targeImage)
        if (image && image->texture == renderTexture) image->texture = nullptr;
    if (isMake) renderTexture->Release();
    renderTexture.reset();
}

void CameraRenderBlur::setBlurSize(float size) { _blurSize = std::clamp(size, 0.0f, 1.0f); }

void CameraRenderBlur::OnRenderImage(const engine::Texture& source, engine::Texture& destination) {
    // Start sets the size to 0, so the image is copied unchanged until a listener raises it to at
    // least 0.01.
    if (_blurSize < 0.01f || !_material) return engine::Graphics::Blit(source, destination);
    // The 0..1 setting is scaled by the maximum: 0.2 with the default 15 passes 3 to the shader.
    _material->SetFloat("_BlurSize", _blurSize * _blurMax);
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Blurring through smaller images widens the effect at low cost: on a 1080 x 1920 screen the
    // steps are 270 x 480 and 135 x 240, then back to the destination's size.
    engine::RenderTexture quarter(w / 4, h / 4, 0, source.format()), eighth(w / 8, h / 8, 0, source.format());
    engine::Graphics::Blit(source, quarter, _material.get());
    engine::Graphics::Blit(quarter, eighth, _material.get());
    engine::Graphics::Blit(eighth, destination, _material.get());
}

// The strings are the names that scene data uses for types and fields, so renaming a member must
// leave its string as it is.
void RecordingController::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RecordingController>("RecordingController")
        .Field("recordingMaxTime", &RecordingController::recordingMaxTime)
        .Field("recordingCamera", &RecordingController::recordingCamera)
        .Field("RecordingGage", &RecordingController::RecordingGage);
    ComponentRegistry::Register<CRecordingCamera>("CRecordingCamera")
        .Field("recordingCamera", &CRecordingCamera::recordingCamera)
        .Field("recordingAudio", &CRecordingCamera::recordingAudio);
    ComponentRegistry::Register<RecordingUI>("RecordingUI")
        .Field("canvas", &RecordingUI::canvas)
        .Field("canvasScaler", &RecordingUI::canvasScaler)
        .Field("frame", &RecordingUI::frame)
        .Field("recordingLogo", &RecordingUI::recordingLogo);
    ComponentRegistry::Register<SetupRenderTexture>("SetupRenderTexture")
        .Field("targetCamera", &SetupRenderTexture::targetCamera)
        .Field("targeImage", &SetupRenderTexture::targeImage);
    ComponentRegistry::Register<CameraRenderBlur>("CameraRenderBlur")
        .Field("_material", &CameraRenderBlur::_material)
        .Field("_blurMax", &CameraRenderBlur::_blurMax);
}

}  // namespace Morvane

/*
 * Turns a list of model templates into icon files, one model at a time, as a routine spread over
 * several frames. Update starts StartRenderModel whenever _isDone is set, and the routine sets it
 * again only once it has finished or skipped a model, so that flag and _currentModelIndex drive
 * the whole run. Awake must have made the two background cameras first, because Render photographs
 * the model through them. CalculateOutputTexture then merges the two pictures into _renderTexture,
 * which StartRenderModel optionally composes over a base picture before writing it.
 */
#include "debug/AutoRenderIcons.h"

#include <filesystem>

#include "debug/ColorBlending.h"
#include "debug/ModelSizeNormalize.h"
#include "engine/ComponentRegistry.h"
#include "engine/FileWrite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"

namespace Morvane {
namespace {

// Falls back to "GameObject" when the template's data is no object or has no string under "name",
// so such a model is written as GameObject.png.
std::string TemplateObjectName(const engine::TemplateAsset& model) {
    const nlohmann::json& data = model.data();
    return data.is_object() && data.contains("name") && data["name"].is_string() ? data["name"].get<std::string>()
                                                                                 : std::string("GameObject");
}

}  // namespace

std::string AutoRenderIcons::DicPath() { return engine::Paths::DataPath() + "/Snapshots~"; }

// Gives an empty string for an index out of range, an empty list entry or a refused name;
// StartRenderModel takes that as "skip". Templates sharing an object name share a path, so names
// must differ for each icon to have its own file.
std::string AutoRenderIcons::Path() const {
    if (_currentModelIndex < 0 || _currentModelIndex >= static_cast<int>(_models.size()) || !_models[_currentModelIndex])
        return "";
    const std::string name = TemplateObjectName(*_models[_currentModelIndex]) + ".png";
    // The name comes from content: one plain file name inside the folder, nothing else.
    if (!engine::Paths::IsSafeRelative(name) || name.find('/') != std::string::npos) return "";
    return DicPath() + "/" + name;
}

glm::ivec2 AutoRenderIcons::RenderSize() const { return {engine::Screen::width(), engine::Screen::height()}; }

void AutoRenderIcons::Awake() {
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        engine::Log::Error("AutoRenderIcons: the scene has no main camera");
        // Disabling the component keeps Update from starting a run without the cameras.
        enabled(false);
        return;
    }
    _mainCam = engine::Ref<engine::Camera>(main);
    // Set before the background cameras are made, since they copy this camera's settings and need
    // a flat colour behind the model.
    main->clearFlags = engine::CameraClearFlags::SolidColor;
    _whiteCam = engine::Ref<engine::Camera>(CreateBackgroundCamera("White Background Camera", glm::vec4(1.0f)));
    _blackCam = engine::Ref<engine::Camera>(CreateBackgroundCamera("Black Background Camera", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    std::error_code ec;
    std::filesystem::create_directories(DicPath(), ec);
    if (ec) engine::Log::Error("AutoRenderIcons: cannot make " + DicPath() + ": " + ec.message());
}

engine::Camera* AutoRenderIcons::CreateBackgroundCamera(const std::string& name, const glm::vec4& background) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->position(_mainCam->transform()->position());
    object->transform()->rotation(_mainCam->transform()->rotation());
    object->transform()->SetParent(transform(), true);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->CopyFrom(*_mainCam);
    // Must follow CopyFrom, which would otherwise put the main camera's background back. The
    // camera then stays disabled except while RenderInto uses it.
    camera->backgroundColor = background;
    camera->enabled(false);
    return camera;
}

void AutoRenderIcons::Update() {
    if (engine::Time::frameCount() > 2 && _isDone) {
        // Cleared before the routine starts: it runs over several frames, and a later Update would
        // otherwise start a second one for the same model.
        _isDone = false;
        StartRoutine(StartRenderModel());
    }
}

engine::Routine AutoRenderIcons::StartRenderModel() {
    // Reached after the last model, or at once with an empty list. _isDone stays false here, so
    // the message is logged once and no further routine starts.
    if (_currentModelIndex < 0 || _currentModelIndex >= static_cast<int>(_models.size())) {
        engine::Log::Info(kFinished);
        co_return;
    }
    const std::string path = Path();
    if (path.empty()) {
        engine::Log::Error("AutoRenderIcons: model " + std::to_string(_currentModelIndex) +
                           " has no template or a name that is not a plain file name; skipped");
        ++_currentModelIndex;
        // Hands over to the next Update, which goes on with the following model.
        _isDone = true;
        co_return;
    }
    engine::GameObject* model = engine::Instantiate(_models[_currentModelIndex]);
    if (!model) co_return;  // logged by Instantiate; the run stops here
    _model = engine::Ref<engine::GameObject>(model);
    model->SetActive(true);
    auto* normalize = model->GetComponent<ModelSizeNormalize>();
    if (!normalize) normalize = model->AddComponent<ModelSizeNormalize>();
    // Both flags are copied in before NormalizeSize is called below.
    normalize->IgnorePosition = _ignorePosition;
    normalize->IgnoreScale = _ignoreScale;
    if (!ModelSizeNormalize::GetObjectBounds(*model)) {
        // No renderer to frame: the run stops, the icons written so far stay.
        engine::Object::Destroy(model);
        co_return;
    }
    normalize->NormalizeSize();
    co_await engine::NextFrame();

    co_await Render();
    co_await engine::NextFrame();

    engine::TexturePtr output = _renderTexture;
    // The mask takes effect only together with a base picture; without one the icon is written as
    // rendered.
    if (_baseTexture && _renderTexture) output = Compose(*_renderTexture, *_baseTexture, _mask.get());
    std::string error;
    const std::vector<std::uint8_t> png = output ? engine::ImageConversion::EncodeToPNG(*output) : std::vector<std::uint8_t>{};
    // A failed encode or write is logged and the run goes on to the next model.
    if (png.empty() || !engine::FileWrite::WriteNow(path, std::string(png.begin(), png.end()), &error))
        engine::Log::Error("AutoRenderIcons: cannot write " + path + ": " + error);
    co_await engine::NextFrame();

    _renderTexture.reset();
    if (_model) engine::Object::Destroy(_model.get());
    _model = {};
    _isDone = true;
    ++_currentModelIndex;
}

engine::Routine AutoRenderIcons::Render() {
    co_await engine::WaitForEndOfFrame();
    // Read once so both pictures have the same size, which the pixel-by-pixel comparison relies
    // on.
    const glm::ivec2 size = RenderSize();
    engine::Texture black("Black", size.x, size.y, engine::TextureFormat::RGB24);
    engine::Texture white("White", size.x, size.y, engine::TextureFormat::RGB24);
    if (_blackCam) RenderInto(*_blackCam, black);
    if (_whiteCam) RenderInto(*_whiteCam, white);
    _renderTexture = CalculateOutputTexture(white, black);
}

// The camera's frame, read back from the screen: headless, the screen is a render target of the
// picture's size that the camera draws into for this one render.
void AutoRenderIcons::RenderInto(engine::Camera& camera, engine::Texture& picture) {
    auto screen = std::make_shared<engine::RenderTexture>(picture.width(), picture.height(), 24);
    camera.targetTexture = screen;
    camera.enabled(true);
    camera.Render();
    picture.ReadPixels(*screen, 0, 0, picture.width(), picture.height(), 0, 0);
    picture.Apply();
    camera.enabled(false);
    camera.targetTexture = nullptr;
}

engine::TexturePtr AutoRenderIcons::CalculateOutputTexture(const engine::Texture& white, const engine::Texture& black) {
    auto output = std::make_shared<engine::Texture>("Icon", black.width(), black.height(), engine::TextureFormat::RGBA32);
    for (int y = 0; y < output->height(); ++y)
        for (int x = 0; x < output->width(); ++x) {
            const glm::vec4 b = black.GetPixel(x, y);
            // Red alone is enough, as black and white differ equally in every channel.
            // Half-transparent pure red gives r = 0.5 over black and 1.0 over white: alpha = 0.5 -
            // 1.0 + 1 = 0.5, and 0.5 / 0.5 restores red 1.0. An uncovered pixel gives 0 - 1 + 1 =
            // 0, which the next line keeps out of the division.
            const float alpha = b.r - white.GetPixel(x, y).r + 1.0f;
            output->SetPixel(x, y, alpha != 0.0f ? glm::vec4(glm::vec3(b) / alpha, alpha) : glm::vec4(0.0f));
        }
    output->Apply();
    return output;
}

// Base and mask are read at the icon's own coordinates without scaling, so they need the icon's
// size to line up with it.
engine::TexturePtr AutoRenderIcons::Compose(const engine::Texture& icon, const engine::Texture& base, const engine::Texture* mask) {
    auto output = std::make_shared<engine::Texture>("Icon", icon.width(), icon.height(), engine::TextureFormat::RGBA32);
    for (int y = 0; y < output->height(); ++y)
        for (int x = 0; x < output->width(); ++x) {
            const glm::vec4 c = ColorBlending::AlphaBlend(icon.GetPixel(x, y), base.GetPixel(x, y));
            // A blended alpha of 0.8 under a mask red of 0.5 becomes 0.4; the colour is left as it
            // is.
            const float alpha = mask ? c.a * mask->GetPixel(x, y).r : c.a;
            output->SetPixel(x, y, glm::vec4(glm::vec3(c), alpha));
        }
    output->Apply();
    return output;
}

void AutoRenderIcons::RegisterType() {
    engine::ComponentRegistry::Register<AutoRenderIcons>("AutoRenderIcons")
        .Field("_ignorePosition", &AutoRenderIcons::_ignorePosition)
        .Field("_ignoreScale", &AutoRenderIcons::_ignoreScale)
        .Field("_mask", &AutoRenderIcons::_mask)
        .Field("_baseTexture", &AutoRenderIcons::_baseTexture)
        .Field("_models", &AutoRenderIcons::_models);
}

}  // namespace Morvane

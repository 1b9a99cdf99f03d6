/*
 * A screenshot request points the camera at a fresh render texture; a routine then waits for the
 * end of the frame, renders, copies the pixels out and hands the copy to the stored callback. PNG
 * bytes become a texture sized from their header, and the viewer shows textures on one debug
 * canvas shared by its calls. The background switcher keeps an index into its sprites and puts the
 * selected one on its image.
 */
#include "debug/CaptureTools.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecode.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

// A second call before the grab replaces both the callback and the render texture; the first
// routine to resume serves that newer request and clears isShot, so the other one leaves without a
// picture.
void CameraScreenShot::toScreenshot(std::function<void(std::shared_ptr<engine::Texture>)> action) {
    photoAction = std::move(action);
    isShot = true;
    renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 24);
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) camera->targetTexture = renderTexture;
    StartRoutine(AfterRender());
}

engine::Routine CameraScreenShot::AfterRender() {
    co_await engine::WaitForEndOfFrame();
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!isShot || !renderTexture) co_return;
    if (camera) camera->Render();  // the frame that is grabbed
    isShot = false;
    auto shot = std::make_shared<engine::Texture>("ScreenShot", renderTexture->width(), renderTexture->height(),
                                                  engine::TextureFormat::ARGB32);
    shot->ReadPixels(*renderTexture, 0, 0, renderTexture->width(), renderTexture->height(), 0, 0);
    shot->Apply();
    // A target that other code has set in the meantime stays; only this request's texture is taken
    // off the camera.
    if (camera && camera->targetTexture == renderTexture) camera->targetTexture = nullptr;
    // The member is emptied before the call, so the callback may itself request another screenshot
    // without its new callback being lost.
    if (auto action = std::exchange(photoAction, nullptr)) action(shot);
}

void CameraScreenShot::Register() {
    engine::ComponentRegistry::Register<CameraScreenShot>("CameraScreenShot");
}

std::vector<std::uint8_t> ImageUtil::ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::pair<int, int> ImageUtil::PngSize(const std::vector<std::uint8_t>& png) {
    auto word = [&png](size_t at) {
        // The bytes 00 00 05 00 give 5 << 8 = 1280.
        return static_cast<int>((std::uint32_t{png.at(at)} << 24) | (std::uint32_t{png.at(at + 1)} << 16) |
                                (std::uint32_t{png.at(at + 2)} << 8) | std::uint32_t{png.at(at + 3)});
    };
    return {word(16), word(20)};
}

std::shared_ptr<engine::Texture> ImageUtil::Byte2Png(const std::vector<std::uint8_t>& png) {
    // The empty result of a failed ReadPngFile throws here, before a texture is made.
    const auto [width, height] = PngSize(png);
    auto texture = std::make_shared<engine::Texture>("Png", width, height, engine::TextureFormat::ARGB32);
    engine::ImageDecode::LoadImage(*texture, png);
    return texture;
}

engine::Image* ImageViewer::DispImage(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    if (!_canvas) {
        auto* object = engine::GameObject::Create("DebugCanvas");
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
        _canvas = engine::Ref<engine::Canvas>(canvas);
    }
    auto* object = engine::GameObject::Create("DebugImage");
    object->transform()->SetParent(_canvas->transform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::make_shared<engine::Sprite>(texture->name(), texture->width(), texture->height(), texture->name());
    rect->pivot({0.0f, 0.0f});
    // A 2560 x 1440 texture gets scale 0.5 and shows as 1280 x 720; one 640 wide keeps its size,
    // since the cap at 1 rules out enlarging.
    const float scale = std::min(REFERENCE_WIDTH / static_cast<float>(texture->width()), 1.0f);
    rect->sizeDelta({scale * static_cast<float>(texture->width()), scale * static_cast<float>(texture->height())});
    rect->anchoredPosition({0.0f, 0.0f});
    return image;
}

engine::Image* ImageViewer::DispPngData(const std::vector<std::uint8_t>& png) { return DispImage(ImageUtil::Byte2Png(png)); }

void ARBackScript::Start() {
    backCursor = 0;
    Show();
}

void ARBackScript::changeBackGround() {
    // Besides having nothing to show, an empty list would make the modulo below divide by zero.
    // With three pictures the cursor runs 0, 1, 2, 0.
    if (backImage.empty()) return;
    backCursor = (backCursor + 1) % static_cast<int>(backImage.size());
    Show();
}

void ARBackScript::Show() {
    // Start comes here without checking the list, so this range test has to catch an empty one: 0
    // < 0 fails and the image keeps its sprite.
    if (backGraundImage && backCursor < static_cast<int>(backImage.size()))
        backGraundImage->sprite = backImage[static_cast<size_t>(backCursor)];
}

void ARBackScript::Register() {
    engine::ComponentRegistry::Register<ARBackScript>("ARBackScript")
        .Field("backGraundImage", &ARBackScript::backGraundImage)
        .Field("backImage", &ARBackScript::backImage);
}

}  // namespace Morvane

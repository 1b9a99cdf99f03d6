#pragma once
// Small developer tools of the photo and AR features: a camera component that grabs one rendered
// frame as a texture (CameraScreenShot), PNG helpers and an image overlay (ImageUtil,
// ImageViewer), and a background picture cycled behind the pet (ARBackScript).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class CameraScreenShot : public engine::Behaviour {
public:
    bool isShot = false;
    std::function<void(std::shared_ptr<engine::Texture>)> photoAction;
    std::shared_ptr<engine::RenderTexture> renderTexture;

    // Grabs the camera's next rendered frame (screen-sized) and hands it to `action`.
    void toScreenshot(std::function<void(std::shared_ptr<engine::Texture>)> action);

    static void Register();

private:
    engine::Routine AfterRender();
};

class ImageUtil {
public:
    // The file's bytes (empty when it cannot be read).
    static std::vector<std::uint8_t> ReadPngFile(const std::string& path);
    // The width and height of a PNG's header chunk: big-endian at bytes 16-19 and 20-23.
    // Throws std::out_of_range for data shorter than 24 bytes.
    static std::pair<int, int> PngSize(const std::vector<std::uint8_t>& png);
    // An ARGB32 texture of the header's size with the decoded pixels.
    static std::shared_ptr<engine::Texture> Byte2Png(const std::vector<std::uint8_t>& png);
};

class ImageViewer {
public:
    static constexpr float REFERENCE_WIDTH = 1280.0f;
    static constexpr float REFERENCE_HEIGHT = 720.0f;

    // A new image "DebugImage" over everything, on the overlay canvas "DebugCanvas" (made once):
    // the texture's size, scaled down to fit 1280 canvas units across.
    static engine::Image* DispImage(const std::shared_ptr<engine::Texture>& texture);
    static engine::Image* DispPngData(const std::vector<std::uint8_t>& png);
    static engine::Canvas* canvas() { return _canvas.get(); }

private:
    static inline engine::Ref<engine::Canvas> _canvas;
};

class ARBackScript : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backGraundImage;
    std::vector<std::shared_ptr<engine::Sprite>> backImage;
    int backCursor = 0;

    // The next picture, back to the first after the last.
    void changeBackGround();

    static void Register();

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace Morvane

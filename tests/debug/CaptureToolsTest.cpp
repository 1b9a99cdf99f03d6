/*
 * Covers the developer tools that read PNG data, show pictures on a debug canvas, grab camera
 * frames and cycle background images. Two helpers build PNG bytes in memory, a bare header and a
 * full picture, so no image files are needed. The size reader and the decoder get these bytes
 * directly. The screenshot and background tests need engine ticks, as their work is done when a
 * frame runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "debug/CaptureTools.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include <png.h>

#include "engine/ui/RectTransform.h"

using namespace Morvane;

namespace {

// The first 24 bytes of a PNG: signature, IHDR length and type, width and height.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    // These are 16 bytes: the 8-byte signature, the chunk length 13 and the chunk type. The two
    // sizes below bring it to 24.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The highest byte goes first, as PNG requires: 1440 is 0x05A0 and becomes 00 00 05 A0.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    return b;
}

// A PNG of RGBA rows, top row first.
std::vector<std::uint8_t> Png(int width, int height, const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // libpng is called twice: without a buffer it only reports the room needed, and the second
    // call writes into a vector of that size. The final resize trims the vector to the bytes
    // really written.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

}  // namespace

TEST(ImageUtil, ThePngSizeIsReadBigEndianFromTheHeaderChunk) {
    EXPECT_EQ(ImageUtil::PngSize(PngHeader(2560, 1440)), (std::pair<int, int>{2560, 1440}));
    // Four different bytes make a wrong byte order visible, which a small number might not.
    EXPECT_EQ(ImageUtil::PngSize(PngHeader(0x01020304, 7)), (std::pair<int, int>{0x01020304, 7}));
    auto shortData = PngHeader(640, 480);
    // With 23 bytes the height is cut short, and reading it must throw instead of giving a wrong
    // size.
    shortData.pop_back();
    EXPECT_THROW(ImageUtil::PngSize(shortData), std::out_of_range);
}

TEST(ImageViewer, ImagesAreShownAtMost1280UnitsAcrossOnOneOverlayCanvas) {
    auto wide = std::make_shared<engine::Texture>("wide", 2560, 1440);
    auto small = std::make_shared<engine::Texture>("small", 640, 480);
    engine::Image* first = ImageViewer::DispImage(wide);
    engine::Image* second = ImageViewer::DispImage(small);
    ASSERT_NE(ImageViewer::canvas(), nullptr);
    EXPECT_EQ(ImageViewer::canvas()->gameObject()->name(), "DebugCanvas");
    auto* scaler = ImageViewer::canvas()->gameObject()->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1280, 720));
    auto* a = first->gameObject()->GetComponent<engine::RectTransform>();
    auto* b = second->gameObject()->GetComponent<engine::RectTransform>();
    // The wide picture is halved, 2560 to 1280 and 1440 to 720, which keeps its shape. The small
    // one is under the limit and is not enlarged.
    EXPECT_EQ(a->sizeDelta(), glm::vec2(1280, 720));
    EXPECT_EQ(b->sizeDelta(), glm::vec2(640, 480));
    EXPECT_EQ(a->pivot(), glm::vec2(0, 0));
    EXPECT_EQ(first->gameObject()->name(), "DebugImage");
    EXPECT_EQ(ImageViewer::canvas()->transform()->childCount(), 2);  // every call adds one
    // Only the rectangle is scaled; the sprite keeps the full width of its texture.
    EXPECT_EQ(first->sprite->width(), 2560);
}

TEST(ImageViewer, PngDataIsDecodedAtItsOwnSize) {
    // Red everywhere but the lower-left pixel, which is blue (the file's second row).
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 6; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    // Pixels take four bytes, so byte 12 is the red value of the fourth pixel, the first one in
    // the second row, and byte 14 is its blue value.
    rgba[12] = 0;
    rgba[14] = 255;
    const auto png = Png(3, 2, rgba);
    auto texture = ImageUtil::Byte2Png(png);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    // Texture rows count from the bottom while PNG rows count from the top, so the file's second
    // row is row 0 here.
    EXPECT_EQ(texture->GetPixel(0, 0), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(texture->GetPixel(2, 1), glm::vec4(1, 0, 0, 1));
    EXPECT_NE(ImageViewer::DispPngData(png), nullptr);
}

TEST(CameraScreenShot, EachGrabHandsItsOwnFrameToItsCallback) {
    // The screen size set here decides the size of the shot, as the width check below shows.
    engine::Screen::SetSize(320, 200);
    auto* object = engine::GameObject::Create("ShotCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = glm::vec4(0, 1, 0, 1);
    auto* grab = object->AddComponent<CameraScreenShot>();
    std::vector<std::shared_ptr<engine::Texture>> shots;
    // The request only prepares the grab: it points the camera at a render texture and sets
    // isShot. The picture is taken and handed over during the next tick.
    grab->toScreenshot([&](std::shared_ptr<engine::Texture> t) { shots.push_back(t); });
    EXPECT_TRUE(grab->isShot);
    auto firstTarget = grab->renderTexture;
    EXPECT_EQ(camera->targetTexture, firstTarget);
    engine::Engine::Tick();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FALSE(grab->isShot);
    EXPECT_EQ(camera->targetTexture, nullptr);  // back to the screen
    EXPECT_EQ(shots[0]->width(), 320);
    EXPECT_EQ(shots[0]->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(shots[0]->GetPixel(5, 5), glm::vec4(0, 1, 0, 1));
    grab->toScreenshot([&](std::shared_ptr<engine::Texture> t) { shots.push_back(t); });
    // A second request gets a new render texture, and the shot from the first one stays a separate
    // object.
    EXPECT_NE(grab->renderTexture, firstTarget);
    engine::Engine::Tick();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[0], shots[1]);
}

TEST(ARBackScript, TheBackgroundCyclesThroughItsPictures) {
    auto* object = engine::GameObject::Create("Back");
    // The object is switched off while its fields are filled in, so the script starts with the
    // image and all three pictures in place.
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto* back = object->AddComponent<ARBackScript>();
    back->backGraundImage = engine::Ref<engine::Image>(image);
    for (const char* name : {"a", "b", "c"}) back->backImage.push_back(std::make_shared<engine::Sprite>(name, 4, 4, name));
    object->SetActive(true);
    engine::Engine::Tick();
    EXPECT_EQ(image->sprite->name(), "a");
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        back->changeBackGround();
        shown += image->sprite->name();
    }
    // Starting from "a", four steps show b, c, a, b: after the last picture the index goes back to
    // the first.
    EXPECT_EQ(shown, "bcab");
}

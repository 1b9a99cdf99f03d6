/*
 * Reads a PNG through libpng's simplified interface in two steps: the header gives the size, then
 * the pixels are decoded to 8-bit RGBA, flipped and scaled to floats. The texture is touched last,
 * through SetPixels, so a failed decode leaves it unchanged.
 */
#include "engine/render/ImageDecode.h"

#include <png.h>

#include "engine/Log.h"

namespace engine {

bool ImageDecode::LoadImage(Texture& texture, const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error(std::string("LoadImage: not a readable PNG: ") + image.message);
        return false;
    }
    // Must be set between the two reads: it makes libpng convert grey, palette or 16-bit files to
    // four bytes per pixel, and PNG_IMAGE_SIZE is computed from it.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("LoadImage: the PNG cannot be decoded: ") + image.message);
        png_image_free(&image);
        return false;
    }
    std::vector<glm::vec4> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // With h = 3, texture row y = 0 takes file row 2.
        const std::uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;  // top row first in the file
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] =
                glm::vec4(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]) / 255.0f;
    }
    if (!texture.SetPixels(pixels)) {
        Log::Error("LoadImage: the PNG is " + std::to_string(w) + " x " + std::to_string(h) + ", the texture " +
                   std::to_string(texture.width()) + " x " + std::to_string(texture.height()));
        return false;
    }
    return true;
}

}  // namespace engine

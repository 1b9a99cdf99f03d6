/*
 * Turns a texture's float pixels into JPEG or PNG bytes held in memory. Both encoders read pixel
 * by pixel through GetPixel, reduce each channel to a byte with the same helper, and flip the row
 * order. The JPEG path hands libjpeg one row at a time, while the PNG path builds the whole image
 * first.
 */
#include "engine/render/ImageConversion.h"

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

std::uint8_t Channel8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture& texture, int quality) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates the output itself and leaves it to the caller to
    // release, hence the free after the copy below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before this call; the quality comes
    // after it because the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline. With h = 4, scanline 0 reads y = 3 and
        // scanline 3 reads y = 0.
        const int y = h - 1 - static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            const glm::vec4 c = texture.GetPixel(x, y);
            row[x * 3] = Channel8(c.r);
            row[x * 3 + 1] = Channel8(c.g);
            row[x * 3 + 2] = Channel8(c.b);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;  // top row first
        for (int x = 0; x < w; ++x) {
            const glm::vec4 c = texture.GetPixel(x, y);
            for (int i = 0; i < 4; ++i) row[x * 4 + i] = Channel8(c[i]);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace engine

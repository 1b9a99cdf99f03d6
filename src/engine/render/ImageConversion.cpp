#include "engine/render/ImageConversion.h"

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>

namespace engine {

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture& texture, int quality) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
    auto channel = [](float v) { return static_cast<JSAMPLE>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    while (info.next_scanline < info.image_height) {
        const int y = h - 1 - static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            const glm::vec4 c = texture.GetPixel(x, y);
            row[x * 3] = channel(c.r);
            row[x * 3 + 1] = channel(c.g);
            row[x * 3 + 2] = channel(c.b);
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

}  // namespace engine

#pragma once
// Encoding a texture as an image file (JPEG through libjpeg, PNG through libpng). The texture's bottom row is
// stored first; the file's first row is the top one, as image files are.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class ImageConversion {
public:
    // Baseline JPEG of the RGB channels, quality 1..100; empty for a texture without pixels.
    static std::vector<std::uint8_t> EncodeToJPG(const Texture& texture, int quality);
    // PNG with 8-bit RGBA channels (alpha kept); empty for a texture without pixels.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture& texture);
};

}  // namespace engine

#pragma once
// Decoding an image file into a texture (PNG, through libpng). The file's first row is the top
// one; the texture's bottom row is stored first.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class ImageDecode {
public:
    // Fills the texture with the image's pixels; false (and logged) for bytes that are not a
    // readable PNG or an image of another size than the texture, which is then left as it was.
    static bool LoadImage(Texture& texture, const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine

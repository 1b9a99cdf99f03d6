/*
 * Stores pixels in one flat array, row after row, and builds the copying operations on GetPixel
 * and SetPixel. The array always has width times height entries, which the index arithmetic relies
 * on.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0, which leaves no pixels; otherwise the texture starts opaque black.
// _pixels is sized from _width and _height, so those two must stay declared before it.
Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : Asset(std::move(name), AssetKind::Texture), _width(std::max(width, 0)), _height(std::max(height, 0)),
      _format(format), _pixels(static_cast<size_t>(_width) * _height, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) {}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (_pixels.empty()) return glm::vec4(0.0f);
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // With a width of 4, pixel (2, 1) is at index 1 * 4 + 2 = 6.
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = color;
}

bool Texture::SetPixels(const std::vector<glm::vec4>& pixels) {
    if (pixels.size() != _pixels.size()) return false;
    _pixels = pixels;
    return true;
}

void Texture::Fill(const glm::vec4& color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void Texture::ReadPixels(const Texture& source, int x, int y, int w, int h, int destX, int destY) {
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            const int sx = x + column, sy = y + row;
            // GetPixel would clamp these coordinates and smear the source's edge into the target,
            // so they are skipped here.
            if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
            SetPixel(destX + column, destY + row, source.GetPixel(sx, sy));
        }
}

namespace {
int g_blitCount = 0;
}  // namespace

void Graphics::Blit(const Texture& source, Texture& destination, const Material*) {
    // Counted before the size check, so a blit from an empty source counts too.
    ++g_blitCount;
    if (source.width() <= 0 || source.height() <= 0) return;
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x)
            destination.SetPixel(x, y, source.GetPixel(x * source.width() / destination.width(),
                                                       y * source.height() / destination.height()));
}

int Graphics::blitCount() { return g_blitCount; }
void Graphics::Reset() { g_blitCount = 0; }

std::shared_ptr<Texture> Texture::whiteTexture() {
    // Each call makes a new texture, so painting on one does not change another.
    auto t = std::make_shared<Texture>("white", 1, 1);
    t->Fill(glm::vec4(1.0f));
    return t;
}

RenderTexture::RenderTexture(int width, int height, int depth, TextureFormat format)
    : Texture("", width, height, format), _depth(depth) {}

}  // namespace engine

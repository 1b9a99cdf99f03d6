#pragma once
// Textures: a texture asset's size (from its package metadata) plus, at run time, a wrap mode
// and RGBA pixels that can be written and read back. A render texture is a texture a camera
// renders into; headless rendering leaves it a flat colour, which reading back returns.
// The rule: pixels are stored bottom row first, (0, 0) is the lower-left pixel.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Material;

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class TextureFormat { RGBA32, ARGB32, RGB24, RFloat };

class Texture : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Texture; }
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void wrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // Out-of-range coordinates are clamped on read and ignored on write; a texture without
    // pixels reads transparent black.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    const std::vector<glm::vec4>& GetPixels() const { return _pixels; }
    bool SetPixels(const std::vector<glm::vec4>& pixels);  // false when the size differs
    void Fill(const glm::vec4& color);
    // Copies the rectangle (x, y, w, h) of `source` (a rendered frame) into this texture with its
    // lower-left corner at (destX, destY); what falls outside either texture is left out.
    void ReadPixels(const Texture& source, int x, int y, int w, int h, int destX, int destY);
    void Apply() { ++_applyCount; }
    int applyCount() const { return _applyCount; }

    // A 1 x 1 white texture.
    static std::shared_ptr<Texture> whiteTexture();

private:
    int _width, _height;
    TextureFormat _format;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    std::vector<glm::vec4> _pixels;
    int _applyCount = 0;
};

using Texture2D = Texture;

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, TextureFormat format = TextureFormat::ARGB32);
    int depth() const { return _depth; }
    bool enableRandomWrite = false;
    bool useDynamicScale = false;
    bool IsCreated() const { return _created; }
    bool Create() { return _created = true; }
    void Release() { _created = false; }

private:
    int _depth;
    bool _created = false;
};

// Copies one texture into another through a material, as a full-screen pass does: headless
// shaders change nothing, so the destination receives the source scaled to its size (nearest
// pixel). The material, when given, is counted as used.
class Graphics {
public:
    static void Blit(const Texture& source, Texture& destination, const Material* material = nullptr);
    static int blitCount();
    static void Reset();
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine

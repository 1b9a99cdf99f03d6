#pragma once
// A compute shader as a recorder: kernels by name, bound textures and values, and every
// Dispatch kept as a call with its group counts and the textures bound at that moment.
// Nothing is computed; the rule is that a dispatch of an unknown kernel fails and logs.
// Also the compute-shader asset (content `*.compute.json`: {"kernels": [names]}).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

class ComputeShader : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::ComputeShader; }

    struct Dispatch {
        int kernel;
        int x, y, z;
        std::map<std::string, TexturePtr> textures;
        std::map<std::string, float> floats;
    };

    ComputeShader(std::string name, std::vector<std::string> kernels);
    int FindKernel(const std::string& kernel) const;  // -1 (logged) when unknown
    bool HasKernel(const std::string& kernel) const;

    void SetTexture(int kernel, const std::string& name, TexturePtr texture);
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetInt(const std::string& name, int value) { _floats[name] = static_cast<float>(value); }
    bool DispatchKernel(int kernel, int threadGroupsX, int threadGroupsY, int threadGroupsZ);

    const std::vector<Dispatch>& dispatches() const { return _dispatches; }

private:
    std::vector<std::string> _kernels;
    std::map<int, std::map<std::string, TexturePtr>> _textures;
    std::map<std::string, float> _floats;
    std::vector<Dispatch> _dispatches;
};

using ComputeShaderPtr = std::shared_ptr<ComputeShader>;

}  // namespace engine

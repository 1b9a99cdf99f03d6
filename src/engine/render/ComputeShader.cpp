/*
 * Keeps a log of compute calls instead of running them. A caller turns a kernel name into an
 * index, binds textures to that index and floats to the whole shader, then dispatches. Each
 * accepted dispatch is appended with its own copy of both maps, so later bindings leave earlier
 * records alone.
 */
#include "engine/render/ComputeShader.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ComputeShader::ComputeShader(std::string name, std::vector<std::string> kernels)
    : Asset(std::move(name), AssetKind::ComputeShader), _kernels(std::move(kernels)) {}

int ComputeShader::FindKernel(const std::string& kernel) const {
    auto it = std::find(_kernels.begin(), _kernels.end(), kernel);
    FN_FAIL_COND_V(it == _kernels.end(), -1, "ComputeShader " + name() + ": no kernel " + kernel);
    return static_cast<int>(it - _kernels.begin());
}

bool ComputeShader::HasKernel(const std::string& kernel) const {
    return std::find(_kernels.begin(), _kernels.end(), kernel) != _kernels.end();
}

void ComputeShader::SetTexture(int kernel, const std::string& name, TexturePtr texture) {
    _textures[kernel][name] = std::move(texture);
}

bool ComputeShader::DispatchKernel(int kernel, int x, int y, int z) {
    FN_FAIL_COND_V(kernel < 0 || kernel >= static_cast<int>(_kernels.size()), false,
                   "ComputeShader " + name() + ": dispatch of unknown kernel " + std::to_string(kernel));
    FN_FAIL_COND_V(x <= 0 || y <= 0 || z <= 0, false, "ComputeShader " + name() + ": empty dispatch");
    // The subscript adds an empty map for a kernel with no textures bound, so such a dispatch is
    // recorded with none rather than failing.
    _dispatches.push_back({kernel, x, y, z, _textures[kernel], _floats});
    return true;
}

}  // namespace engine

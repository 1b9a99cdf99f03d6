#include "shop/ShopOverrideDisplay.h"

namespace Morvane {

ShopOverrideDisplay::ShopOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera)
    : _parent(parent), _srcCamera(srcCamera) {}

void ShopOverrideDisplay::Init(engine::RawImage* rawImage) { _rawImage = engine::Ref<engine::RawImage>(rawImage); }

void ShopOverrideDisplay::Terminate() { _targetId = -1; }

void ShopOverrideDisplay::Disp3DObject(int target_id, const std::string&, const std::string&, const std::string&) {
    _targetId = target_id;
}

void ShopOverrideDisplay::HideObject() { _targetId = -1; }

}  // namespace Morvane

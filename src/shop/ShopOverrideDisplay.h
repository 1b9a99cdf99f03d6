#pragma once
// ShopOverrideDisplay: the shops' 3D item preview inside a raw image of the shop's UI. Init
// before the first Disp3DObject; HideObject drops the model shown and any load still running;
// Terminate removes everything the preview made.
#include <string>

#include "core/WaitingBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class ShopOverrideDisplay {
public:
    ShopOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera);
    virtual ~ShopOverrideDisplay() = default;
    ShopOverrideDisplay(const ShopOverrideDisplay&) = delete;
    ShopOverrideDisplay& operator=(const ShopOverrideDisplay&) = delete;

    void Init(engine::RawImage* rawImage);
    virtual void Terminate();
    virtual void Disp3DObject(int target_id, const std::string& object_asset, const std::string& camera_asset,
                              const std::string& position_asset);
    void HideObject();

    int TargetId() const { return _targetId; }
    engine::RawImage* RawImage() const { return _rawImage.get(); }

protected:
    engine::Ref<WaitingBehaviour> _parent;
    engine::Ref<engine::Camera> _srcCamera;
    engine::Ref<engine::RawImage> _rawImage;
    int _targetId = -1;
};

}  // namespace Morvane

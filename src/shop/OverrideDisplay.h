#pragma once
// OverrideDisplay: a second camera that renders only the "ShopObject" layer into a texture shown
// by a raw image of the UI, while the source camera (the main camera by default) is switched off.
// Activate builds it once; after Terminate it is not built again. The static ChangeLayer
// operations put objects on the preview layer.
#include <memory>

#include "core/ObjectManage.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class OverrideDisplay {
public:
    static constexpr const char* LAYER_NAME = "ShopObject";
    static constexpr const char* POST_PROCESS_LAYER_NAME = "ShopPostProcess";
    static constexpr const char* POST_PROCESS_BUNDLE_NAME = "shop_post_process";
    static constexpr const char* POST_PROCESS_ASSET_NAME = "ShopPost-process Volume";
    static constexpr const char* CAMERA_OBJECT_NAME = "OverrideCamera";
    static constexpr int DEPTH_BUFFER_BITS = 16;
    static constexpr float FIELD_OF_VIEW = 45.0f;
    static constexpr float NEAR_CLIP_PLANE = 0.01f;
    static inline const glm::vec4 BACKGROUND_COLOR{0.333f, 0.227f, 0.122f, 0.0f};

    // A null source camera means the main camera.
    OverrideDisplay(engine::RawImage* rawImage, engine::Camera* srcCamera);
    ~OverrideDisplay();
    OverrideDisplay(const OverrideDisplay&) = delete;
    OverrideDisplay& operator=(const OverrideDisplay&) = delete;

    // Builds the preview camera; false, doing nothing, when already active or terminated. The
    // owner is not used.
    bool Activate(engine::Behaviour* owner);
    // Switches the source camera's object on again and destroys the preview camera.
    void Terminate();

    bool IsActivated() const { return _activated; }
    engine::Camera* BgCamera() const { return _bgCamera.get(); }
    engine::RawImage* RawImage() const { return _animalRawImage.get(); }
    const engine::RenderTexturePtr& RenderTexture() const { return _animalRenderTexture; }

    static int GetOverrideLayer();
    static void ChangeLayer(engine::GameObject* object, bool all);
    // With all, the object and every object below it; otherwise a pet's body and accessories, or
    // the objects of the renderers in the hierarchy.
    static void ChangeLayer(engine::GameObject* object, int layer, bool all);

    // The shorter screen side m and 1.5 m (halves rounded to even).
    static glm::ivec2 TextureSize(int screenWidth, int screenHeight);

private:
    void LoadPostProcess();

    bool _activated = false;
    bool _terminated = false;
    engine::Ref<engine::RawImage> _animalRawImage;
    engine::Ref<engine::Camera> _srcCamera;
    engine::Ref<engine::Camera> _bgCamera;
    ObjectManage _objMng;
    engine::RenderTexturePtr _animalRenderTexture;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Morvane

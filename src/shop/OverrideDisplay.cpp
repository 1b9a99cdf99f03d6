/*
 * Renders the shop preview into a texture and decides which objects appear in it. Activate hides
 * the source camera, sizes the texture to the screen, hands it to the raw image and aims a new
 * camera at it; the post-process volume arrives later through an asynchronous load. The preview
 * camera draws only the preview layer, so an object stays out of the picture until ChangeLayer has
 * moved it there. Terminate shuts the display for good, and a late load then finds no usable
 * camera.
 */
#include "shop/OverrideDisplay.h"

#include <algorithm>
#include <cmath>

#include "content/AssetBundleLoader.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Renderer.h"
#include "engine/Screen.h"
#include "pet/body/AnimalController.h"

namespace Morvane {

OverrideDisplay::OverrideDisplay(engine::RawImage* rawImage, engine::Camera* srcCamera)
    : _animalRawImage(rawImage), _srcCamera(srcCamera ? srcCamera : engine::Camera::main()) {}

OverrideDisplay::~OverrideDisplay() = default;

// Works from the shorter side, so turning the screen gives the same size. 1080 by 1920 gives 1080
// by 1620; a side of 1083 gives 1624.5, which becomes 1624, while 1081 gives 1621.5 and becomes
// 1622.
glm::ivec2 OverrideDisplay::TextureSize(int screenWidth, int screenHeight) {
    int m = std::min(screenWidth, screenHeight);
    // nearbyint rounds halves to even in the default rounding mode.
    return {m, static_cast<int>(std::nearbyint(m * 1.5))};
}

bool OverrideDisplay::Activate(engine::Behaviour* owner) {
    (void)owner;
    if (_activated || _terminated) return false;
    _activated = true;
    if (_srcCamera) _srcCamera->gameObject()->SetActive(false);

    glm::ivec2 size = TextureSize(engine::Screen::width(), engine::Screen::height());
    _animalRenderTexture =
        std::make_shared<engine::RenderTexture>(size.x, size.y, DEPTH_BUFFER_BITS, engine::TextureFormat::ARGB32);
    if (_animalRawImage) {
        _animalRawImage->enabled(true);
        _animalRawImage->texture = _animalRenderTexture;
    }

    engine::GameObject* object = _objMng.Create(CAMERA_OBJECT_NAME);
    object->AddComponent<engine::AudioListener>();
    auto* camera = object->AddComponent<engine::Camera>();
    // One below the source camera's depth: a source at 2 gives 1, and no source gives -1.
    camera->depth = (_srcCamera ? _srcCamera->depth : 0.0f) - 1.0f;
    camera->cullingMask = engine::LayerMask::GetMask({LAYER_NAME});
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->nearClipPlane = NEAR_CLIP_PLANE;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The colour's alpha is 0, so pixels that no object covers stay transparent in the ARGB32
    // texture.
    camera->backgroundColor = BACKGROUND_COLOR;
    camera->targetTexture = _animalRenderTexture;
    camera->allowHDR = false;
    _bgCamera = engine::Ref<engine::Camera>(camera);

    // Must follow the assignment of _bgCamera, because the load's callback gives up when that
    // reference is empty.
    LoadPostProcess();
    return true;
}

void OverrideDisplay::LoadPostProcess() {
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        POST_PROCESS_BUNDLE_NAME, POST_PROCESS_ASSET_NAME,
        [life = std::weak_ptr<int>(_life), this](std::shared_ptr<engine::TemplateAsset> volume) {
            // The life token is tested first: once the display is gone, reading _bgCamera through
            // this would touch freed memory. The camera tests cover a display that still exists
            // but was terminated during the load.
            if (life.expired() || !volume || !_bgCamera || _bgCamera->IsDestroyRequested()) return;
            engine::GameObject* cameraObject = _bgCamera->gameObject();
            engine::Instantiate(volume, cameraObject);
            auto* layer = cameraObject->AddComponent<engine::PostProcessLayer>();
            layer->volumeLayer = engine::LayerMask::GetMask({POST_PROCESS_LAYER_NAME});
            layer->volumeTrigger = engine::Ref<engine::Transform>(cameraObject->transform());
            layer->Init(engine::PostProcessResources::Builtin());
        });
}

void OverrideDisplay::Terminate() {
    // Set even if Activate never ran, so a later Activate is refused and cannot switch the source
    // camera off again.
    _terminated = true;
    if (_srcCamera) _srcCamera->gameObject()->SetActive(true);
    _objMng.Terminate();
}

int OverrideDisplay::GetOverrideLayer() { return engine::LayerMask::NameToLayer(LAYER_NAME); }

void OverrideDisplay::ChangeLayer(engine::GameObject* object, bool all) { ChangeLayer(object, GetOverrideLayer(), all); }

void OverrideDisplay::ChangeLayer(engine::GameObject* object, int layer, bool all) {
    if (!object) return;
    if (all) {
        object->layer(layer);
        for (int i = 0; i < object->transform()->childCount(); ++i)
            ChangeLayer(object->transform()->GetChild(i)->gameObject(), layer, true);
        return;
    }
    // A pet passes the layer on through its controller. For anything else only objects carrying a
    // renderer change, and plain grouping nodes keep their layer.
    if (auto* animal = object->GetComponent<AnimalController>()) {
        animal->SetObjectLayer(layer);
        return;
    }
    for (auto* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) renderer->gameObject()->layer(layer);
}

}  // namespace Morvane

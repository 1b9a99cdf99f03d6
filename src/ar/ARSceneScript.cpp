/*
 * Brings the AR scene up in two stages driven by one batch of asset loads: the UI template's
 * callback builds and wires the screen, and the batch's completion callback then hands that screen
 * to the controller. The shared camera image is made before the loads are queued, because the
 * wiring passes the same texture on to the template and the light adjustment. The callbacks can
 * run after the scene has gone, so they hold Refs and test them instead of using a bare this.
 * Teardown detaches the template's users of the texture first, then frees it through the component
 * that made it.
 */
#include "ar/ARSceneScript.h"

#include "content/MultiLoader.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ar/ARPlanes.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

void ARSceneScript::Start() {
    RecordingUtil::nowType = RecordingUtil::RecordingType::high;
    // This overload creates the texture, so it has to run before the loads: OnUILoaded reads it
    // back through getRenderTexture().
    if (parentRenderTexture) parentRenderTexture->setup();
    engine::Ref<ARSceneScript> self(this);
    // Until the material arrives, CameraRenderBlur finds _material unset and copies its image
    // through unblurred.
    auto blur = [self](std::shared_ptr<engine::Material> material) {
        if (self && self->_CameraRenderBlur) self->_CameraRenderBlur->_material = std::move(material);
    };
    MultiLoader loader;
    // The two results are not used here; queuing them makes them part of the batch that OnLoaded
    // waits for.
    loader.Load<engine::TemplateAsset>(kMenuWindowPackage, kMenuWindow, [](std::shared_ptr<engine::TemplateAsset>) {});
    loader.Load<engine::TemplateAsset>(kCursorPackage, kCursor, [](std::shared_ptr<engine::TemplateAsset>) {});
    loader.Load<engine::Material>(kUIPackage, kBlurMaterial, blur);
    loader.Load<engine::TemplateAsset>(kUIPackage, kUITemplate, [self](std::shared_ptr<engine::TemplateAsset> tree) {
        if (self) self->OnUILoaded(tree);
    });
    loader.Load<engine::Material>(kUIPackage, kBlurMaterial, blur);
    // OnBatchLoaded passes on _ARAssetUI, so it depends on the template's callback having run
    // before it.
    loader.OnLoaded([self] {
        if (self) self->OnBatchLoaded();
    });
    loader.Start();
}

void ARSceneScript::OnUILoaded(const std::shared_ptr<engine::TemplateAsset>& tree) {
    engine::GameObject* object = tree ? engine::Instantiate(tree) : nullptr;
    if (!object) {
        // The curtain still goes: the scene is as ready as it will get.
        engine::Log::Error("ARSceneScript: the AR screen did not load");
        EventNotifier::Notify(EventNotifier::Type::Scene_OnFinishedLoading);
        return;
    }
    // Kept inactive while it is wired and switched on at the end, so the screen comes up with its
    // references already in place.
    object->SetActive(false);
    if (auto* shared = object->GetComponent<SetupRenderTexture>()) {
        addRenderTexture = shared;
        // The texture is only borrowed: this overload leaves isMake false, so the template's
        // Release detaches it without freeing it.
        if (parentRenderTexture) shared->setup(parentRenderTexture->getRenderTexture());
    }
    _ARAssetUI = object->GetComponent<ARAssetUI>();
    ARAssetUI* ui = _ARAssetUI.get();
    if (ui) {
        if (_RecordingController) _RecordingController->RecordingGage = ui->recording.recordingGageImage;
        if (_ARFloorManager) _ARFloorManager->ARShadow = ui->ARShadow;
        if (ui->RecordingCanvas && _RecordingCamera) ui->RecordingCanvas->worldCamera = _RecordingCamera->gameObject();
        // A local Ref is copied into the listener, so a slider event arriving after the blur
        // component has gone does nothing.
        engine::Ref<CameraRenderBlur> blur = _CameraRenderBlur;
        if (ui->BackgrandBlur)
            ui->BackgrandBlur->onValueChanged.AddListener([blur](float v) {
                if (blur) blur->setBlurSize(v);
            });
        if (_LightAdjustment) {
            if (parentRenderTexture) _LightAdjustment->cameraTexture = parentRenderTexture->getRenderTexture();
            _LightAdjustment->setSlider(ui->LightVolume.get());
        }
        engine::Ref<ARRecordingController> controller = _ARRecordingController;
        if (ui->ForceAnimalButton)
            ui->ForceAnimalButton->onClick.AddListener([controller] {
                if (controller) controller->forceAnimal();
            });
    }
    object->SetActive(true);
    EventNotifier::Notify(EventNotifier::Type::Scene_OnFinishedLoading);
}

void ARSceneScript::OnBatchLoaded() {
    if (parentRenderTexture) parentRenderTexture->gameObject()->SetActive(true);
    if (_ARRecordingController) _ARRecordingController->setup(_ARAssetUI.get());
}

// The borrower lets go first; the parent's Release then frees the texture, since its isMake is
// true.
void ARSceneScript::OnDestroy() {
    if (addRenderTexture) addRenderTexture->Release();
    if (parentRenderTexture) parentRenderTexture->Release();
}

void ARSceneScript::Register() {
    using S = ARSceneScript;
    engine::RegisterARTypes();
    RecordingController::RegisterTypes();
    RegisterARFloorTypes();
    ARAssetUI::RegisterType();
    ARRecordingController::RegisterType();
    engine::ComponentRegistry::Register<ARInteriorMenuController>("ARInteriorMenuController")
        .Extends<MenuCommonBase>();
    engine::ComponentRegistry::Register<ARSceneScript>(kName)
        .Field("parentRenderTexture", &S::parentRenderTexture)
        .Field("_ARRecordingController", &S::_ARRecordingController)
        .Field("_RecordingController", &S::_RecordingController)
        .Field("_ARFloorManager", &S::_ARFloorManager)
        .Field("_CameraRenderBlur", &S::_CameraRenderBlur)
        .Field("_LightAdjustment", &S::_LightAdjustment)
        .Field("_RecordingCamera", &S::_RecordingCamera);
}

}  // namespace Morvane

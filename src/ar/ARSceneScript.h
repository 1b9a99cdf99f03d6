#pragma once
// ARSceneScript: the start of the scene "ARScene", carried by the scene's data (the AR switch
// creates no controller). It sets the capture size back to the largest, sets up the camera image
// the scene's cameras and images share, loads the AR screen's UI template with the menu window,
// cursor and blur material, wires the template to the scene's components, takes the loading
// curtain away, and hands the screen to ARRecordingController.
#include <memory>

#include "ar/ARAssetUI.h"
#include "ar/ARFloor.h"
#include "ar/ARRecordingController.h"
#include "ar/Recording.h"
#include "core/WaitingBehaviour.h"
#include "engine/render/Camera.h"

namespace Morvane {

class ARSceneScript : public WaitingBehaviour {
public:
    static constexpr const char* kName = "ARSceneScript";
    static constexpr const char* kUIPackage = "ui_arscene";
    static constexpr const char* kUITemplate = "ARAsset";
    static constexpr const char* kBlurMaterial = "Mt_ARBlur";
    static constexpr const char* kMenuWindowPackage = "ui_item_menu";
    static constexpr const char* kMenuWindow = "UIMenuWindow";
    static constexpr const char* kCursorPackage = "ui_cursor_group";
    static constexpr const char* kCursor = "UI_cursor_group";

    // Scene data.
    engine::Ref<SetupRenderTexture> parentRenderTexture;
    engine::Ref<ARRecordingController> _ARRecordingController;
    engine::Ref<RecordingController> _RecordingController;
    engine::Ref<ARFloorManager> _ARFloorManager;
    engine::Ref<CameraRenderBlur> _CameraRenderBlur;
    engine::Ref<LightAdjustment> _LightAdjustment;
    engine::Ref<engine::Camera> _RecordingCamera;

    engine::Ref<SetupRenderTexture> addRenderTexture;
    engine::Ref<ARAssetUI> _ARAssetUI;

    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUILoaded(const std::shared_ptr<engine::TemplateAsset>& tree);
    void OnBatchLoaded();
};

}  // namespace Morvane

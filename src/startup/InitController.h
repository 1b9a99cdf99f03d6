#pragma once
// InitController: the one controller of the first built-in scene. When created it puts the
// built-in text table in place and keeps copies of the loading animation and the touch ripple;
// when it starts it loads the built-in tables, chooses what follows (the save-transfer screens on
// a device without a user save file, then the content download controller) and starts analytics,
// then destroys its object. LoadStaticData is the one join of all static data the title starts
// while its first logo shows. The rule: the hand-over keeps nothing of this controller, which is
// gone at the end of its first frame.
#include <functional>
#include <memory>

#include "core/WaitingBehaviour.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class InitController : public WaitingBehaviour {
public:
    static constexpr const char* kName = "InitController";
    static constexpr const char* kDownloadControllerName = "AssetBundleDLController";

    // Scene data.
    std::shared_ptr<engine::TableAsset> textParamSO;
    std::shared_ptr<engine::TemplateAsset> _loadingAnim;
    std::shared_ptr<engine::TemplateAsset> _touchEffectManagerPrefab;

    void CreateNextController();
    static void CreateAssetBundleDLController();
    static void LoadBuiltInStaticData();
    // on_initialized empty: every load blocks and the call completes before it returns.
    static void LoadStaticData(std::function<void()> on_initialized);

    static void Register();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Morvane

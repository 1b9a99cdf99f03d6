/*
 * Hosts the download state machine on an object that outlives scene changes and offers it to the
 * rest of the game through static calls. Start builds the machine, reserves the boot pass and only
 * then publishes the instance; Update drives the machine from there. The static calls look the
 * machine up each time and refuse when there is none. Start also puts a package check in front of
 * scene loading, and OnDestroy takes it away again.
 */
#include "download/AssetBundleDLController.h"

#include "download/AssetBundleDLUIController.h"
#include "engine/GameObject.h"
#include "engine/ui/UITypes.h"
#include "engine/Log.h"
#include "scene/SceneManagement.h"

void AssetBundleDLController::RegisterTypes() {
    engine::RegisterUITypes();
    AssetBundleDLUIController::Register();
}

AssetBundleDLController* AssetBundleDLController::Create() {
    // The screen's component types have to be registered before the machine instantiates its
    // template.
    RegisterTypes();
    auto* object = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<AssetBundleDLController>();
}

void AssetBundleDLController::Start() {
    _fsm = std::make_unique<AssetBundleDLFSM>(this);
    _fsm->Init();
    DownloadUserData& user = DownloadUserData::Source();
    if (!user.ExistsUserData()) user.LotteryAnimalColorFirst();
    // This only reserves the pass; it runs as Update ticks the machine. The -1 keeps the sort
    // order the screen's template has. The callback creates the title once the pass reaches its
    // cleanup.
    _fsm->StartBootDownload(-1, [] {
        auto* title = engine::GameObject::Create("TitleController");
        if (title->AddComponent("TitleController") == nullptr) engine::Log::Error("download: no TitleController type to start the title");
        engine::Object::DontDestroyOnLoad(title);
    });
    // From here on the static calls find a machine. The boot pass is already reserved, so requests
    // that come in now queue behind it.
    _instance = engine::Ref<AssetBundleDLController>(this);
    // A scene whose package is not on the device comes through the download before it loads.
    Morvane::SceneManagement::SetPackageCheck([](const std::string& bundle, bool failed, std::function<void()> ready) {
        // Looked up at each call instead of capturing this, so the check never touches a
        // controller that is gone. With no machine the scene simply goes ahead.
        auto* controller = Instance();
        if (controller == nullptr || controller->Machine() == nullptr) return ready();
        controller->Machine()->CheckScenePackages(bundle, failed, std::move(ready));
    });
}

void AssetBundleDLController::Update() {
    if (_fsm) _fsm->Update();
}

void AssetBundleDLController::OnDestroy() {
    // A controller that is not the published one must leave the instance and the package check of
    // the other in place.
    if (_instance.get() != this) return;
    _instance = {};
    Morvane::SceneManagement::SetPackageCheck(nullptr);
}

namespace {

// Null before Start has run and after OnDestroy, so every caller tests it.
AssetBundleDLFSM* RunningMachine() {
    auto* controller = AssetBundleDLController::Instance();
    return controller != nullptr ? controller->Machine() : nullptr;
}

}  // namespace

void AssetBundleDLController::StartBootAssetBundleDownloadUI(int overrideSortOrder, std::function<void()> onFinish) {
    auto* fsm = RunningMachine();
    FN_FAIL_COND(fsm == nullptr, "download: the download controller has not started");
    fsm->StartBootDownload(overrideSortOrder, std::move(onFinish));
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                                     std::function<void()> onFinish,
                                                                                     bool ignoreStorageOver) {
    auto* fsm = RunningMachine();
    // With no machine the request is refused as StorageError and onFinish does not run.
    FN_FAIL_COND_V(fsm == nullptr, AssetBundleDownloadUIResult::StorageError, "download: the download controller has not started");
    return fsm->CheckStartInGameDownload(timing, nullptr, std::move(onFinish), ignoreStorageOver);
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(
    AssetBundleDownloadTiming timing, const std::vector<AssetBundleDownloadTermParameter>& parameters,
    std::function<void()> onFinish, bool ignoreStorageOver) {
    auto* fsm = RunningMachine();
    FN_FAIL_COND_V(fsm == nullptr, AssetBundleDownloadUIResult::StorageError, "download: the download controller has not started");
    // The parameters are passed by address and belong to the caller; the machine copies them if
    // the request has to wait.
    return fsm->CheckStartInGameDownload(timing, &parameters, std::move(onFinish), ignoreStorageOver);
}

AssetBundleDownloadUIResult AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                                             bool ignoreStorageOver) {
    auto* fsm = RunningMachine();
    FN_FAIL_COND_V(fsm == nullptr, AssetBundleDownloadUIResult::StorageError, "download: the download controller has not started");
    // Only answers what a real request would meet: nothing is reserved or queued, and no callback
    // is involved.
    return fsm->SimulateCheckStartInGameDownload(timing, nullptr, ignoreStorageOver);
}

AssetBundleDownloadUIResult AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(
    AssetBundleDownloadTiming timing, const std::vector<AssetBundleDownloadTermParameter>& parameters, bool ignoreStorageOver) {
    auto* fsm = RunningMachine();
    FN_FAIL_COND_V(fsm == nullptr, AssetBundleDownloadUIResult::StorageError, "download: the download controller has not started");
    return fsm->SimulateCheckStartInGameDownload(timing, &parameters, ignoreStorageOver);
}

// Needs no machine, so it also works before the controller has started.
void AssetBundleDLController::DeleteAssetBundleDownloadedAssetList() { AssetBundleDLFSM::DeleteAssetBundleDownloadedAssetList(); }

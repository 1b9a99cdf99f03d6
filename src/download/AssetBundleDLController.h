#pragma once
// The persistent host of the content download ("AssetBundleDLController"): it creates the
// download state machine when it starts, reserves the boot pass (whose end creates the title
// controller), ticks the machine every frame and runs its step routines. Features reach the
// machine through the static operations, valid once the controller has started.
//
// The one rule that matters: one job at a time. A request made while a job is reserved or
// running, a boot pass too, waits behind it (an in-game one has its storage checked at once), so
// no caller's callback is dropped.
#include <functional>
#include <memory>
#include <vector>

#include "download/AssetBundleDLFSM.h"
#include "content/text/Language.h"
#include "engine/Component.h"

class AssetBundleDLController : public engine::Behaviour {
public:
    using AssetBundleDownloadUIResult = ::AssetBundleDownloadUIResult;
    static constexpr const char* kObjectName = "AssetBundleDLController";

    static void StartBootAssetBundleDownloadUI(int overrideSortOrder, std::function<void()> onFinish);
    static AssetBundleDownloadUIResult CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                       std::function<void()> onFinish,
                                                                       bool ignoreStorageOver = false);
    static AssetBundleDownloadUIResult CheckStartAssetBundleDownloadUI(
        AssetBundleDownloadTiming timing, const std::vector<AssetBundleDownloadTermParameter>& parameters,
        std::function<void()> onFinish, bool ignoreStorageOver = false);
    static AssetBundleDownloadUIResult SimulateCheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                               bool ignoreStorageOver = false);
    static AssetBundleDownloadUIResult SimulateCheckStartAssetBundleDownloadUI(
        AssetBundleDownloadTiming timing, const std::vector<AssetBundleDownloadTermParameter>& parameters,
        bool ignoreStorageOver = false);
    static void DeleteAssetBundleDownloadedAssetList();

    // Names the download screen's components (and the UI canvas ones) for its template.
    static void RegisterTypes();
    // Creates the persistent object with the controller (the start-up chain's step).
    static AssetBundleDLController* Create();
    static AssetBundleDLController* Instance() { return _instance.get(); }
    AssetBundleDLFSM* Machine() const { return _fsm.get(); }
    static void Reset() {
        _instance = {};
        _language = Morvane::Language::en;
    }
    // The text language the downloaded text table is set up in (the start-up chain sets it).
    static Morvane::Language Language() { return _language; }
    static void SetLanguage(Morvane::Language language) { _language = language; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AssetBundleDLFSM> _fsm;
    static inline engine::Ref<AssetBundleDLController> _instance;
    static inline Morvane::Language _language = Morvane::Language::en;
};

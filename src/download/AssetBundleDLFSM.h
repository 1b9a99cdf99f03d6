#pragma once
// The content download's state machine: one job at a time, either the boot pass (remote
// parameters, required-version check, catalog and terms, difference, storage check, size dialog,
// transfer, shaders and downloaded text table) or an in-game pass for a feature's timing
// (difference, size dialog, transfer, then the feature's callback).
//
// The one rule that matters: a job ends only in success. Every failure (no answer, an HTTP
// error, a size or digest mismatch, a write failure, a catalog or terms file that cannot be
// read) shows "AssetBundle_Error" with its code once ("AssetBundle_StorageError" when the device
// could not store the data) and is retried when the player closes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/DownloadAssetBundleCatalog.h"
#include "download/DownloadDiff.h"
#include "download/DownloadRestartData.h"
#include "download/DownloadTargetData.h"
#include "download/DownloadTerms.h"
#include "download/DownloadedAssetSet.h"
#include "core/FSM.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"

class AssetBundleDLController;
class AssetBundleDLUIController;

enum class AssetBundleDLFSMState : int {
    Loading = 0, Idle = 1, CatalogDownload = 2, DownloadSizeInform = 3, AssetBundleUpdate = 4, SetupAssets = 5, Cleanup = 6
};

template <>
struct Morvane::FSMStates<AssetBundleDLFSMState> {
    static constexpr std::array Members{
        FSM_STATE(AssetBundleDLFSMState, Loading),           FSM_STATE(AssetBundleDLFSMState, Idle),
        FSM_STATE(AssetBundleDLFSMState, CatalogDownload),   FSM_STATE(AssetBundleDLFSMState, DownloadSizeInform),
        FSM_STATE(AssetBundleDLFSMState, AssetBundleUpdate), FSM_STATE(AssetBundleDLFSMState, SetupAssets),
        FSM_STATE(AssetBundleDLFSMState, Cleanup)};
};

enum class AssetBundleDownloadUIResult : int { BeganDownload = 0, Unnecessary = 1, StorageError = 2 };

class AssetBundleDLFSM : public Morvane::FSM<AssetBundleDLFSMState> {
public:
    using State = AssetBundleDLFSMState;
    using DownloadTermsData = ::DownloadTermsData;
    using DownloadedAssetSet = ::DownloadedAssetSet;
    using DownloadTargetData = ::DownloadTargetData;
    using DownloadRestartData = ::DownloadRestartData;
    using BuyableChecker = ::BuyableChecker;
    using Catalog = Morvane::DownloadAssetBundleCatalog;
    using Parameters = std::vector<AssetBundleDownloadTermParameter>;

    // Codes beyond the size (13-0001) and digest (13-0002) mismatches.
    static constexpr int kWriteFailed = 3;       // 13-0003: a package or list could not be written
    static constexpr int kMalformedConfig = 4;   // 13-0004: a catalog or terms file cannot be read
    static constexpr int kUnobtainable = 5;      // 13-0005: a package neither the device nor the catalog has

    explicit AssetBundleDLFSM(AssetBundleDLController* controller);
    ~AssetBundleDLFSM();

    static const std::vector<Morvane::FSMHandler<AssetBundleDLFSM>>& FSMHandlers();

    AssetBundleDLController* Controller() const;

    void Init();
    void StartBootDownload(int overrideSortOrder, std::function<void()> onFinish);
    AssetBundleDownloadUIResult CheckStartInGameDownload(AssetBundleDownloadTiming timing, const Parameters* parameters,
                                                         std::function<void()> onFinish, bool ignoreStorageOver);
    AssetBundleDownloadUIResult SimulateCheckStartInGameDownload(AssetBundleDownloadTiming timing,
                                                                 const Parameters* parameters, bool ignoreStorageOver);

    // Before a scene loads (failed false), and again once its load has failed (failed true): the
    // scene's package and what it depends on must be readable. A package of the catalog that is
    // not on the device, or whose open failed, is fetched as a job of its own (with the other
    // packages of its terms), whose failures show the error dialog and are retried after it; a
    // failed package the catalog does not list shows the error dialog with 13-0005. `ready` runs
    // at once when nothing is missing, else when that job ends.
    void CheckScenePackages(const std::string& bundle, bool failed, std::function<void()> ready);

    bool IsRequireApplicationUpdate() const;
    static bool TryConvertVersionLongValue(const std::string& text, std::int64_t& value);

    static std::string AssetVersionConfigPath();
    static bool LoadAssetVersionConfig(std::optional<std::string>& targetVersion, std::optional<std::string>& buildName);
    static void DeleteAssetBundleDownloadedAssetList();

    void InstantiateUI();
    void DestroyUI();
    void AddCollection(std::shared_ptr<engine::ShaderVariantCollection> collection);

    // State handlers (bound by name).
    void InitLoading();
    void ExecLoading();
    void ExecIdle();
    void InitCatalogDownload();
    void ExecCatalogDownload();
    void InitDownloadSizeInform();
    void ExecDownloadSizeInform();
    void InitAssetBundleUpdate();
    void ExecAssetBundleUpdate();
    void FinAssetBundleUpdate();
    void InitSetupAssets();
    void ExecSetupAssets();
    void InitCleanup();
    void ExecCleanup();

    // What tests and the overlay read.
    AssetBundleDLUIController* UI() const;
    AssetBundleDownloadTiming ReservedTiming() const { return _reserveDownloadTiming; }
    const Catalog& LocalCatalog() const { return _localCatalog; }
    const DownloadedAssetSet& DownloadedAssets() const { return _downloadedAssetSet; }
    const std::optional<std::string>& AssetTargetRomVersion() const { return _assetTargetRomVersion; }
    size_t PreloadShaderCount() const { return _preloadShaderVariantCollectionList.size(); }

    // One worker of the transfer.
    class DownloadInstance;

private:
    using DiffRecord = Catalog::DiffRecord;

    engine::Routine CatalogDownloadStateCoroutine(std::function<void()> onComplete);
    engine::Routine DownloadRemoteParametersCoroutine(std::string url, std::function<void(std::string)> onDownload);
    engine::Routine DownloadConfigFileCoroutine(std::string url, std::function<void(std::string)> onDownload);
    // The latest catalog and the terms, each fetched again after the error dialog while its text
    // cannot be read.
    engine::Routine DownloadReadableCoroutine(std::string url, std::function<bool(std::string&)> accept);
    engine::Routine DownloadCatalogCoroutine();
    engine::Routine DownloadTermsCoroutine();
    engine::Routine BootStorageCoroutine();
    engine::Routine AssetDownloadCoroutine(std::function<void()> onComplete);
    engine::Routine FinalPhaseCoroutine(DownloadTargetData job, bool progressShown);
    engine::Routine WriteListCoroutine(std::string path, std::string text, bool cloudBackup);
    static engine::Routine OpenUpdateRequiredDialogCoroutine(engine::Ref<AssetBundleDLUIController> screen);
    static engine::Routine OpenErrorDialogCoroutine(engine::Ref<AssetBundleDLUIController> screen, std::string code);
    void DispBootDLStorageOverDialog(const std::any& text);
    void OpenStorePage() const;

    engine::Ref<AssetBundleDLController> _controller;
    std::shared_ptr<engine::TemplateAsset> _uiPrefab;
    engine::Ref<AssetBundleDLUIController> _uiController;
    int _overrideSortOrder = -1;
    AssetBundleDownloadTiming _reserveDownloadTiming = AssetBundleDownloadTiming::Never;
    std::function<void()> _onFinishDownload;
    DownloadTermsData _downloadTerms;
    DownloadedAssetSet _downloadedAssetSet;
    DownloadRestartData _downloadRestartData;
    std::optional<Catalog> _latestCatalog;
    std::string _latestCatalogJson;
    Catalog _localCatalog = Catalog::Empty();
    std::optional<DownloadTargetData> _operationTarget;
    std::vector<std::shared_ptr<engine::ShaderVariantCollection>> _preloadShaderVariantCollectionList;
    std::optional<std::string> _assetTargetRomVersion;

    struct QueuedRequest {
        AssetBundleDownloadTiming timing;
        std::optional<Parameters> parameters;
        std::function<void()> onFinish;
        int overrideSortOrder = -1;  // for a boot pass
        std::function<void()> start;  // a scene's packages: asked again once the machine is free
    };
    // The error a reserved job shows instead of fetching anything (empty: none).
    std::string _jobError;
    std::vector<QueuedRequest> _queued;  // requests made while a job was reserved or running

    bool _loadingDone = false;
    bool _routineDone = false;
    bool _sizeDialogClosed = false;
    bool _setupDone = false;
    std::shared_ptr<int> _listenerToken = std::make_shared<int>(0);  // owner of the boot storage listener
};

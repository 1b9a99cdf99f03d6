/*
 * Runs content downloads one job at a time as a state machine. Loading fetches the screen
 * template, and Idle waits for a reservation or takes the next queued request. A boot job first
 * fetches remote parameters, catalog and terms and works out what to download; in-game and scene
 * package jobs arrive with that already worked out. All then pass through the size dialog and the
 * update, boot adds an asset set-up, and Cleanup frees the reservation and calls the requester
 * back. Long steps are routines on the controller that raise a flag, which the state's Exec method
 * polls.
 */
#include "download/AssetBundleDLFSM.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/MultiLoader.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadText.h"
#include "content/remote/RemoteParametersUtility.h"
#include "content/text/TextData.h"
#include "core/ErrorCode.h"
#include "core/NativeUtility.h"
#include "core/EventNotifier.h"
#include "core/DevelopmentInfo.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PermissionService.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Canvas.h"
#include "ui/UICommon.h"

using Morvane::DownloadAssetBundleUtils;
using Morvane::ErrorCode;
using Morvane::EventNotifier;

namespace {

void DevText(const char* state) { Morvane::DevelopmentInfo::DispText(state, "AssetBundleDL"); }

}  // namespace

AssetBundleDLFSM::AssetBundleDLFSM(AssetBundleDLController* controller) : FSM(this), _controller(controller) {}

AssetBundleDLFSM::~AssetBundleDLFSM() = default;

// Built at the first call and shared by every machine. AssetBundleUpdate is the only state with a
// Fin step.
const std::vector<Morvane::FSMHandler<AssetBundleDLFSM>>& AssetBundleDLFSM::FSMHandlers() {
    using F = AssetBundleDLFSM;
    static const std::vector<Morvane::FSMHandler<F>> handlers{FSM_HANDLER(F, InitLoading),
                                                              FSM_HANDLER(F, ExecLoading),
                                                              FSM_HANDLER(F, ExecIdle),
                                                              FSM_HANDLER(F, InitCatalogDownload),
                                                              FSM_HANDLER(F, ExecCatalogDownload),
                                                              FSM_HANDLER(F, InitDownloadSizeInform),
                                                              FSM_HANDLER(F, ExecDownloadSizeInform),
                                                              FSM_HANDLER(F, InitAssetBundleUpdate),
                                                              FSM_HANDLER(F, ExecAssetBundleUpdate),
                                                              FSM_HANDLER(F, FinAssetBundleUpdate),
                                                              FSM_HANDLER(F, InitSetupAssets),
                                                              FSM_HANDLER(F, ExecSetupAssets),
                                                              FSM_HANDLER(F, InitCleanup),
                                                              FSM_HANDLER(F, ExecCleanup)};
    return handlers;
}

// Can be null, so the states test it before they start a routine or create the screen.
AssetBundleDLController* AssetBundleDLFSM::Controller() const { return _controller.get(); }

AssetBundleDLUIController* AssetBundleDLFSM::UI() const { return _uiController.get(); }

// ---- Version configuration and the required version -------------------------------------------

std::string AssetBundleDLFSM::AssetVersionConfigPath() {
    return engine::Paths::StreamingAssetsPath() + "/asset_version.save";
}

// Reads two lines, the build name and then the target version. "main\n1.2.0\n" gives lf = 4 and
// end = 10, so the name is "main" and the version the 10 - 4 - 1 = 5 characters "1.2.0". Without a
// line feed the read fails and both outputs stay empty; a missing line feed after the second line
// is accepted.
bool AssetBundleDLFSM::LoadAssetVersionConfig(std::optional<std::string>& targetVersion,
                                              std::optional<std::string>& buildName) {
    targetVersion.reset();
    buildName.reset();
    std::ifstream in(AssetVersionConfigPath(), std::ios::binary);
    if (!in) return false;
    std::string text(std::istreambuf_iterator<char>(in), {});
    const size_t lf = text.find('\n');
    if (text.empty() || lf == std::string::npos) return false;
    auto line = [](std::string s) {
        if (!s.empty() && s.back() == '\r') s.pop_back();  // a file saved with CR LF
        return s;
    };
    const size_t end = text.find('\n', lf + 1);
    buildName = line(text.substr(0, lf));
    targetVersion = line(text.substr(lf + 1, end == std::string::npos ? std::string::npos : end - lf - 1));
    return true;
}

// The build name has to be set up before any download address is generated. Without a readable
// configuration the default name is used and no target version is set.
void AssetBundleDLFSM::Init() {
    std::optional<std::string> version, buildName;
    if (LoadAssetVersionConfig(version, buildName)) {
        _assetTargetRomVersion = version;
        DownloadAssetBundleUtils::Setup(*buildName);
    } else {
        _assetTargetRomVersion.reset();
        DownloadAssetBundleUtils::Setup(DownloadAssetBundleUtils::ASSET_BUILD_NAME_DEFAULT);
    }
}

// Packs exactly three dotted parts into one number that can be compared, 16 bits for each part.
// "1.2.3" becomes (1 * 65536 + 2) * 65536 + 3 = 4295098371. On failure value is 0.
bool AssetBundleDLFSM::TryConvertVersionLongValue(const std::string& text, std::int64_t& value) {
    value = 0;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) return false;
    std::int64_t result = 0;
    for (const auto& part : parts) {
        // Ten characters at most keeps std::stoll below from overflowing and throwing; the digit
        // check keeps it from stopping early at a stray character.
        if (part.empty() || part.size() > 10) return false;
        size_t i = (part[0] == '+' || part[0] == '-') ? 1 : 0;
        if (i == part.size()) return false;
        for (size_t k = i; k < part.size(); ++k)
            if (part[k] < '0' || part[k] > '9') return false;
        const std::int64_t n = std::stoll(part);
        // A part above 65535 would spill into the part before it and break the order of versions.
        // The sign was let through above, so negative numbers are refused here.
        if (n < 0 || n > 65535) return false;
        result = result * 65536 + n;
    }
    value = result;
    return true;
}

// True only if the app's own version is lower than the required one; an equal version passes. A
// missing parameter or a version that cannot be parsed counts as no update needed, so bad
// configuration does not lock the player out.
bool AssetBundleDLFSM::IsRequireApplicationUpdate() const {
    std::string required;
    if (!Morvane::RemoteParametersUtility::TryGetString("REQUIRED_VERSION", required)) return false;
    const std::string own = engine::Settings::GetString("app.version", "1.0.0");
    std::int64_t ownValue = 0, requiredValue = 0;
    FN_FAIL_COND_V(!TryConvertVersionLongValue(own, ownValue), false,
                   "ERROR ローカルバージョン番号が想定外です " + own);
    FN_FAIL_COND_V(!TryConvertVersionLongValue(required, requiredValue), false,
                   "ERROR 必須バージョン番号が想定外です " + required);
    return ownValue < requiredValue;
}

void AssetBundleDLFSM::DeleteAssetBundleDownloadedAssetList() {
    DownloadedAssetSet::DeleteAssetBundleDownloadedAssetList();
}

// ---- Requests --------------------------------------------------------------------------------

void AssetBundleDLFSM::StartBootDownload(int overrideSortOrder, std::function<void()> onFinish) {
    // Never doubles as the mark for no job, so any other value means the machine is taken until
    // InitCleanup resets it.
    if (_reserveDownloadTiming != AssetBundleDownloadTiming::Never) {
        // A job is reserved or running: the boot pass waits for it instead of replacing it.
        engine::Log::Warning("download: a boot pass waits for the running job");
        _queued.push_back({AssetBundleDownloadTiming::Boot, std::nullopt, std::move(onFinish), overrideSortOrder});
        return;
    }
    // The boot target can only be worked out once the catalog has been fetched, so an old one must
    // not remain.
    _operationTarget.reset();
    _overrideSortOrder = overrideSortOrder;
    _reserveDownloadTiming = AssetBundleDownloadTiming::Boot;
    _onFinishDownload = std::move(onFinish);
}

AssetBundleDownloadUIResult AssetBundleDLFSM::SimulateCheckStartInGameDownload(AssetBundleDownloadTiming timing,
                                                                               const Parameters* parameters,
                                                                               bool ignoreStorageOver) {
    // The null is where the boot pass hands over the latest catalog; in-game checks compare with
    // the local catalog alone. The three outcomes are the same ones CheckStartInGameDownload
    // reaches, without touching any state.
    auto target = DownloadDiff::CreateDownloadableDiff(timing, parameters, _localCatalog, nullptr, _downloadRestartData,
                                                       _downloadedAssetSet, _downloadTerms);
    if (!target.HasTargetFile()) return AssetBundleDownloadUIResult::Unnecessary;
    // Storage matters only when something has to be downloaded; a target can also hold files that
    // need no download.
    if (!ignoreStorageOver && target.HasDownloadFile() && !Morvane::NativeUtility::CheckStorageSize(true))
        return AssetBundleDownloadUIResult::StorageError;
    return AssetBundleDownloadUIResult::BeganDownload;
}

AssetBundleDownloadUIResult AssetBundleDLFSM::CheckStartInGameDownload(AssetBundleDownloadTiming timing,
                                                                       const Parameters* parameters,
                                                                       std::function<void()> onFinish,
                                                                       bool ignoreStorageOver) {
    if (_reserveDownloadTiming != AssetBundleDownloadTiming::Never) {
        // A job is reserved or running: this request waits for it instead of replacing it.
        auto result = SimulateCheckStartInGameDownload(timing, parameters, ignoreStorageOver);
        // A request that turns out Unnecessary is queued all the same and reported as
        // BeganDownload. Its turn comes in ExecIdle, where the check is made again and onFinish
        // called, as the job ahead may change the answer.
        if (result == AssetBundleDownloadUIResult::StorageError) return result;
        engine::Log::Warning("download: a request for " + TimingName(timing) + " waits for the running job");
        // The parameters are copied because the caller's vector may be gone by the time the
        // request is taken up.
        _queued.push_back(
            {timing, parameters ? std::optional<Parameters>(*parameters) : std::nullopt, std::move(onFinish)});
        return AssetBundleDownloadUIResult::BeganDownload;
    }
    auto target = DownloadDiff::CreateDownloadableDiff(timing, parameters, _localCatalog, nullptr, _downloadRestartData,
                                                       _downloadedAssetSet, _downloadTerms);
    if (!target.HasTargetFile()) {
        // The callback runs before this returns, so callers must be ready for it during the call.
        // On StorageError it is neither run nor kept, and the result is the only signal.
        if (onFinish) onFinish();
        return AssetBundleDownloadUIResult::Unnecessary;
    }
    if (!ignoreStorageOver && target.HasDownloadFile() && !Morvane::NativeUtility::CheckStorageSize(true))
        return AssetBundleDownloadUIResult::StorageError;
    // Just a reservation: ExecIdle sees it and leaves for the size dialog on its next run.
    _reserveDownloadTiming = timing;
    _operationTarget = std::move(target);
    _onFinishDownload = std::move(onFinish);
    return AssetBundleDownloadUIResult::BeganDownload;
}

// Makes sure a scene's bundle and its dependencies are on the device, then calls ready. It calls
// ready at once when nothing is missing; otherwise it reserves a job whose cleanup calls it, also
// when the packages could not be had.
void AssetBundleDLFSM::CheckScenePackages(const std::string& bundle, bool failed, std::function<void()> ready) {
    if (_reserveDownloadTiming != AssetBundleDownloadTiming::Never) {
        // The whole check is repeated when its turn comes, because the running job may have
        // fetched some of these packages. The names are captured by value, since the arguments do
        // not live that long.
        _queued.push_back({AssetBundleDownloadTiming::ScenePackage, std::nullopt, nullptr, -1,
                           [this, bundle, failed, ready] { CheckScenePackages(bundle, failed, ready); }});
        return;
    }
    using AssetBundles::AssetBundleManager;
    std::vector<std::string> fetch;
    bool unobtainable = false;
    for (const std::string& package : AssetBundleManager::PackageWithDependencies(bundle)) {
        const bool broken = AssetBundleManager::HasFailed(package);
        if (const auto* record = _localCatalog.GetRecord(package)) {
            // A package in the catalog is fetched again if it failed to load or if the check
            // against its recorded size finds no matching file. One outside the catalog has no
            // record to fetch by, so a failure there is final.
            if (broken || !DownloadAssetBundleUtils::HasAssetBundleFile(package, record->_size)) fetch.push_back(package);
        } else if (broken) {
            unobtainable = true;
        }
    }
    // A load that failed with nothing to fetch cannot be mended from here either.
    if (failed && fetch.empty()) unobtainable = true;
    if (fetch.empty() && !unobtainable) {
        if (ready) ready();
        return;
    }
    _reserveDownloadTiming = AssetBundleDownloadTiming::ScenePackage;
    _operationTarget = DownloadDiff::CreatePackageDiff(bundle, fetch, _localCatalog, _downloadTerms);
    engine::Log::Warning("download: " + bundle + " needs " + std::to_string(_operationTarget->TargetFiles().size()) +
                         " package(s) fetched" + (unobtainable ? "; a package of it cannot be had" : ""));
    // A non-empty _jobError turns the job into an error dialog, and nothing is fetched even if
    // some packages could be. It must be set on every reservation made here, as empty means a
    // normal download.
    _jobError = unobtainable ? ErrorCode::AssetBundle_ApplicationError(kUnobtainable) : "";
    _onFinishDownload = std::move(ready);
}

// ---- Screen ----------------------------------------------------------------------------------

void AssetBundleDLFSM::InstantiateUI() {
    // Called by two states: a boot job creates the screen for the catalog download and finds it
    // here again at the size dialog, while other jobs create it there.
    if (_uiController || !_uiPrefab || !Controller()) return;
    engine::GameObject* screen = engine::Instantiate(_uiPrefab, Controller()->gameObject());
    if (screen == nullptr) return;
    auto* canvas = screen->GetComponent<engine::Canvas>();
    if (_overrideSortOrder >= 0) {
        if (canvas) canvas->sortingOrder(_overrideSortOrder);
        // The override serves one screen only; the next one has the template's order again unless
        // a new boot request sets it.
        _overrideSortOrder = -1;
    }
    // A download asked for while the scene curtain covers the screen answers above it.
    if (engine::Canvas* curtain = Morvane::CurtainBehaviour::FindCurtainCanvas();
        canvas && curtain && curtain->sortingOrder() >= canvas->sortingOrder())
        canvas->sortingOrder(curtain->sortingOrder() + 1);
    _uiController = engine::Ref<AssetBundleDLUIController>(screen->GetComponent<AssetBundleDLUIController>());
}

// Clearing the reference lets InstantiateUI create a fresh screen for the next job.
void AssetBundleDLFSM::DestroyUI() {
    if (auto* ui = _uiController.get()) engine::Object::Destroy(ui->gameObject());
    _uiController = {};
}

void AssetBundleDLFSM::AddCollection(std::shared_ptr<engine::ShaderVariantCollection> collection) {
    if (!collection) return;
    collection->WarmUp();
    // Kept in the list so that the warmed-up collection stays referenced after the loader drops
    // it.
    _preloadShaderVariantCollectionList.push_back(std::move(collection));
}

// ---- States ----------------------------------------------------------------------------------

void AssetBundleDLFSM::InitLoading() {
    // Cleared before the loader starts, since its callback may set it. Without the template the
    // machine still goes on to Idle, and later steps cope with having no screen.
    _loadingDone = false;
    Morvane::MultiLoader loader;
    loader.Load<engine::TemplateAsset>("ui_assetbundledl", "UIAssetBundleDL",
                                       [this](std::shared_ptr<engine::TemplateAsset> t) { _uiPrefab = std::move(t); });
    loader.OnLoaded([this] { _loadingDone = true; });
    loader.Start();
}

void AssetBundleDLFSM::ExecLoading() {
    DevText("Loading");
    if (_loadingDone) NextStateInt(static_cast<int>(State::Idle));
}

void AssetBundleDLFSM::ExecIdle() {
    DevText("Idle");
    // One request is taken per run. If it finds nothing to do, the reservation stays Never and the
    // next run takes the following one, so requests are served in order of arrival.
    if (_reserveDownloadTiming == AssetBundleDownloadTiming::Never && !_queued.empty()) {
        // Moved out and erased before it starts, because starting it can run a callback that
        // queues further requests and changes the vector.
        QueuedRequest next = std::move(_queued.front());
        _queued.erase(_queued.begin());
        if (next.start) {
            next.start();
        } else if (next.timing == AssetBundleDownloadTiming::Boot) {
            StartBootDownload(next.overrideSortOrder, std::move(next.onFinish));
        } else {
            // Storage was checked when the request was made.
            CheckStartInGameDownload(next.timing, next.parameters ? &*next.parameters : nullptr,
                                     std::move(next.onFinish), true);
        }
    }
    // Read again after the queue was served, so a request just taken up leaves Idle in the same
    // run. Only boot goes through the catalog download.
    if (_reserveDownloadTiming == AssetBundleDownloadTiming::Boot)
        NextStateInt(static_cast<int>(State::CatalogDownload));
    else if (_reserveDownloadTiming != AssetBundleDownloadTiming::Never)
        NextStateInt(static_cast<int>(State::DownloadSizeInform));
}

void AssetBundleDLFSM::InitCatalogDownload() {
    InstantiateUI();
    // Must be false before the routine starts, or ExecCatalogDownload would act on the end of an
    // earlier routine.
    _routineDone = false;
    if (Controller()) Controller()->StartRoutine(CatalogDownloadStateCoroutine([this] { _routineDone = true; }));
}

void AssetBundleDLFSM::ExecCatalogDownload() {
    DevText("CatalogDownload");
    if (_routineDone) NextStateInt(static_cast<int>(State::DownloadSizeInform));
}

void AssetBundleDLFSM::InitDownloadSizeInform() {
    InstantiateUI();
    _sizeDialogClosed = false;
    if (!_jobError.empty()) {
        // Nothing to fetch can mend it: the dialog, then the caller tries again.
        _routineDone = false;
        // The routine gets the machine and the code as parameters because those are copied into
        // the coroutine. Captures would live in the lambda object, which is gone at the end of
        // this statement, long before the dialog is closed.
        if (Controller())
            Controller()->StartRoutine([](AssetBundleDLFSM* self, std::string code) -> engine::Routine {
                {
                    auto dialog = OpenErrorDialogCoroutine(self->_uiController, std::move(code));
                    co_await dialog;
                }
                // The update is skipped. Cleanup then runs the caller's callback, which lets a
                // scene load try once more.
                self->NextStateInt(static_cast<int>(State::Cleanup));
            }(this, _jobError));
        return;
    }
    // No size to confirm, but the update still runs, as the target may hold files that need no
    // download.
    if (!_operationTarget || !_operationTarget->HasDownloadFile()) {
        NextStateInt(static_cast<int>(State::AssetBundleUpdate));
        return;
    }
    const std::string message = DownloadText::Get("AssetBundle_Check_Confirm",
                                                  {DownloadText::Number(_operationTarget->CalcTotalDownloadSizeMB())});
    if (auto* ui = UI()) {
        ui->OpenDownloadSizeInformDialog(message, DownloadText::Get("AssetBundle_WiFi_Alert"), DownloadText::Get("OK"),
                                         [this] { _sizeDialogClosed = true; });
    } else {
        engine::Log::Error("download: no download screen for the size dialog; going on");
        // Counts as confirmed: with no screen nobody could press OK, and the job would hold up
        // everything queued behind it.
        _sizeDialogClosed = true;
    }
}

void AssetBundleDLFSM::ExecDownloadSizeInform() {
    DevText("DownloadSizeInform");
    // In the error case the routine started above decides the next state, so this must not move on
    // to the update.
    if (_sizeDialogClosed && _jobError.empty()) NextStateInt(static_cast<int>(State::AssetBundleUpdate));
}

void AssetBundleDLFSM::InitAssetBundleUpdate() {
    _routineDone = false;
    if (Controller()) Controller()->StartRoutine(AssetDownloadCoroutine([this] { _routineDone = true; }));
}

void AssetBundleDLFSM::ExecAssetBundleUpdate() {
    DevText("AssetBundleUpdate");
    if (!_routineDone) return;
    // Only boot sets up shaders and texts; other jobs go directly to cleanup.
    NextStateInt(static_cast<int>(_reserveDownloadTiming == AssetBundleDownloadTiming::Boot ? State::SetupAssets
                                                                                            : State::Cleanup));
}

void AssetBundleDLFSM::FinAssetBundleUpdate() {
    // Hands over the local catalog, the one in-game and scene package checks also use, not the
    // freshly fetched _latestCatalog.
    Morvane::AssetBundleLoader::RegisterDownloadAssetCatalog(_localCatalog);
}

// Loads the shader variants and the text table after the boot update. A missing or unreadable
// table is no obstacle: TextData is left as it was and the state still completes.
void AssetBundleDLFSM::InitSetupAssets() {
    _setupDone = false;
    Morvane::MultiLoader loader;
    loader.Load<engine::ShaderVariantCollection>(
        "preload_shaders", "sv_preload",
        [this](std::shared_ptr<engine::ShaderVariantCollection> c) { AddCollection(c); });
    loader.Load<engine::TableAsset>("text_param", "TextParam", [](std::shared_ptr<engine::TableAsset> table) {
        if (!table) return;
        Morvane::TextParamSO texts;
        // A parse error is caught and logged here so that it does not escape into the loader's
        // callback.
        try {
            texts.ReadJson(table->data());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("download: the downloaded text table cannot be read: ") + e.what());
            return;
        }
        // Reached only with a fully read table, so a broken one cannot replace texts already in
        // use.
        Morvane::TextData::Init(AssetBundleDLController::Language(), texts);
    });
    loader.OnLoaded([this] { _setupDone = true; });
    loader.Start();
}

void AssetBundleDLFSM::ExecSetupAssets() {
    DevText("SetupAssets");
    if (_setupDone) NextStateInt(static_cast<int>(State::Cleanup));
}

void AssetBundleDLFSM::InitCleanup() {
    // Taken before the call: a request made from inside the callback stays reserved.
    std::function<void()> onFinish = std::move(_onFinishDownload);
    _onFinishDownload = nullptr;
    // The job's state is cleared before the callback runs. A request made inside it then finds the
    // machine free and is reserved directly, and ExecIdle starts it. Clearing afterwards would
    // wipe out that new reservation.
    _reserveDownloadTiming = AssetBundleDownloadTiming::Never;
    _operationTarget.reset();
    _jobError.clear();
    if (onFinish) onFinish();
    // The screen goes last, so it still covers the view while the callback runs. A job reserved by
    // the callback creates its own screen in a later state.
    DestroyUI();
    NextStateInt(static_cast<int>(State::Idle));
}

void AssetBundleDLFSM::ExecCleanup() { DevText("Cleanup"); }

// ---- Boot pass -------------------------------------------------------------------------------

engine::Routine AssetBundleDLFSM::OpenErrorDialogCoroutine(engine::Ref<AssetBundleDLUIController> screen,
                                                           std::string code) {
    auto* ui = screen.get();
    if (ui == nullptr) {
        // Nobody can close a dialog that cannot be shown: wait a moment, then retry.
        engine::Log::Error("download: error " + code + " with no download screen to show it");
        {
            // The callers loop until they succeed, so without this pause a lasting failure would
            // be retried with no delay between attempts.
            auto awaited1 = engine::WaitRealSeconds(1.0);
            co_await awaited1;
        }
        co_return;
    }
    // A write failure lies with the device's storage, not the connection: it says so.
    const bool storage = code == ErrorCode::AssetBundle_ApplicationError(kWriteFailed);
    // Shared because the screen holds the callback and may keep it after this routine has ended.
    auto closed = std::make_shared<bool>(false);
    ui->OpenMessageDialog(DownloadText::Get(storage ? "AssetBundle_StorageError" : "AssetBundle_Error", {code}),
                          DownloadText::Get("OK"), [closed] { *closed = true; });
    {
        auto awaited2 = engine::WaitUntil([closed] { return *closed; });
        co_await awaited2;
    }
}

// Tries the link for the store app first; if starting it throws, the store's web page is opened
// instead. Both links end in the app's package name and can be changed in the settings.
void AssetBundleDLFSM::OpenStorePage() const {
    const std::string id = engine::PermissionService::PackageName();
    try {
        engine::PermissionService::StartActivity(
            {"android.intent.action.VIEW", engine::Settings::GetString("store.app_link", "market://details?id=") + id,
             ""});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("StorePage OpenURL Exception:") + e.what());
        engine::PermissionService::StartActivity(
            {"android.intent.action.VIEW",
             engine::Settings::GetString("store.web_link", "https://play.google.com/store/apps/details?id=") + id, ""});
    }
}

// Keeps the player at the update dialog: each OK opens the store page, and the dialog comes back
// for when they return. There is no way out of the loop, so nothing after an await of it runs.
engine::Routine AssetBundleDLFSM::OpenUpdateRequiredDialogCoroutine(engine::Ref<AssetBundleDLUIController> screen) {
    for (;;) {
        auto* ui = screen.get();
        if (ui == nullptr) {
            engine::Log::Error("download: the app must be updated, and there is no download screen to say so");
            {
                auto awaited3 = engine::WaitRealSeconds(1.0);
                co_await awaited3;
            }
            continue;
        }
        auto closed = std::make_shared<bool>(false);
        ui->OpenMessageDialog(DownloadText::Get("UpdateRequired"), DownloadText::Get("OK"),
                              [closed] { *closed = true; });
        {
            auto awaited4 = engine::WaitUntil([closed] { return *closed; });
            co_await awaited4;
        }
        if (auto* controller = AssetBundleDLController::Instance()) controller->Machine()->OpenStorePage();
        // Gives up a frame before the dialog is opened again.
        co_await engine::NextFrame();
    }
}

// Fetches a text file and repeats until it succeeds, with an error dialog between attempts.
// onDownload therefore runs exactly once, with a complete body, and callers need no failure path.
engine::Routine AssetBundleDLFSM::DownloadConfigFileCoroutine(std::string url,
                                                              std::function<void(std::string)> onDownload) {
    for (;;) {
        auto request = engine::WebRequest::Get(url);
        request->Send();
        while (!request->isDone()) co_await engine::NextFrame();
        if (request->result() == engine::WebRequest::Result::Success) {
            std::string body = request->TakeBody();
            if (onDownload) onDownload(std::move(body));
            co_return;
        }
        // The details are gathered before the request is released below, so the request is not
        // held open while the dialog waits for the player.
        ErrorCode::RequestFailure failure{url, request->result() == engine::WebRequest::Result::ProtocolError,
                                          request->responseCode(), request->error()};
        request.reset();
        {
            auto awaited5 = OpenErrorDialogCoroutine(_uiController, ErrorCode::AssetBundle_NetworkHttpError(failure));
            co_await awaited5;
        }
    }
}

engine::Routine AssetBundleDLFSM::DownloadRemoteParametersCoroutine(std::string url,
                                                                    std::function<void(std::string)> onDownload) {
    {
        auto awaited6 = DownloadConfigFileCoroutine(std::move(url), std::move(onDownload));
        co_await awaited6;
    }
}

// Adds a check of the content to the fetch: a file that arrives but is refused by accept leads to
// an error dialog and a new fetch. Ending means accept has returned true, which later steps rely
// on.
engine::Routine AssetBundleDLFSM::DownloadReadableCoroutine(std::string url, std::function<bool(std::string&)> accept) {
    for (;;) {
        std::string text;
        {
            // Capturing text by reference is fine, as it lives in this coroutine's frame until the
            // awaited fetch is over.
            auto fetch = DownloadConfigFileCoroutine(url, [&text](std::string body) { text = std::move(body); });
            co_await fetch;
        }
        if (accept(text)) co_return;
        {
            auto dialog =
                OpenErrorDialogCoroutine(_uiController, ErrorCode::AssetBundle_ApplicationError(kMalformedConfig));
            co_await dialog;
        }
    }
}

engine::Routine AssetBundleDLFSM::DownloadCatalogCoroutine() {
    return DownloadReadableCoroutine(
        DownloadAssetBundleUtils::GenerateAssetCatalogUrl(_assetTargetRomVersion.value_or("")),
        [this](std::string& text) {
            // Parsed before the raw text is moved away. On a refusal neither member changes, so
            // the catalog and its JSON always belong together.
            auto catalog = Catalog::CreateFromJson(text);
            if (!catalog) return false;
            _latestCatalog = std::move(catalog);
            _latestCatalogJson = std::move(text);
            return true;
        });
}

engine::Routine AssetBundleDLFSM::DownloadTermsCoroutine() {
    return DownloadReadableCoroutine(
        DownloadAssetBundleUtils::GenerateAssetDownloadTermsUrl(_assetTargetRomVersion.value_or("")),
        [this](std::string& text) {
            auto terms = AssetBundleDownloadTerms::FromJson(text);
            // The terms are replaced only by a set that could be read; otherwise the old ones stay
            // and the fetch is repeated.
            if (terms) _downloadTerms = DownloadTermsData::Create(terms->_terms);
            return terms.has_value();
        });
}

// The boot sequence, in an order that matters: remote parameters, version check, catalogs, terms,
// the records of earlier downloads, then the difference between them and the storage check. Files
// from the server are retried until they can be read, while unreadable local ones are replaced by
// empty data, which costs at most a new download.
engine::Routine AssetBundleDLFSM::CatalogDownloadStateCoroutine(std::function<void()> onComplete) {
    {
        auto awaited11 = DownloadRemoteParametersCoroutine(DownloadAssetBundleUtils::GenerateRemoteParametersUrl(),
                                                           [](std::string bytes) {
                                                               Morvane::RemoteParametersUtility::Setup(bytes);
                                                               Morvane::CloudStorageUtils::Setup();
                                                           });
        co_await awaited11;
    }
    // Has to follow the remote parameters, since the required version is one of them, and comes
    // before the catalog so that an outdated app fetches nothing more.
    if (IsRequireApplicationUpdate()) {
        auto awaited12 = OpenUpdateRequiredDialogCoroutine(_uiController);
        co_await awaited12;
    }  // never ends

    {
        auto awaited13 = DownloadCatalogCoroutine();
        co_await awaited13;
    }

    std::optional<std::string> text;
    {
        auto awaited14 = DownloadAssetBundleUtils::ReadLocalTextFile(DownloadAssetBundleUtils::GetAssetCatalogPath(),
                                                                     [&text](auto t) { text = std::move(t); });
        co_await awaited14;
    }
    std::optional<Catalog> local = text ? Catalog::CreateFromJson(*text) : std::nullopt;
    // A first start has no local catalog; an empty one makes the comparison work without a special
    // case.
    _localCatalog = local ? std::move(*local) : Catalog::Empty();

    {
        auto awaited15 = DownloadTermsCoroutine();
        co_await awaited15;
    }

    {
        auto awaited16 = DownloadAssetBundleUtils::ReadLocalTextFile(
            DownloadAssetBundleUtils::GetDownloadedAssetListPath(), [&text](auto t) { text = std::move(t); });
        co_await awaited16;
    }
    std::optional<DownloadedAssetSet> downloaded = text ? DownloadedAssetSet::CreateFromJson(*text) : std::nullopt;
    _downloadedAssetSet = downloaded ? std::move(*downloaded) : DownloadedAssetSet::Empty();
    // Sizes of the packages as the device fetched them; a package updated since differs anyway.
    _downloadedAssetSet.ForgetMissingAssets(_localCatalog);

    {
        auto awaited17 = DownloadAssetBundleUtils::ReadLocalTextFile(DownloadAssetBundleUtils::GetRestartDataPath(),
                                                                     [&text](auto t) { text = std::move(t); });
        co_await awaited17;
    }
    // Reset first, so that restart data from an earlier boot pass does not survive when the file
    // is missing or unreadable.
    _downloadRestartData = DownloadRestartData::Empty();
    if (text) {
        if (auto restart = DownloadRestartData::CreateFromJson(*text))
            _downloadRestartData = std::move(*restart);
        else
            engine::Log::Warning("ダウンロード中情報が破損しています...ファイルを無視します");
    }

    // Unlike in-game requests, this compares the local catalog with the latest one. _latestCatalog
    // is certain to be set, because DownloadCatalogCoroutine does not end before a catalog was
    // accepted.
    _operationTarget =
        DownloadDiff::CreateDownloadableDiff(_reserveDownloadTiming, nullptr, _localCatalog, &*_latestCatalog,
                                             _downloadRestartData, _downloadedAssetSet, _downloadTerms);
    // With nothing to download, full storage is no reason to stop the player from starting.
    if (_operationTarget->HasDownloadFile()) {
        auto awaited18 = BootStorageCoroutine();
        co_await awaited18;
    }
    if (onComplete) onComplete();
}

// Shows the message that came with the event; a payload that is not a std::string gives an empty
// one. OK sends UI_OnOutDialog, which is what the loop in BootStorageCoroutine waits for.
void AssetBundleDLFSM::DispBootDLStorageOverDialog(const std::any& text) {
    auto* ui = UI();
    if (ui == nullptr) return;
    std::string message;
    if (const auto* s = std::any_cast<std::string>(&text)) message = *s;
    ui->OpenMessageDialog(message, DownloadText::Get("OK"),
                          [] { EventNotifier::Notify(EventNotifier::Type::UI_OnOutDialog); });
}

// Holds the boot pass until there is enough storage. The player gets the message, frees space,
// closes the dialog, and the check is made again.
engine::Routine AssetBundleDLFSM::BootStorageCoroutine() {
    auto listener = EventNotifier::WeakDelegate::Bind(
        std::weak_ptr<int>(_listenerToken), [this](const std::any& text) { DispBootDLStorageOverDialog(text); });
    // Added before the first check, because the failing check raises its message during the call
    // and would otherwise find no one to show it.
    EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog, listener);
    while (!Morvane::NativeUtility::CheckStorageSize(true)) {  // the failed check has raised the message the listener shows
        auto closed = std::make_shared<bool>(false);
        // A one-time listener with a new flag for each round, so that an earlier close cannot
        // count for the current dialog.
        EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog,
                                      [closed](const std::any&) { *closed = true; });
        {
            auto awaited19 = engine::WaitUntil([closed] { return *closed; });
            co_await awaited19;
        }
        {
            auto awaited20 = engine::WaitSeconds(0.1);
            co_await awaited20;
        }
    }
    // Removed once the check passes, so that later pop-up events no longer open a dialog on this
    // screen.
    EventNotifier::RemoveListener(EventNotifier::Type::UI_DispPopUpDialog, listener);
}

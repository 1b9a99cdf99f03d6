// The transfer of one download job (the AssetBundleUpdate state): five workers fetch, check and
// write the job's files while the runner keeps the progress bar, the restart file and the error
// dialogs; the final phase records the result.
#include <algorithm>

#include "content/AssetBundleManager.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLFSM.h"
#include "download/AssetBundleDLUIController.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadText.h"
#include "content/text/TextData.h"
#include "core/ErrorCode.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

using Morvane::DownloadAssetBundleUtils;
using Morvane::ErrorCode;

namespace {

constexpr int kWorkerCount = 5;
constexpr double kRestartSaveSeconds = 5.0;

}  // namespace

// One worker: the file in flight and whether it waits for its error dialog.
class AssetBundleDLFSM::DownloadInstance {
public:
    std::uint64_t DownloadedSizeByte() const { return _current_downloaded_size; }
    void InformCloseErrorDialog() { _wait_error_dialog = false; }

    // Bytes of the file in flight. It is zero between files, so adding it to finishedBytes never
    // counts a file twice.
    std::uint64_t _current_downloaded_size = 0;
    // Set by the worker when an attempt fails and cleared by the runner after the dialog closes;
    // the worker yields frame by frame in between.
    bool _wait_error_dialog = false;
};

namespace {

using Diff = Morvane::DownloadAssetBundleCatalog::DiffRecord;
using Op = Morvane::DownloadAssetBundleCatalog::DiffOperation;
using Instance = AssetBundleDLFSM::DownloadInstance;

// The state shared by the runner and its workers (all on the main thread).
struct TransferRun {
    std::vector<Diff> files;
    // finished <= supplied <= files.size() holds throughout. The gap is at most the number of
    // workers, since each holds one file at a time.
    size_t supplied = 0, finished = 0;
    std::uint64_t finishedBytes = 0;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Instance>>>> waitingErrors;  // in arrival order
    DownloadRestartData* restart = nullptr;

    // Called once per file, after its last successful step. A deletion counts towards finished,
    // which ends the run, but adds no bytes and no restart entry because nothing was fetched.
    void Finish(const Diff& d) {
        ++finished;
        if (d._operation == Op::Delete) return;
        finishedBytes += d._record._size;
        restart->RegisterAsset(d);
    }
    // Groups workers by code so that one dialog answers all of them: three workers failing with
    // the same code make one entry holding three workers, while a different code gets its own
    // entry and dialog.
    void Error(const std::string& code, std::shared_ptr<Instance> worker) {
        for (auto& [c, list] : waitingErrors) {
            if (c == code) {
                list.push_back(std::move(worker));
                return;
            }
        }
        waitingErrors.push_back({code, {std::move(worker)}});
    }
};

// Fetch, check and write one file; `error` is set to the code of a failure. The transfer thread
// writes the body beside the target and digests it as it arrives; it goes in place once checked.
engine::Routine DownloadAndWriteCoroutine(Diff diff, std::shared_ptr<Instance> worker,
                                          std::optional<std::string>& error) {
    // Refers into the by-value parameter, which lives in the coroutine frame and so stays valid
    // across the frames awaited below.
    const auto& record = diff._record;
    const auto target = DownloadAssetBundleUtils::PrepareAssetBundlePath(record._path);
    if (!target) {
        error = ErrorCode::AssetBundle_ApplicationError(AssetBundleDLFSM::kWriteFailed);
        co_return;
    }
    const std::string url = DownloadAssetBundleUtils::GenerateAssetBundleUrl(record._version, record._path);
    auto request = engine::WebRequest::Get(url);
    request->SetMaxBodyBytes(record._size);  // a longer body is a size mismatch; never written whole
    request->SetBodyFile(*target);
    request->Send();
    // Polled once a frame so the runner can add the partial count to the progress bar.
    while (!request->isDone()) {
        worker->_current_downloaded_size = request->downloadedBytes();
        co_await engine::NextFrame();
    }
    // Asked before the general result, as is the write failure below, so that an overlong body is
    // reported as a size mismatch rather than as a network error.
    if (request->bodyTooLarge()) {
        error = ErrorCode::AssetBundle_ApplicationError(1);
        co_return;
    }
    if (request->bodyWriteFailed()) {
        DownloadAssetBundleUtils::ReportWriteFailure(request->error());
        error = ErrorCode::AssetBundle_ApplicationError(AssetBundleDLFSM::kWriteFailed);
        co_return;
    }
    if (request->result() != engine::WebRequest::Result::Success) {
        error = ErrorCode::AssetBundle_NetworkHttpError({url,
                                                         request->result() == engine::WebRequest::Result::ProtocolError,
                                                         request->responseCode(), request->error()});
        co_return;
    }
    // Read once more because the last bytes may have arrived after the final poll in the loop.
    worker->_current_downloaded_size = request->downloadedBytes();
    // Overlong bodies have already left above, so this catches a body that ended short.
    if (request->downloadedBytes() != record._size) {
        error = ErrorCode::AssetBundle_ApplicationError(1);
        co_return;
    }
    if (!DownloadAssetBundleUtils::CompareAssetBundleHash(request->bodyMd5(), record._hash)) {
        error = ErrorCode::AssetBundle_ApplicationError(2);
        co_return;
    }
    std::string why;
    // The last step on purpose: every earlier return leaves before the new body is put in place.
    if (!request->KeepBodyFile(&why)) {
        DownloadAssetBundleUtils::ReportWriteFailure(why);
        error = ErrorCode::AssetBundle_ApplicationError(AssetBundleDLFSM::kWriteFailed);
    }
}

// Takes files from the shared list until none are left. A file that fails stays with its worker,
// which retries it without limit, so an error never drops a file from the job.
engine::Routine AssetDownloadSubCoroutine(std::shared_ptr<TransferRun> run, std::shared_ptr<Instance> worker) {
    while (run->supplied < run->files.size()) {
        // Needs no lock: all workers share the main thread and nothing is awaited between the
        // bounds check and the increment, so no two workers get the same file.
        const Diff diff = run->files[run->supplied++];
        worker->_current_downloaded_size = 0;
        if (diff._operation == Op::Delete) {
            DownloadAssetBundleUtils::DeleteAssetBundleCache(diff._record._path);
            run->Finish(diff);
            continue;
        }
        for (;;) {
            // Declared inside the loop so that each attempt starts without the previous attempt's
            // error.
            std::optional<std::string> error;
            {
                auto awaited2 = DownloadAndWriteCoroutine(diff, worker, error);
                co_await awaited2;
            }
            if (!error) {
                // A new copy of the file: an open of the old one that failed says nothing of it.
                AssetBundles::AssetBundleManager::ForgetFailure(diff._record._path);
                break;
            }
            // The flag and the entry in waitingErrors must both be in place before the next yield,
            // because the runner releases only the workers it finds listed there.
            worker->_wait_error_dialog = true;
            run->Error(*error, worker);
            while (worker->_wait_error_dialog) co_await engine::NextFrame();
        }
        // Cleared in the same step that adds the full size to finishedBytes. With no await in
        // between, the runner never sees the file counted twice or missing.
        worker->_current_downloaded_size = 0;
        run->Finish(diff);
    }
}

}  // namespace

// Returns only once the file is written, showing the error dialog between attempts. Callers rely
// on this and treat the return as success.
engine::Routine AssetBundleDLFSM::WriteListCoroutine(std::string path, std::string text, bool cloudBackup) {
    for (;;) {
        bool written = false;
        {
            auto awaited3 = DownloadAssetBundleUtils::WriteLocalFile(path, text, text.size(), cloudBackup,
                                                                     [&written](bool ok) { written = ok; });
            co_await awaited3;
        }
        if (written) co_return;
        {
            auto awaited4 =
                OpenErrorDialogCoroutine(_uiController, ErrorCode::AssetBundle_ApplicationError(kWriteFailed));
            co_await awaited4;
        }
    }
}

engine::Routine AssetBundleDLFSM::AssetDownloadCoroutine(std::function<void()> onComplete) {
    // The job's own copy: the final phase registers exactly what this run fetched.
    const DownloadTargetData job = _operationTarget.value_or(DownloadTargetData{});
    const std::string downloadText = DownloadText::Get("AssetBundle_Update");
    const std::string progressFormat = Morvane::TextData::GetText("AssetBundle_Progress");
    const bool progressShown = job.HasDownloadFile();
    if (progressShown && UI()) {
        UI()->OpenProgressUI();
        UI()->UpdateProgressUI(0.0f, "");
    }
    const std::uint64_t totalBytes = job.CalcTotalDownloadSizeByte();
    const float totalMB = job.CalcTotalDownloadSizeMB();

    auto run = std::make_shared<TransferRun>();
    run->files = job.TargetFiles();
    run->restart = &_downloadRestartData;
    double lastSave = engine::Time::realtimeSinceStartup();
    // Entries already present when the run starts are not news, so they do not trigger a save by
    // themselves.
    int lastSaveCount = _downloadRestartData.AssetCount();
    std::vector<std::shared_ptr<DownloadInstance>> workers;
    for (int i = 0; i < kWorkerCount; ++i) {
        workers.push_back(std::make_shared<DownloadInstance>());
        Controller()->StartRoutine(AssetDownloadSubCoroutine(run, workers.back()));
    }

    // Waits on finished, not supplied: with 12 files, supplied can be 12 while 4 are still in
    // flight and finished is 8.
    while (run->finished < run->files.size()) {
        float received = static_cast<float>(run->finishedBytes);
        for (const auto& w : workers) received += static_cast<float>(w->DownloadedSizeByte());
        // With 40 MB in total, 10 MB finished and workers at 2 and 3 MB, this gives 15 / 40 =
        // 0.375. A total of zero, as with nothing but deletions, would otherwise divide by zero.
        const float ratio = totalBytes == 0 ? 0.0f : std::clamp(received / static_cast<float>(totalBytes), 0.0f, 1.0f);
        if (auto* ui = UI())
            ui->UpdateProgressUI(ratio,
                                 downloadText + "\n" +
                                     DownloadText::Fill(progressFormat, {DownloadText::Number(received / 1024 / 1024),
                                                                         DownloadText::Number(totalMB)}));
        co_await engine::NextFrame();

        const double now = engine::Time::realtimeSinceStartup();
        // Needs both elapsed time and a new entry. After a save at 100.0 with 7 entries, nothing
        // is written at 106.0 if there are still 7; the clock is not moved, so the eighth entry is
        // saved on the next pass.
        if (now - lastSave > kRestartSaveSeconds && _downloadRestartData.AssetCount() > lastSaveCount) {
            lastSave = now;
            // Count and text are taken together before the write is awaited, so files finishing
            // during the write still count as new for the next save.
            lastSaveCount = _downloadRestartData.AssetCount();
            const std::string json = _downloadRestartData.ToJson();
            // Losing a restart save only costs fetching those files again; it is logged by the write.
            {
                auto awaited5 = DownloadAssetBundleUtils::WriteLocalFile(DownloadAssetBundleUtils::GetRestartDataPath(),
                                                                         json, json.size(), false);
                co_await awaited5;
            }
        }

        if (!run->waitingErrors.empty()) {
            // The codes are copied because workers can add entries while a dialog is open, which
            // may reallocate the vector. A code that first appears meanwhile waits for the next
            // pass of the outer loop.
            std::vector<std::string> codes;
            for (const auto& [code, list] : run->waitingErrors) codes.push_back(code);
            for (const auto& code : codes) {
                {
                    auto awaited6 = OpenErrorDialogCoroutine(_uiController, code);
                    co_await awaited6;
                }
                // Looked up again after the dialog, so workers that failed with this code while it
                // was open are released by the same close.
                auto it = std::find_if(run->waitingErrors.begin(), run->waitingErrors.end(),
                                       [&](const auto& entry) { return entry.first == code; });
                if (it == run->waitingErrors.end()) continue;
                for (const auto& w : it->second) w->InformCloseErrorDialog();
                run->waitingErrors.erase(it);
            }
        }
    }

    if (auto* ui = UI())
        ui->UpdateProgressUI(1.0f, downloadText + "\n" +
                                       DownloadText::Fill(progressFormat, {DownloadText::Number(totalMB),
                                                                           DownloadText::Number(totalMB)}));
    // Gives the full bar one frame before the final phase begins.
    co_await engine::NextFrame();
    {
        auto awaited7 = FinalPhaseCoroutine(job, progressShown);
        co_await awaited7;
    }
    if (onComplete) onComplete();
}

// Records the job in a fixed order: catalog, downloaded list, then removal of the restart file.
// The restart file goes only after both writes have succeeded, so an interruption before that
// leaves it on the device.
engine::Routine AssetBundleDLFSM::FinalPhaseCoroutine(DownloadTargetData job, bool progressShown) {
    const double began = engine::Time::realtimeSinceStartup();
    _downloadedAssetSet.RegisterDownloaded(job);
    if (_latestCatalog) {
        auto awaited8 = WriteListCoroutine(DownloadAssetBundleUtils::GetAssetCatalogPath(), _latestCatalogJson, false);
        co_await awaited8;
    }
    {
        auto awaited9 = WriteListCoroutine(DownloadAssetBundleUtils::GetDownloadedAssetListPath(),
                                           _downloadedAssetSet.ToJson(), true);
        co_await awaited9;
    }
    DownloadAssetBundleUtils::DeleteLocalFile(DownloadAssetBundleUtils::GetRestartDataPath());
    _downloadRestartData = DownloadRestartData::Empty();
    if (_latestCatalog) {
        _localCatalog = std::move(*_latestCatalog);
        // Moving out of an optional leaves it engaged, so without the reset the next job would
        // take the emptied catalog for a new one.
        _latestCatalog.reset();
        _latestCatalogJson.clear();
    }
    const float minimum = UI() ? UI()->Config().downloadMinimumShowSec : 0.0f;
    // Time spent on the writes counts towards the minimum: with a minimum of 1.5 s and 0.4 s used,
    // 1.1 s remain; after 2 s the rest is negative and nothing is awaited.
    const double rest = minimum - (engine::Time::realtimeSinceStartup() - began);
    if (progressShown && rest > 0) {
        auto awaited10 = engine::WaitRealSeconds(rest);
        co_await awaited10;
    }
}

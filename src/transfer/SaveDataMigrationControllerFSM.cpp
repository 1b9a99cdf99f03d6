/*
 * Runs the transfer as a chain of states: a window's callback or a finished routine calls
 * OnNextState, and the handler of the new state opens the next window or starts the next routine.
 * The steps that talk to the service are coroutines run on the controller, which loop until they
 * succeed, the player gives up or the flow moves to another state. The work files carry data
 * between states as well as across restarts, so each must be written before the state that reads
 * it is entered. Only the chunk count and the download record read by the inquiry pass from state
 * to state in memory.
 */
#include "transfer/SaveDataMigrationControllerFSM.h"

#include "content/text/TextData.h"
#include "engine/Encoding.h"
#include "save/UserData.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationController.h"
#include "transfer/SaveDataMigrationConverter.h"

namespace Morvane {
namespace {

using namespace SaveDataMigration;
using MigrationError = SaveDataMigration::ErrorCode;
using FSMClass = SaveDataMigrationControllerFSM;

// A failed upload's number in the question whether to try again (the shared error text would
// announce a retry of its own).
std::string UploadRetryText(const ResponseBase& failure) {
    using Messages = ::Morvane::ErrorCode;
    // The shared message may be absent or carry no number; the application error text then fills
    // the question, so the player has something to quote either way.
    auto message = Messages::Migration_Message(Messages::MigrationCall::Upload, failure);
    const std::string number =
        message && !message->code.empty() ? message->code : Messages::Migration_UploadApplicationError(failure);
    return TextData::Fill(TextData::GetText("MigrationUpload_Retry"), {number});
}

}  // namespace

FSMClass::SaveDataMigrationControllerFSM() : FSM(this) {}
FSMClass::~SaveDataMigrationControllerFSM() = default;

// One handler for each state, in the order of the enum. A new state needs its enum value, its
// entry in Members, a handler here and a larger array size in both declaration and definition.
std::array<FSMHandler<FSMClass>, 12> FSMClass::FSMHandlers() {
    using F = FSMClass;
    return {FSM_HANDLER(F, ExecIdle),          FSM_HANDLER(F, InitModeSelect),     FSM_HANDLER(F, InitUploadConfirm),
            FSM_HANDLER(F, InitUploadInput),   FSM_HANDLER(F, InitUploading),      FSM_HANDLER(F, InitUploaded),
            FSM_HANDLER(F, InitDownloadConfirm), FSM_HANDLER(F, InitDownloadInput), FSM_HANDLER(F, InitDownloadSizeInform),
            FSM_HANDLER(F, InitDownloading),   FSM_HANDLER(F, InitDownloaded),     FSM_HANDLER(F, InitFinish)};
}

// Must run before any state handler, since the handlers use the window controllers without
// checking them. Both pointers are dereferenced here and must not be null, and param must outlive
// the machine because the window controllers keep references into it.
void FSMClass::Setup(SaveDataMigrationController* parent, UIParam* param, OpenMode openMode, bool maskEnable,
                     std::function<void()> onFinish) {
    _parent = parent;
    _param = param;
    _open_mode = openMode;
    _onFinish = std::move(onFinish);
    _modeSelectWindow = std::make_unique<ModeSelectWindowController>(param->_modeSelectWindow);
    _attentionWindow = std::make_unique<AttentionWindowController>(param->_attentionWindow, *parent);
    _passwordInputWindow = std::make_unique<PasswordInputWindowController>(param->_passwordInputWindow);
    _uploadedWindow = std::make_unique<UploadedWindowController>(param->_uploadedWindow);
    _codeInputWindow = std::make_unique<CodeInputWindowController>(param->_codeInputWindow);
    _downloadSizeInformWindow = std::make_unique<DownloadSizeInformWindowController>(param->_downloadSizeInformWindow);
    _noButtonDialog = std::make_unique<NoButtonDialogController>(param->_noButtonDialog);
    _okButtonDialog = std::make_unique<OkButtonDialogController>(param->_okButtonDialog);
    _ynButtonDialog = std::make_unique<YesNoButtonDialogController>(param->_ynButtonDialog);
    _workingDialog = std::make_unique<WorkingDialogController>(param->_workingDialog);
    // The mask is only ever switched on here; with maskEnable false it stays as the template has
    // it.
    if (maskEnable && param->_maskImage) param->_maskImage->SetActive(true);
}

// Without a parent the routine is dropped and its state does not advance.
void FSMClass::StartRoutine(engine::Routine routine) {
    if (_parent) _parent->StartRoutine(std::move(routine));
}

// Turns the open mode into the first real state. An interrupted download restarts at the size
// inquiry, not at the download, because the chunk count the download needs is not in its work
// file. RestartCompleting enters Downloading, where DownloadRoutine branches on the mode and sends
// only the completion. Null stays idle.
void FSMClass::ExecIdle() {
    switch (_open_mode) {
        case OpenMode::FirstBoot: return OnNextState(State::DownloadConfirm);
        case OpenMode::FromOption: return OnNextState(State::ModeSelect);
        case OpenMode::RestartUploading: return OnNextState(State::Uploading);
        case OpenMode::RestartUploaded: return OnNextState(State::Uploaded);
        case OpenMode::RestartDownloading: return OnNextState(State::DownloadSizeInform);
        case OpenMode::RestartCompleting: return OnNextState(State::Downloading);
        case OpenMode::Null: return;
    }
}

// Giving a save away passes through the notice first, while taking one over goes straight to the
// code input.
void FSMClass::InitModeSelect() {
    _modeSelectWindow->Open(
        [this](ModeSelectWindowController::SelectMode mode) {
            OnNextState(mode == ModeSelectWindowController::SelectMode::Upload ? State::UploadConfirm : State::DownloadInput);
        },
        [this] { OnNextState(State::Finish); });
}

void FSMClass::InitUploadConfirm() {
    _attentionWindow->Open([this] { OnNextState(State::UploadInput); }, [this] { OnNextState(State::ModeSelect); });
}

void FSMClass::InitUploadInput() {
    _passwordInputWindow->Open(
        [this](const std::string& password) {
            // Written before the state changes because UploadRoutine takes the password from this
            // file. With the complete flag false, an app closed during the upload resumes it at
            // the next start; code and expiry stay empty until the service has supplied them.
            MigrationUploadWork::Write(false, password, "", 0);
            OnNextState(State::Uploading);
        },
        [this] { _okButtonDialog->Open(TextData::GetText("MigrationPasswordInput_Invalid")); },
        [this] { OnNextState(State::UploadConfirm); });
}

void FSMClass::InitUploading() { StartRoutine(UploadRoutine()); }

void FSMClass::InitUploaded() {
    // The record is read back from disk, so a fresh upload and a later start show the code window
    // by the same path.
    auto work = MigrationUploadWork::Read();
    if (!work) return OnNextState(State::UploadInput);  // unreadable: the password is chosen again
    _uploadedWindow->Open(work->_migrationCode, work->_password, work->CalcExpirationLocalDate());
    // A code that has expired unused can no longer move the save: the player may leave.
    if (work->IsExpired())
        _ynButtonDialog->Open(TextData::GetText("MigrationUploaded_Expired"), [this](bool leave) {
            if (leave) CancelUpload();
        });
}

void FSMClass::InitDownloadConfirm() {
    _ynButtonDialog->Open(TextData::GetText("MigrationConfirm_Description"),
                          [this](bool yes) { OnNextState(yes ? State::DownloadInput : State::Finish); });
}

void FSMClass::InitDownloadInput() {
    _codeInputWindow->Open(
        [this](const std::string& code, const std::string& password) {
            // The identifier is made once for each confirmed code entry and stored with it.
            // Repeated requests and a resumed download therefore send the same one, while entering
            // the code again makes a new one.
            MigrationDownloadWork::Write(code, password, engine::Encoding::NewUuid());
            OnNextState(State::DownloadSizeInform);
        },
        [this] {
            // Back returns to the step this start mode came from. The restart modes can also
            // arrive here, for example when the download record is unreadable or its code is not
            // found, and they have no earlier step, so they finish.
            switch (_open_mode) {
                case OpenMode::FirstBoot: return OnNextState(State::DownloadConfirm);
                case OpenMode::FromOption: return OnNextState(State::ModeSelect);
                default: return OnNextState(State::Finish);
            }
        });
}

void FSMClass::InitDownloadSizeInform() { StartRoutine(InquiryRoutine()); }

void FSMClass::InitDownloading() { StartRoutine(DownloadRoutine()); }

// Nothing leads out of this state, so the finish callback is not called after a fresh download.
void FSMClass::InitDownloaded() { _noButtonDialog->Open(TextData::GetText("MigrationDownloaded_Description")); }

void FSMClass::CancelUpload() {
    // With the file gone, the next start finds no upload to resume.
    MigrationUploadWork::Delete();
    OnNextState(State::Finish);
}

void FSMClass::InitFinish() {
    // The callback is moved to a local and the member cleared before the call, so entering this
    // state again cannot call it twice. It runs before the object that owns this machine is
    // destroyed.
    auto onFinish = std::move(_onFinish);
    _onFinish = nullptr;
    if (onFinish) onFinish();
    if (_parent) engine::Object::Destroy(_parent->gameObject());
}

// ---- Routines

// What a co_await expression builds must be trivially destructible or a named local: the
// compiler destroys such temporaries twice. Hence the named requests below, and the raw flag
// pointer here (the shared flag outlives the wait).
engine::Routine FSMClass::ShowError(std::string text) {
    // The dialog's callback and this coroutine share the flag. The text is taken by value so that
    // it lives in the coroutine across the wait.
    auto closed = std::make_shared<bool>(false);
    _okButtonDialog->Open(text, [closed] { *closed = true; });
    const bool* flag = closed.get();
    co_await engine::WaitUntil([flag] { return *flag; });
}

// The caller waits in co_await while this runs, so the pointer to its local flag stays valid.
// Category and code must both match: the same number in another category counts as an ordinary
// failure, which the caller repeats.
engine::Routine FSMClass::ShowServiceError(ResultCategory category, std::int64_t code, std::string text, bool* notFound) {
    *notFound = category == ResultCategory::Application && code == MigrationError::ERROR_NOT_FOUND;
    // Deleted before the dialog opens, so closing the app while the error is showing does not
    // resume with a dead code.
    if (*notFound) MigrationDownloadWork::Delete();
    co_await ShowError(std::move(text));
    if (*notFound) OnNextState(State::DownloadInput);
}

engine::Routine FSMClass::AskUploadRetry(std::string text, bool* retry) {
    // The optional keeps "not answered yet" apart from "no"; with a plain bool, a "no" would leave
    // the wait below running for ever.
    auto answer = std::make_shared<std::optional<bool>>();
    _ynButtonDialog->Open(text, [answer](bool yes) { *answer = yes; });
    const std::optional<bool>* given = answer.get();
    co_await engine::WaitUntil([given] { return given->has_value(); });
    *retry = **given;
}

engine::Routine FSMClass::UploadRoutine() {
    const std::string working = TextData::GetText("MigrationUploading_Working");
    _workingDialog->Open(working);
    auto work = MigrationUploadWork::Read();
    if (!work) {
        // No password to resume with: it is chosen again.
        _workingDialog->Close();
        OnNextState(State::UploadInput);
        co_return;
    }
    // Built once; a retry sends the same package. A package that cannot be built (a save file
    // missing) counts as a failed upload, and a retry builds it again.
    std::optional<std::vector<std::uint8_t>> package;
    while (true) {
        if (!package) package = Converter::CreateUploadBinary();
        // A new reply for each attempt, so nothing of an earlier failure is left in it.
        UploadApi::Response reply;
        if (package) {
            // The package is not moved into the request, because a retry needs it again.
            UploadApi::Request request{*package, work->_password};
            co_await UploadApi::Send(std::move(request), [&reply](UploadApi::Response r) { reply = std::move(r); });
        } else {
            reply.error_code = MigrationError::ERROR_CLIENT_ERROR;
        }
        _workingDialog->Close();
        if (IsSuccess(reply)) {
            // Saved before the state changes: InitUploaded reads the code and expiry from this
            // file, and the complete flag makes a later start open the code window instead of
            // uploading again.
            MigrationUploadWork::Write(true, work->_password, reply.backup_code, reply.expire_time);
            OnNextState(State::Uploaded);
            co_return;
        }
        // A permanent refusal would otherwise be retried for ever, at every start.
        bool retry = false;
        std::string question = UploadRetryText(reply);
        co_await AskUploadRetry(std::move(question), &retry);
        if (!retry) {
            CancelUpload();
            co_return;
        }
        _workingDialog->Open(working);
    }
}

engine::Routine FSMClass::InquiryRoutine() {
    _workingDialog->Open(TextData::GetText("MigrationDownload_Checking"));
    // Kept in the member because DownloadRoutine uses the same record after the player has
    // confirmed the size.
    _migrationDownloadWork = MigrationDownloadWork::Read();
    if (!_migrationDownloadWork) {
        // Unreadable: as if there were none, the code is entered again.
        MigrationDownloadWork::Delete();
        _workingDialog->Close();
        OnNextState(State::DownloadInput);
        co_return;
    }
    const MigrationDownloadWork work = *_migrationDownloadWork;
    while (true) {
        InquireApi::Response reply;
        InquireApi::Request request{work._migrationCode, work._password, work._localUUID};
        co_await InquireApi::Send(std::move(request), [&reply](InquireApi::Response r) { reply = std::move(r); });
        auto error = Utility::GetInquireApiErrorString(reply);
        // Closed before the result is examined, since either outcome opens a window or dialog of
        // its own.
        _workingDialog->Close();
        if (!error) {
            // Held in memory only, which is why a resumed download has to pass through this
            // inquiry again.
            _downloadDataDivideCount = reply.divide_count;
            _downloadSizeInformWindow->Open(reply.data_size, [this] { OnNextState(State::Downloading); });
            co_return;
        }
        bool notFound = false;
        co_await ShowServiceError(reply.result_category, reply.error_code, std::move(*error), &notFound);
        // ShowServiceError has already moved the machine to the code input, so the loop must not
        // send again.
        if (notFound) co_return;
        _workingDialog->Open(TextData::GetText("MigrationDownload_Checking"));
    }
}

engine::Routine FSMClass::DownloadRoutine() {
    const std::string working = TextData::GetText("MigrationDownloading_Working");
    _workingDialog->Open(working);
    if (_open_mode == OpenMode::RestartCompleting) {
        // Only the completion is left of a package applied before the restart.
        if (auto owed = MigrationCompleteWork::Read()) {
            co_await CompletionRoutine(*owed);
            co_return;
        }
        MigrationCompleteWork::Delete();  // unreadable: nothing can be sent
        _workingDialog->Close();
        OnNextState(State::Finish);
        co_return;
    }
    // InquiryRoutine has filled the member by now, since its size window leads here.
    const MigrationDownloadWork work = _migrationDownloadWork.value_or(MigrationDownloadWork{});
    while (true) {
        DownloadApi::Response reply;
        DownloadApi::Request request{work._migrationCode, work._password, work._localUUID, _downloadDataDivideCount};
        co_await DownloadApi::Send(std::move(request), [&reply](DownloadApi::Response r) { reply = std::move(r); });
        if (auto error = Utility::GetDownloadApiErrorString(reply)) {
            _workingDialog->Close();
            bool notFound = false;
            co_await ShowServiceError(reply.result_category, reply.error_code, std::move(*error), &notFound);
            if (notFound) co_return;
            _workingDialog->Open(working);
            continue;
        }
        // The player's state in memory must never be saved over the files taken over.
        UserData::LockSave();
        bool applied = false;
        // The data is moved into the converter, so after a failed apply the loop has to download
        // it again.
        co_await Converter::ApplyDownloadBinary(std::move(reply.data), [&applied](bool ok) { applied = ok; });
        if (!applied) {
            _workingDialog->Close();
            std::string text = Utility::GetDownloadExtractErrorString();
            co_await ShowError(std::move(text));
            _workingDialog->Open(working);
            continue;
        }
        // From here the completion is owed: its record outlives the app until the service has it.
        const MigrationCompleteWork pending{work, _downloadDataDivideCount};
        // The completion record is written before the download record is deleted. If the app ends
        // between the two, both files exist and CheckStartAsRestart picks the download, which then
        // runs again; in the reverse order, nothing would be left to resume from.
        MigrationCompleteWork::Write(work, _downloadDataDivideCount);
        MigrationDownloadWork::Delete();
        co_await CompletionRoutine(pending);
        co_return;
    }
}

engine::Routine FSMClass::CompletionRoutine(MigrationCompleteWork work) {
    // The mode decides both exits: after a restart the game can simply go on, while a fresh
    // transfer stays in this loop until the completion is accepted, then shows the arrival
    // message.
    const bool restarted = _open_mode == OpenMode::RestartCompleting;
    while (true) {
        CompleteApi::Response done;
        CompleteApi::Request request{work._migrationCode, work._password, work._localUUID, work._divideCount};
        co_await CompleteApi::Send(std::move(request), [&done](CompleteApi::Response r) { done = std::move(r); });
        _workingDialog->Close();
        // "Not found": the service holds nothing more for the code (an earlier completion got
        // through, its answer did not), which is all a completion is for.
        const bool gone = done.result_category == ResultCategory::Application && done.error_code == MigrationError::ERROR_NOT_FOUND;
        auto error = Utility::GetCompleteApiErrorString(done);
        if (!error || gone) {
            // The record goes only once nothing is owed; on a failure it stays, so the next start
            // finds it.
            MigrationCompleteWork::Delete();
            OnNextState(restarted ? State::Finish : State::Downloaded);
            co_return;
        }
        co_await ShowError(*error);
        if (restarted) {
            OnNextState(State::Finish);  // the game goes on; the next start sends it again
            co_return;
        }
        _workingDialog->Open(TextData::GetText("MigrationDownloading_Working"));
    }
}

}  // namespace Morvane

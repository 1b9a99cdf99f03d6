#pragma once
// The state machine of the transfer screens, its resumable work files and the controllers of
// its windows and dialogs.
//
// Upload (source device): mode window -> notice -> password -> upload -> the code window, which
// stays (every later start shows it again) until its code has expired and the player chooses to
// leave. Download (target device): code and password -> size inquiry -> download -> apply ->
// completion -> "arrived", until the app is restarted; a completion the service has not
// acknowledged by then is sent again at the next start (RestartCompleting), whose failure shows
// its error and lets the game go on until the start after. A failed upload asks, with the error's
// number, whether to try again; "no" cancels the upload (its work file goes, the device's save
// stays as it is). Every other service failure shows its error text in the OK dialog and,
// once closed, repeats the same request; only "not found" (2001) to the inquiry or the download
// goes back to the code window.
//
// Work files: "migration_upload_work" (password; code and expiry once uploaded),
// "migration_download_work" (code, password, the device's identifier for this transfer) and
// "migration_complete_work" (those three and the chunk count, from the package's apply until the
// service has acknowledged the completion) in the persistent data folder, compact JSON enciphered with AES-128-CBC (PKCS7) and byte 1 of the
// cipher text XORed with a fixed value. Key, IV and XOR value are settings of the build
// ("transfer.work_key", "transfer.work_iv" as 32 hexadecimal digits, "transfer.work_xor"),
// the same on every device; they are never logged.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AndroidBackKey.h"
#include "core/FSM.h"
#include "core/ResponseBase.h"
#include "engine/Clock.h"
#include "engine/Routine.h"
#include "transfer/SaveDataMigrationUIParam.h"

namespace Morvane {

class SaveDataMigrationController;

enum class SaveDataMigrationState {
    Idle = 0, ModeSelect, UploadConfirm, UploadInput, Uploading, Uploaded, DownloadConfirm, DownloadInput,
    DownloadSizeInform, Downloading, Downloaded, Finish
};
template <>
struct FSMStates<SaveDataMigrationState> {
    using S = SaveDataMigrationState;
    static constexpr std::array Members{FSM_STATE(S, Idle),          FSM_STATE(S, ModeSelect),
                                        FSM_STATE(S, UploadConfirm), FSM_STATE(S, UploadInput),
                                        FSM_STATE(S, Uploading),     FSM_STATE(S, Uploaded),
                                        FSM_STATE(S, DownloadConfirm), FSM_STATE(S, DownloadInput),
                                        FSM_STATE(S, DownloadSizeInform), FSM_STATE(S, Downloading),
                                        FSM_STATE(S, Downloaded),    FSM_STATE(S, Finish)};
};

class SaveDataMigrationControllerFSM : public FSM<SaveDataMigrationState> {
public:
    using State = SaveDataMigrationState;
    using UIParam = SaveDataMigrationUIParam;
    enum class OpenMode {
        Null = 0, FirstBoot = 1, FromOption = 2, RestartUploading = 3, RestartUploaded = 4, RestartDownloading = 5,
        RestartCompleting = 6
    };
    static constexpr int PASSWORD_LENGTH = 10;

    // ---- Work files

    class Encrypter {
    public:
        static constexpr const char* KEY_SETTING = "transfer.work_key";
        static constexpr const char* IV_SETTING = "transfer.work_iv";
        static constexpr const char* XOR_SETTING = "transfer.work_xor";
        static constexpr const char* DEFAULT_KEY = "5f1c9a3e72b04d86a1e3c5f7092b4d6e";
        static constexpr const char* DEFAULT_IV = "c4e29b7158a03f6d2e81b7c9a5d3f016";
        static constexpr int DEFAULT_XOR = 0x5a;
        static std::vector<std::uint8_t> Encrypt(const std::string& text);
        // None when the bytes do not decipher.
        static std::optional<std::string> Decrypt(const std::vector<std::uint8_t>& bytes);
    };

    struct MigrationUploadWork {
        bool _complete = false;
        std::string _password;
        std::string _migrationCode;
        std::int64_t _expirationDate = 0;  // ms since 1970-01-01 UTC

        static std::string FilePath();
        static bool Exists();
        static bool Write(bool complete, const std::string& password, const std::string& migrationCode,
                          std::int64_t expirationDate);
        // None (logged) when the file cannot be read, deciphered or parsed.
        static std::optional<MigrationUploadWork> Read();
        static void Delete();
        engine::CivilTime CalcExpirationLocalDate() const;
        // The device clock has reached the expiry (a record without one counts as expired).
        bool IsExpired() const;
    };

    struct MigrationDownloadWork {
        std::string _migrationCode;
        std::string _password;
        std::string _localUUID;

        static std::string FilePath();
        static bool Exists();
        static bool Write(const std::string& migrationCode, const std::string& password, const std::string& localUUID);
        static std::optional<MigrationDownloadWork> Read();
        static void Delete();
    };

    // A package applied whose completion the service has not acknowledged yet: what the
    // completion sends, kept until it is acknowledged (meanwhile the code could restore the save
    // on another device).
    struct MigrationCompleteWork : MigrationDownloadWork {
        std::int32_t _divideCount = 0;

        static std::string FilePath();
        static bool Exists();
        static bool Write(const MigrationDownloadWork& download, std::int32_t divideCount);
        static std::optional<MigrationCompleteWork> Read();
        static void Delete();
    };

    // ---- Window and dialog controllers

    // What every window shares: the fade animator, the open flag, the back-key handler.
    class WindowController {
    public:
        bool IsOpen() const { return _isOpen; }
        virtual ~WindowController();

    protected:
        explicit WindowController(engine::Animator* animator);
        void FadeIn();
        void FadeOut();
        void RegisterBackKey();
        void RemoveBackKey();
        virtual void OnBack() {}
        static void Hook(engine::Button* button, std::function<void()> action);
        static void SetText(engine::Text* text, const std::string& value);
        static void SetKeyText(engine::Text* text, const std::string& key);

        engine::Animator* _fade = nullptr;
        bool _isOpen = false;

    private:
        AndroidBackKey::Handler BackHandler();
    };

    class ModeSelectWindowController : public WindowController {
    public:
        enum class SelectMode { Upload = 0, Download = 1 };
        explicit ModeSelectWindowController(UIParam::ModeSelectWindow& window);
        void Open(std::function<void(SelectMode)> onDecide, std::function<void()> onBack);
        void Close();
        SelectMode selected() const { return _select; }

    private:
        void Select(SelectMode mode, bool sound);
        void Press(SelectMode mode);
        void Decide();
        void OnBack() override;
        UIParam::ModeSelectWindow& _window;
        std::function<void(SelectMode)> _onDecide;
        std::function<void()> _onBack;
        SelectMode _select = SelectMode::Upload;
        engine::GameObject* _cursor = nullptr;
    };

    class AttentionWindowController : public WindowController {
    public:
        AttentionWindowController(UIParam::AttentionWindow& window, SaveDataMigrationController& parent);
        void Open(std::function<void()> onDecide, std::function<void()> onBack);
        void Close();
        bool IsAgree() const { return _isAgree; }

    private:
        void SetAgree(bool agree);
        void OnBack() override;
        UIParam::AttentionWindow& _window;
        SaveDataMigrationController& _parent;
        std::function<void()> _onDecide, _onBack;
        bool _isAgree = false;
    };

    class PasswordInputWindowController : public WindowController {
    public:
        explicit PasswordInputWindowController(UIParam::PasswordInputWindow& window);
        void Open(std::function<void(const std::string&)> onDecide, std::function<void()> onInvalid,
                  std::function<void()> onBack);
        void Close();

    private:
        void Decide();
        void OnBack() override;
        UIParam::PasswordInputWindow& _window;
        std::function<void(const std::string&)> _onDecide;
        std::function<void()> _onInvalid, _onBack;
        std::string _password;
    };

    class UploadedWindowController : public WindowController {
    public:
        explicit UploadedWindowController(UIParam::UploadedWindow& window);
        void Open(const std::string& code, const std::string& password, const engine::CivilTime& expiry);

    private:
        UIParam::UploadedWindow& _window;
    };

    class CodeInputWindowController : public WindowController {
    public:
        explicit CodeInputWindowController(UIParam::CodeInputWindow& window);
        void Open(std::function<void(const std::string&, const std::string&)> onDecide, std::function<void()> onBack);
        void Close();

    private:
        void UpdateDecide(const std::string& code);
        void Decide();
        void OnBack() override;
        UIParam::CodeInputWindow& _window;
        std::function<void(const std::string&, const std::string&)> _onDecide;
        std::function<void()> _onBack;
        std::string _code, _password;
    };

    class DownloadSizeInformWindowController : public WindowController {
    public:
        explicit DownloadSizeInformWindowController(UIParam::DownloadSizeInformWindow& window);
        void Open(std::int64_t sizeBytes, std::function<void()> onDecide);
        static float CalcDownloadSizeMB(std::int64_t sizeBytes);

    private:
        void Decide();
        UIParam::DownloadSizeInformWindow& _window;
        std::function<void()> _onDecide;
    };

    class NoButtonDialogController : public WindowController {
    public:
        explicit NoButtonDialogController(UIParam::CommonDialog& dialog);
        void Open(const std::string& text);
        void Close();

    private:
        UIParam::CommonDialog& _dialog;
    };

    class OkButtonDialogController : public WindowController {
    public:
        explicit OkButtonDialogController(UIParam::CommonDialog& dialog);
        void Open(const std::string& text, std::function<void()> onClose = nullptr);

    private:
        void Decide();
        UIParam::CommonDialog& _dialog;
        std::function<void()> _onClose;
    };

    class YesNoButtonDialogController : public WindowController {
    public:
        explicit YesNoButtonDialogController(UIParam::CommonDialog& dialog);
        void Open(const std::string& text, std::function<void(bool)> onClose);

    private:
        void Answer(bool yes);
        UIParam::CommonDialog& _dialog;
        std::function<void(bool)> _onClose;
    };

    class WorkingDialogController : public WindowController {
    public:
        explicit WorkingDialogController(UIParam::CommonDialog& dialog);
        void Open(const std::string& text);
        void Close();

    private:
        UIParam::CommonDialog& _dialog;
    };

    // ---- The machine

    SaveDataMigrationControllerFSM();
    ~SaveDataMigrationControllerFSM();

    void Setup(SaveDataMigrationController* parent, UIParam* param, OpenMode openMode, bool maskEnable,
               std::function<void()> onFinish);
    void OnNextState(State state) { NextStateInt(static_cast<int>(state)); }
    State CurrentState() const { return static_cast<State>(StateInt()); }
    OpenMode openMode() const { return _open_mode; }

    void ExecIdle();
    void InitModeSelect();
    void InitUploadConfirm();
    void InitUploadInput();
    void InitUploading();
    void InitUploaded();
    void InitDownloadConfirm();
    void InitDownloadInput();
    void InitDownloadSizeInform();
    void InitDownloading();
    void InitDownloaded();
    void InitFinish();
    static std::array<FSMHandler<SaveDataMigrationControllerFSM>, 12> FSMHandlers();

private:
    // The step routines of Uploading, DownloadSizeInform and Downloading, run on the controller.
    engine::Routine UploadRoutine();
    engine::Routine InquiryRoutine();
    engine::Routine DownloadRoutine();
    // Sends the completion of `work` until the service acknowledges it (its record then goes);
    // after a restart, a failure shows its error once and the screens finish.
    engine::Routine CompletionRoutine(MigrationCompleteWork work);
    // Shows `text` in the OK dialog and ends once the player has closed it.
    engine::Routine ShowError(std::string text);
    // The same for an inquiry or download failure; "not found" (2001) also deletes the download
    // work file and goes back to the code window (*notFound set).
    engine::Routine ShowServiceError(SaveDataMigration::ResultCategory category, std::int64_t code, std::string text,
                                     bool* notFound);
    // Asks `text`, whether to try a failed upload again; ends once answered.
    engine::Routine AskUploadRetry(std::string text, bool* retry);
    // The upload is given up: its work file goes, the screens finish, the device's save stays.
    void CancelUpload();
    void StartRoutine(engine::Routine routine);

    SaveDataMigrationController* _parent = nullptr;
    UIParam* _param = nullptr;
    OpenMode _open_mode = OpenMode::Null;
    std::function<void()> _onFinish;
    std::optional<MigrationDownloadWork> _migrationDownloadWork;
    std::int32_t _downloadDataDivideCount = 0;
    std::unique_ptr<ModeSelectWindowController> _modeSelectWindow;
    std::unique_ptr<AttentionWindowController> _attentionWindow;
    std::unique_ptr<PasswordInputWindowController> _passwordInputWindow;
    std::unique_ptr<UploadedWindowController> _uploadedWindow;
    std::unique_ptr<CodeInputWindowController> _codeInputWindow;
    std::unique_ptr<DownloadSizeInformWindowController> _downloadSizeInformWindow;
    std::unique_ptr<NoButtonDialogController> _noButtonDialog;
    std::unique_ptr<OkButtonDialogController> _okButtonDialog;
    std::unique_ptr<YesNoButtonDialogController> _ynButtonDialog;
    std::unique_ptr<WorkingDialogController> _workingDialog;
};

}  // namespace Morvane

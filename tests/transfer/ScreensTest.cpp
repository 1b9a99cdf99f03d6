// The transfer screens on their real template, against the stand-in service: the routes through
// the windows, the failures the player reads and retries, and the resumes after a restart.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Settings.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationController.h"
#include "transfer/SaveDataMigrationConverter.h"
#include "transfer/TransferFixture.h"
#include "transfer_service/TransferService.h"
#include "../ui/UITexts.h"
#include "support/Frames.h"

using namespace Morvane;
using namespace transfertest;
using transferservice::Fault;
using transferservice::TransferService;
using FSMClass = SaveDataMigrationControllerFSM;
using State = FSMClass::State;

namespace {

const char* kUpload = "cat-migration-upload";
const char* kInquire = "cat-migration-inquire";
const char* kDownload = "cat-migration-download";
const char* kComplete = "cat-migration-complete";
// The screens hang under one named object. Press and Button put this in front, so tests give paths
// that start at the window.
const std::string kRoot = std::string(SaveDataMigrationController::kObjectName) + "/";

// One simulated device with its own service, input driver and count of finished flows. `finish`
// captures `this`, and the screens are handed that callback, so a rig must not be copied or moved
// and has to outlive the screens it started. Files in the persistent folder are not part of it.
struct ScreensRig {
    TransferService service;
    engine::UIDriver driver;
    int finished = 0;
    std::function<void()> finish = [this] { ++finished; };

    ScreensRig() {
        RegisterGameTypes();
        AppSystem::Initialize();
        UICommon::CreateEventSystem();  // with the back-key dispatcher
        engine::Settings::Set(SaveDataMigration::Utility::ENDPOINT_SETTING, service.Endpoint());
        // The tests recognise windows by these texts. {0} is filled in when shown: "Receive {0}
        // MB?" becomes "Receive 0.1 MB?", and "Error ({0})." becomes "Error (31-0000).".
        uitest::UseTexts({{"Migration_Title", "Data transfer"},
                          {"Migration_UploadDescription", "Give"},
                          {"Migration_DownloadDescription", "Take"},
                          {"Migration_Password", "Password"},
                          {"Migration_MigrationCode", "Code"},
                          {"Migration_ExpirationDate", "Until"},
                          {"MigrationUpload_Title", "Notice"},
                          {"MigrationUpload_Description", "Uploading gives the save away."},
                          {"MigrationUpload_Agree", "Agree"},
                          {"MigrationPasswordInput_Title", "Set a password"},
                          {"MigrationPasswordInput_Description", "Letters and digits"},
                          {"MigrationPasswordInput_Invalid", "Invalid password."},
                          {"MigrationUploaded_Title", "Code issued"},
                          {"MigrationUploaded_Description01", "Note it"},
                          {"MigrationUploaded_Description02", "Keep it"},
                          {"MigrationDownload_Title", "Receive data"},
                          {"MigrationDownload_Description", "Enter the code"},
                          {"MigrationDownload_Checking", "Checking"},
                          {"MigrationDownload_NotFound", "Not found."},
                          {"MigrationDownloadConfirm_Description", "Receive {0} MB?"},
                          {"MigrationDownloading_Working", "Receiving"},
                          {"MigrationUploading_Working", "Uploading"},
                          {"MigrationUpload_Retry", "Upload failed ({0}). Try again?"},
                          {"MigrationUploaded_Expired", "The code has expired."},
                          {"MigrationDownloaded_Description", "Arrived."},
                          {"MigrationConfirm_Description", "Restore?"},
                          {"AssetBundle_Error", "Error ({0})."},
                          {"AssetBundle_WiFi_Alert", "Wi-Fi"},
                          {"Window_Decide", "OK"},
                          {"OK", "OK"},
                          {"Reward_Yes", "Yes"},
                          {"Reward_No", "No"}});
    }
    // Looked up by name at each call and not kept, because the object disappears when a flow ends
    // and a test may start another. Null means that no screens are open.
    static SaveDataMigrationController* Screens() {
        auto* object = engine::GameObject::Find(SaveDataMigrationController::kObjectName);
        return object ? object->GetComponent<SaveDataMigrationController>() : nullptr;
    }
    static FSMClass* Fsm() { return Screens() ? Screens()->fsm() : nullptr; }
    // Frames until the screens are in `state` (with their window faded in).
    bool Reach(State state) {
        // Gives up after 3000 frames. A missing screens object counts as not there yet, so this
        // may be called right after a start.
        if (!testsupport::FramesUntil([&] { return Fsm() && Fsm()->CurrentState() == state; }, 3000,
                                      [this] { driver.Frames(1); }))
            return false;
        driver.Frames(30);
        // Checked again after the fade: a state that was left during those 30 frames counts as not
        // reached. For a state that merely passes by, wait with Until for a text or a count.
        return Fsm() && Fsm()->CurrentState() == state;
    }
    bool Until(const std::function<bool()>& done) {
        // If the wait succeeds, 30 frames run and the comma operator makes the result true; if it
        // fails, they are skipped. Unlike Reach, the condition is not checked a second time.
        return TickUntil([&] { return done(); }) && (driver.Frames(30), true);
    }
    bool Press(const std::string& path) {
        // The result is kept before the frames run, since they may carry the screens on to another
        // window. False means that the driver could not press at that path.
        const bool pressed = driver.Press(kRoot + path);
        driver.Frames(30);
        return pressed;
    }
    void TypeInto(const std::string& field, const std::string& text) {
        // Pressing the field first directs the typing to it. The text is added to what the field
        // holds: "w" typed after an earlier "p" gives "pw". To replace it, type backspaces first.
        Press(field);
        driver.Type(text);
        driver.Frames(2);
    }
    bool Shows(const std::string& text) const { return engine::UIScreen::HasText(text); }
    static engine::Button* Button(const std::string& path) {
        auto* object = engine::GameObject::Find(kRoot + path);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    // A source device's files and its upload done through the client.
    std::string UploadSave(const std::string& password) {
        // These go into the same persistent folder the device under test uses. A test that plays a
        // fresh target has to remove them after the upload.
        WriteFile(Persistent("/SaveData/system.save"), "system");
        WriteFile(Persistent("/downloaded.json"), "{}");
        WriteFile(Persistent("/SaveData/0.save"), "user save");
        auto package = SaveDataMigration::Converter::CreateUploadBinary();
        EXPECT_TRUE(package);
        // An empty package stands in after a failed build, so the helper still returns and the
        // failure above is what gets reported.
        return UploadBytes(package.value_or(Bytes{}), password);
    }
    // Takes arbitrary bytes, which lets a test place something at the service that is not a
    // package.
    std::string UploadBytes(const Bytes& bytes, const std::string& password) {
        auto* host = MakeHost();
        std::string code;
        // The callback writes to a local by reference, so this function has to wait for the answer
        // before it returns. An answer without a code leaves the string empty and the wait below
        // runs out.
        host->StartRoutine(SaveDataMigration::UploadApi::Send({bytes, password}, [&](auto reply) { code = reply.backup_code; }));
        EXPECT_TRUE(TickUntil([&] { return !code.empty(); }));
        // The host exists for this one request; removing it leaves just the screens' own objects
        // in the scene.
        engine::Object::Destroy(host->gameObject());
        return code;
    }
    // A source device's upload, then this device's restore question answered yes: the code window
    // is open. The code.
    std::string UploadAndOpenTheCodeWindow(const std::string& password) {
        const std::string code = UploadSave(password);
        SaveDataMigrationController::StartAsFirstMigrationConfirm(finish);
        EXPECT_TRUE(Reach(State::DownloadConfirm));
        // "Yes" to the restore question; the code window is what follows.
        Press("YesNoButtonDialog/PositiveButton");
        EXPECT_TRUE(Reach(State::DownloadInput));
        return code;
    }
    // From the restore question through the code entry to the size window.
    void EnterCode(const std::string& code, const std::string& password) {
        TypeInto("CodeInputWindow/CodeInput", code);
        TypeInto("CodeInputWindow/PasswordInput", password);
        // Does not wait for a state, because the answer decides what comes next: the size window,
        // "Not found." or an error. The caller waits for the one it expects.
        Press("CodeInputWindow/DecideButton");
    }
    // A source device's upload, then a fresh device that takes it over up to the size window and
    // confirms it: the download, the apply and the completion follow. The code.
    std::string RestoreOnAFreshDevice(const std::string& password) {
        const std::string code = UploadSave(password);
        // The package is at the service by now. With the source's files gone, a "user save" read
        // later can come only from the download.
        std::filesystem::remove_all(engine::Paths::PersistentDataPath() + "/SaveData");
        std::filesystem::remove(Persistent("/downloaded.json"));
        SaveDataMigrationController::StartAsFirstMigrationConfirm(finish);
        EXPECT_TRUE(Reach(State::DownloadConfirm));
        Press("YesNoButtonDialog/PositiveButton");
        EXPECT_TRUE(Reach(State::DownloadInput));
        EnterCode(code, password);
        // Waits for the text, not for a state. The package holds just a few bytes, yet the size
        // window announces 0.1 MB.
        EXPECT_TRUE(Until([] { return engine::UIScreen::HasText("Receive 0.1 MB?"); }));
        // Returns right after the press, so a caller that wants a fault in the download or the
        // completion must add it before calling this.
        Press("DownloadSizeInformWindow/DecideButton");
        return code;
    }
    // The app ends: the screens go as they are.
    void Quit() {
        // Destroys the screens without going through their ending, so `finish` is not called and
        // the work files stay on disk for the next start. It does nothing if no screens are open.
        if (auto* screens = Screens()) engine::Object::Destroy(screens->gameObject());
        driver.Frames(2);
    }
    // What another device's inquiry for `code` is answered.
    SaveDataMigration::InquireApi::Response Inquire(const std::string& code, const std::string& password) {
        auto* host = MakeHost();
        // Optional, because an error is an answer too: has_value() tells that the callback ran,
        // whatever the reply says.
        std::optional<SaveDataMigration::InquireApi::Response> reply;
        // The third value is the identifier of the asking device, chosen to differ from that of
        // the device under test.
        host->StartRoutine(SaveDataMigration::InquireApi::Send({code, password, "another device"},
                                                               [&](auto r) { reply = std::move(r); }));
        EXPECT_TRUE(TickUntil([&] { return reply.has_value(); }));
        engine::Object::Destroy(host->gameObject());
        return reply.value_or(SaveDataMigration::InquireApi::Response{});
    }
};

}  // namespace

TEST(TransferScreens, TheModeWindowSelectsOnTheFirstTapAndDecidesOnTheSecond) {
    ScreensRig rig;
    SaveDataMigrationController::StartAsOptionWindow(rig.finish);
    ASSERT_TRUE(rig.Reach(State::ModeSelect));
    EXPECT_TRUE(rig.Shows("Give"));
    ASSERT_TRUE(rig.Press("ModeSelectWindow/DownloadButton"));
    // Press has already run 30 frames, so the state is still ModeSelect because one tap only
    // selects, not because a change is still on its way.
    EXPECT_EQ(rig.Fsm()->CurrentState(), State::ModeSelect);
    EXPECT_TRUE(rig.Shows("Take"));
    ASSERT_TRUE(rig.Press("ModeSelectWindow/DownloadButton"));
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    // This flow began at the mode window, so back from the code window leads there and not to the
    // restore question.
    rig.driver.Back();  // the code window's back: the mode window, which opens on the upload side
    ASSERT_TRUE(rig.Reach(State::ModeSelect));
    EXPECT_TRUE(rig.Shows("Give"));
    EXPECT_EQ(rig.finished, 0);
    ASSERT_TRUE(rig.Press("ModeSelectWindow/BackButton"));
    rig.driver.Frames(3);
    // Leaving through the first window ends the flow: the callback has run once and the screens
    // are gone.
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(ScreensRig::Screens());
    rig.driver.Back();  // nothing is left to answer
    EXPECT_EQ(rig.finished, 1);
}

TEST(TransferScreens, AnUploadNeedsTheAgreementAndAValidPasswordAndEndsOnItsCode) {
    ScreensRig rig;
    // Written before the flow starts, since the upload at its end packs these three files and
    // cannot be built without them.
    WriteFile(Persistent("/SaveData/system.save"), "system");
    WriteFile(Persistent("/downloaded.json"), "{}");
    WriteFile(Persistent("/SaveData/0.save"), "user save");
    SaveDataMigrationController::StartAsOptionWindow(rig.finish);
    ASSERT_TRUE(rig.Reach(State::ModeSelect));
    rig.Press("ModeSelectWindow/UploadButton");
    ASSERT_TRUE(rig.Reach(State::UploadConfirm));
    // The button stays locked until the box is ticked.
    EXPECT_FALSE(ScreensRig::Button("AttentionWindow/DecideButton")->interactable());
    rig.Press("AttentionWindow/CheckBox");
    EXPECT_TRUE(ScreensRig::Button("AttentionWindow/DecideButton")->interactable());
    rig.Press("AttentionWindow/BackButton");
    ASSERT_TRUE(rig.Reach(State::ModeSelect));
    rig.Press("ModeSelectWindow/UploadButton");
    ASSERT_TRUE(rig.Reach(State::UploadConfirm));
    EXPECT_FALSE(ScreensRig::Button("AttentionWindow/DecideButton")->interactable());  // agreement cleared
    // Pressed although it is locked: the state must not change.
    rig.Press("AttentionWindow/DecideButton");
    EXPECT_EQ(rig.Fsm()->CurrentState(), State::UploadConfirm);
    rig.Press("AttentionWindow/CheckBox");
    rig.Press("AttentionWindow/DecideButton");
    ASSERT_TRUE(rig.Reach(State::UploadInput));

    EXPECT_FALSE(ScreensRig::Button("PasswordInputWindow/DecideButton")->interactable());  // an empty field
    // Of the 12 characters typed, "abcde-fghi" remains. The hyphen is among the ten kept, and it
    // is what makes the password invalid; the cut alone would not.
    rig.TypeInto("PasswordInputWindow/PasswordInput", "abcde-fghijk");  // cut to 10 characters
    rig.Press("PasswordInputWindow/DecideButton");
    EXPECT_TRUE(rig.Shows("Invalid password."));
    EXPECT_EQ(rig.Fsm()->CurrentState(), State::UploadInput);
    // A refused password must leave no work file, because an unfinished one makes the next start
    // resume the upload.
    EXPECT_FALSE(FSMClass::MigrationUploadWork::Exists());
    rig.Press("OkButtonDialog/PositiveButton");
    EXPECT_FALSE(rig.Shows("Invalid password."));
    EXPECT_TRUE(rig.Shows("Set a password"));
    EXPECT_TRUE(rig.Shows("abcde-fghi"));  // the text stays
    // Ten backspaces remove exactly the ten characters the field kept, so it then holds "Pass99"
    // alone.
    rig.TypeInto("PasswordInputWindow/PasswordInput", std::string(10, '\b') + "Pass99");
    rig.Press("PasswordInputWindow/DecideButton");
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    EXPECT_TRUE(rig.Shows("Code issued"));
    EXPECT_TRUE(rig.Shows("0000000001"));
    EXPECT_TRUE(rig.Shows("Pass99"));
    // The work file carries what the window shows. A later start reads code, password and expiry
    // from it and needs no further upload.
    auto work = FSMClass::MigrationUploadWork::Read();
    ASSERT_TRUE(work);
    EXPECT_TRUE(work->_complete);
    EXPECT_EQ(work->_password, "Pass99");
    EXPECT_EQ(work->_migrationCode, "0000000001");
    EXPECT_GT(work->_expirationDate, 0);
    // Back is ignored on the code window: the device has given its save away, so the flow neither
    // returns nor calls `finish`.
    rig.driver.Back();
    rig.driver.Frames(10);
    EXPECT_EQ(rig.Fsm()->CurrentState(), State::Uploaded);  // final
    EXPECT_EQ(rig.finished, 0);
}

TEST(TransferScreens, TheRestoreQuestionLeadsToTheCodeWindowAndBack) {
    ScreensRig rig;
    SaveDataMigrationController::StartAsFirstMigrationConfirm(rig.finish);
    ASSERT_TRUE(rig.Reach(State::DownloadConfirm));
    EXPECT_TRUE(rig.Shows("Restore?"));
    rig.Press("YesNoButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    // With no code entered there is nothing to ask the service for, so the button is locked. The
    // password may stay empty.
    EXPECT_FALSE(ScreensRig::Button("CodeInputWindow/DecideButton")->interactable());
    // Here the code window was opened from the restore question, so its back button returns to
    // that question.
    rig.Press("CodeInputWindow/BackButton");
    ASSERT_TRUE(rig.Reach(State::DownloadConfirm));
    // "No" ends the flow, and `finish` lets the start go on.
    rig.Press("YesNoButtonDialog/NegativeButton");
    rig.driver.Frames(3);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(ScreensRig::Screens());
}

TEST(TransferScreens, ANotFoundCodeReopensTheCodeWindowAndANetworkFailureAsksAgain) {
    ScreensRig rig;
    const std::string code = rig.UploadAndOpenTheCodeWindow("pw");
    ASSERT_TRUE(ScreensRig::Fsm() && ScreensRig::Fsm()->CurrentState() == State::DownloadInput);
    rig.EnterCode(code, "p");  // a wrong password answers as an unknown code
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Not found."); }));
    // An unknown code gets the plain message without an error number, unlike the network failure
    // further down.
    EXPECT_FALSE(rig.Shows("2001"));
    // Nothing was found to download, so no work file may remain that a later start would try to
    // resume.
    EXPECT_FALSE(FSMClass::MigrationDownloadWork::Exists());
    rig.Press("OkButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    EXPECT_TRUE(rig.Shows(code));  // the earlier input is still there
    // Added only now, so that the first inquiry got a real answer. A fault is used up by one
    // request, which lets the retry below succeed.
    rig.service.AddFault(kInquire, Fault::Dropped);
    // The field still holds "p" from the first try, so this completes it to "pw".
    rig.TypeInto("CodeInputWindow/PasswordInput", "w");
    rig.Press("CodeInputWindow/DecideButton");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (31-0000)."); }));
    // Taken while the error is showing. With a count of 2, bodies[0] is the wrong password,
    // bodies[1] the dropped request and bodies[2] the retry after OK.
    const int asked = rig.service.Requests(kInquire);
    rig.Press("OkButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Receive 0.1 MB?"); }));
    // Fatal on purpose: the indexes below rely on exactly one more request.
    ASSERT_EQ(rig.service.Requests(kInquire), asked + 1);
    const auto bodies = rig.service.Bodies(kInquire);
    // Compares from "local_uuid=" to the end of the body, so whatever follows the identifier has
    // to match as well.
    const auto uuid = [](const std::string& body) { return body.substr(body.find("local_uuid=")); };
    EXPECT_EQ(uuid(bodies[asked]), uuid(bodies[asked - 1]));  // the same identifier asked again
    EXPECT_NE(uuid(bodies[asked - 1]), uuid(bodies[asked - 2]));  // a new code entry, a new one
}

// A service that reports no chunks for the code: the download has nothing to ask for and leads
// back to the code window like an unknown code, instead of failing again after every OK.
TEST(TransferScreens, AnInquiryOfNoChunksLeadsBackToTheCodeWindow) {
    ScreensRig rig;
    const std::string code = rig.UploadAndOpenTheCodeWindow("pw");
    ASSERT_TRUE(ScreensRig::Fsm() && ScreensRig::Fsm()->CurrentState() == State::DownloadInput);
    // Placed after the upload and before the code is entered, so that it meets the screens' own
    // inquiry.
    rig.service.AddFault(kInquire, Fault::EmptyObject);  // success, size 0, no chunks
    rig.EnterCode(code, "pw");
    // The size window still opens, with 0 MB; the missing chunks are noticed once the player
    // confirms.
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Receive 0 MB?"); }));
    rig.Press("DownloadSizeInformWindow/DecideButton");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Not found."); }));
    EXPECT_FALSE(rig.Shows("6002"));
    // A work file left here would bring the same code back at the next start, where it would again
    // lead nowhere.
    EXPECT_FALSE(FSMClass::MigrationDownloadWork::Exists());
    rig.Press("OkButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    // The empty answer is recognised before a chunk is requested.
    EXPECT_EQ(rig.service.Requests(kDownload), 0);
    EXPECT_EQ(rig.finished, 0);
}

TEST(TransferScreens, AFailedCompletionRepeatsOnlyTheCompletion) {
    ScreensRig rig;
    // Set before the restore, because the helper's last press sets off download, apply and
    // completion in one go. It touches completion requests alone.
    rig.service.AddFault(kComplete, Fault::Status500);
    rig.RestoreOnAFreshDevice("pw");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (32-0500)."); }));
    // Applying comes before the completion, so the save is already in place while the error is
    // showing.
    EXPECT_EQ(ReadFile(Persistent("/SaveData/0.save")), "user save");  // applied
    EXPECT_FALSE(FSMClass::MigrationDownloadWork::Exists());         // and its work file gone
    // Saving is locked from here on; otherwise the game's state in memory could be written over
    // the save that has just arrived.
    EXPECT_TRUE(UserData::IsLockSave());
    rig.Press("OkButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::Downloaded));
    EXPECT_TRUE(rig.Shows("Arrived."));
    // One download against two completions: OK repeated the last step without fetching or applying
    // again.
    EXPECT_EQ(rig.service.Requests(kDownload), 1);
    EXPECT_EQ(rig.service.Requests(kComplete), 2);
    EXPECT_EQ(rig.finished, 0);
}

// A completion the service has not acknowledged when the app ends is sent at the next start,
// before the game goes on: until the service has it, the code would restore the same save on yet
// another device. A start at which it fails again shows the error and lets the game go on; the
// start after sends it again.
TEST(TransferScreens, ACompletionNotAcknowledgedIsSentAtTheNextStart) {
    ScreensRig rig;
    rig.service.AddFault(kComplete, Fault::Status500);
    const std::string code = rig.RestoreOnAFreshDevice("pw");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (32-0500)."); }));
    // The service still holds the code, since the completion that would release it was answered
    // with an error.
    EXPECT_EQ(rig.service.CodesHeld(), 1u);
    rig.Quit();

    // The second attempt, at the next start, fails as well, this time with a lost connection
    // instead of an error status.
    rig.service.AddFault(kComplete, Fault::Dropped);
    // True means that the screens have taken over the start; the game waits for `finish`.
    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (31-0000)."); }));
    EXPECT_EQ(rig.finished, 0);
    rig.Press("OkButtonDialog/PositiveButton");
    rig.driver.Frames(3);
    // OK does not send again here, unlike in the run that downloaded: it closes the screens and
    // leaves the completion owed.
    EXPECT_EQ(rig.finished, 1);  // the game goes on
    EXPECT_FALSE(ScreensRig::Screens());
    EXPECT_EQ(rig.service.CodesHeld(), 1u);

    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    // A successful repeat has no window for the player to close; the flow ends by itself and
    // `finish` runs a second time.
    ASSERT_TRUE(rig.Until([&] { return rig.finished == 2; }));
    EXPECT_FALSE(rig.Shows("Error"));
    EXPECT_FALSE(rig.Shows("Arrived."));  // the save arrived before the restart
    EXPECT_EQ(rig.service.CodesHeld(), 0u);
    const auto bodies = rig.service.Bodies(kComplete);
    // One body for each attempt: the error status, the dropped connection and the one that got
    // through.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2], bodies[0]);  // the same code, password, identifier and count
    // Another device asking for the code now gets nothing, which is the purpose of the completion.
    EXPECT_EQ(rig.Inquire(code, "pw").error_code, SaveDataMigration::ErrorCode::ERROR_NOT_FOUND);
    EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));  // nothing is owed any more
    EXPECT_EQ(ReadFile(Persistent("/SaveData/0.save")), "user save");
}

// "Not found" to a completion: the service holds nothing more for the code (an earlier
// completion got through but its answer was lost), which is what the completion is for. It
// counts as acknowledged, in the run that downloaded and at a later start alike.
TEST(TransferScreens, ACompletionAnsweredNotFoundCountsAsAcknowledged) {
    // Both rounds use a rig of their own, so the request counts start at zero each time.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "at the next start" : "in the run that downloaded");
        ScreensRig rig;
        // Faults are used in the order they were added. After a restart the first completion is
        // dropped and the second gets "not found"; in the other round "not found" comes at once.
        if (restarted) rig.service.AddFault(kComplete, Fault::Dropped);
        rig.service.AddFault(kComplete, Fault::NotFound);
        rig.RestoreOnAFreshDevice("pw");
        if (restarted) {
            ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (31-0000)."); }));
            rig.Quit();
            ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
            ASSERT_TRUE(rig.Until([&] { return rig.finished == 1; }));
        } else {
            // The run that downloaded goes on to its normal last window, as if the completion had
            // succeeded.
            ASSERT_TRUE(rig.Reach(State::Downloaded));
        }
        EXPECT_FALSE(rig.Shows("Not found."));
        EXPECT_EQ(rig.service.Requests(kComplete), restarted ? 2 : 1);
        // After the restarted round the screens are already closed, and Quit allows for that.
        rig.Quit();
        // Nothing is owed any more; had the answer counted as a failure, this start would send the
        // completion again.
        EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    }
}

TEST(TransferScreens, APackageThatCannotBeAppliedIsDownloadedAgain) {
    ScreensRig rig;
    // The service takes the bytes as they are, so the fault is first found when the target tries
    // to apply them. The empty password matches the one left out below.
    const std::string code = rig.UploadBytes(ToBytes("not a package"), "");
    WriteFile(Persistent("/SaveData/0.save"), "mine");
    SaveDataMigrationController::StartAsOptionWindow(rig.finish);
    ASSERT_TRUE(rig.Reach(State::ModeSelect));
    rig.Press("ModeSelectWindow/DownloadButton");
    // The other way to confirm: the decide button instead of a second tap on the same choice.
    rig.Press("ModeSelectWindow/DecideButton");
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    rig.TypeInto("CodeInputWindow/CodeInput", code);
    rig.Press("CodeInputWindow/DecideButton");  // no password
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Receive 0.1 MB?"); }));
    rig.Press("DownloadSizeInformWindow/DecideButton");
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Error (36-6002)."); }));
    EXPECT_EQ(ReadFile(Persistent("/SaveData/0.save")), "mine");  // refused before anything was replaced
    rig.Press("OkButtonDialog/PositiveButton");
    // The error window waits for OK, so the count stands still at 2 after the second attempt and
    // can be compared exactly.
    ASSERT_TRUE(rig.Until([&] { return rig.service.Requests(kDownload) == 2; }));
    // No completion may go out for a package that was not applied: it would release the code while
    // the player has not received the save.
    EXPECT_EQ(rig.service.Requests(kComplete), 0);
}

TEST(TransferScreens, TheStartUpChecksResumeFromTheWorkFiles) {
    ScreensRig rig;
    // Without work files both checks return false and open nothing, so the caller goes on with its
    // normal start.
    EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));  // nothing to resume
    EXPECT_FALSE(SaveDataMigrationController::CheckStartAsDownloadRestart(rig.finish));

    // An unreadable upload work file counts as none: the download check decides.
    WriteFile(FSMClass::MigrationUploadWork::FilePath(), "damaged");
    EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    // The order is code, password, identifier. The service of this rig has issued no code, so it
    // cannot know this one.
    ASSERT_TRUE(FSMClass::MigrationDownloadWork::Write("0000000009", "", "id"));
    EXPECT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Not found."); }));  // 9 is not known
    rig.Press("OkButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::DownloadInput));
    // The open mode stays that of the restart although the player is now at the code window, and
    // it decides where back leads.
    EXPECT_EQ(ScreensRig::Fsm()->openMode(), FSMClass::OpenMode::RestartDownloading);
    // In this mode no earlier window exists to return to, so back ends the flow and calls
    // `finish`.
    rig.Press("CodeInputWindow/BackButton");
    rig.driver.Frames(3);
    EXPECT_EQ(rig.finished, 1);

    // An upload interrupted after the password: uploaded again from the files as they are now.
    WriteFile(Persistent("/SaveData/system.save"), "system");
    WriteFile(Persistent("/downloaded.json"), "{}");
    WriteFile(Persistent("/SaveData/0.save"), "played on");
    // Not complete, with a password but neither code nor expiry: the state of an upload cut off
    // after the password was accepted.
    ASSERT_TRUE(FSMClass::MigrationUploadWork::Write(false, "Resume1", "", 0));
    EXPECT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    EXPECT_EQ(ScreensRig::Fsm()->openMode(), FSMClass::OpenMode::RestartUploading);
    // The service keeps the package as Base64 text. Decoded, it contains the files' contents as
    // plain bytes, so the new save can be found by a simple search.
    const auto stored = engine::Encoding::Base64Decode(rig.service.StoredText("0000000001"));
    ASSERT_TRUE(stored);
    EXPECT_NE(std::string(stored->begin(), stored->end()).find("played on"), std::string::npos);
    // The code window has no way out before the code expires, so the end of the app is played by
    // destroying the screens.
    engine::Object::Destroy(ScreensRig::Screens()->gameObject());
    rig.driver.Frames(2);

    // A finished upload: its code, password and expiry again, at every start.
    EXPECT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    EXPECT_EQ(ScreensRig::Fsm()->openMode(), FSMClass::OpenMode::RestartUploaded);
    EXPECT_TRUE(rig.Shows("0000000001"));
    EXPECT_TRUE(rig.Shows("Resume1"));
    // Still 1, from the download part above: neither the resumed nor the finished upload lets the
    // start go on.
    EXPECT_EQ(rig.finished, 1);
}

TEST(TransferScreens, AFailedUploadAsksToTryAgainAndNoCancelsItKeepingTheSave) {
    // A refusal of the service (each time) and a package that cannot be built (no
    // "downloaded.json"): both after a restart with the upload unfinished.
    struct Case {
        // The number with which the service refuses uploads; 0 refuses none.
        int refusal;
        // False leaves out "/downloaded.json", without which no package can be built.
        bool buildable;
        const char* error;
    };
    // A refusal's number appears after the dash, so 1001 reads "34-1001". A package that cannot be
    // built has its own number, 3001, and reaches the player through the same question.
    for (const Case c : {Case{1001, true, "Upload failed (34-1001). Try again?"},
                         Case{1003, true, "Upload failed (34-1003). Try again?"},
                         Case{0, false, "Upload failed (34-3001). Try again?"}}) {
        SCOPED_TRACE(c.error);
        ScreensRig rig;
        rig.service.RefuseUploads(c.refusal);
        WriteFile(Persistent("/SaveData/system.save"), "system");
        WriteFile(Persistent("/SaveData/0.save"), "my cats");
        // The file is removed explicitly because the rounds before this one have written it.
        if (c.buildable) WriteFile(Persistent("/downloaded.json"), "{}");
        else std::filesystem::remove(Persistent("/downloaded.json"));
        ASSERT_TRUE(FSMClass::MigrationUploadWork::Write(false, "Resume1", "", 0));
        ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
        ASSERT_TRUE(rig.Until([&] { return engine::UIScreen::HasText(c.error); }));
        // The working message has to go when the question comes up, or both would be showing.
        EXPECT_FALSE(rig.Shows("Uploading"));
        const int sent = rig.service.Requests(kUpload);
        // A package that cannot be built is noticed before a request is sent, so the service
        // counts none.
        EXPECT_EQ(sent, c.buildable ? 1 : 0);
        rig.Press("YesNoButtonDialog/PositiveButton");  // tried again, refused again
        // The second failure shows the same text as the first, so in the refused cases it is the
        // count that tells them apart: it has to reach 2.
        ASSERT_TRUE(rig.Until([&] { return rig.service.Requests(kUpload) == (c.buildable ? 2 : 0) && rig.Shows(c.error); }));
        // The question is asked within the uploading state; the flow has neither gone back nor
        // ended.
        EXPECT_EQ(rig.Fsm()->CurrentState(), State::Uploading);
        EXPECT_EQ(rig.finished, 0);
        rig.Press("YesNoButtonDialog/NegativeButton");
        rig.driver.Frames(3);
        EXPECT_EQ(rig.finished, 1);  // the title goes on into the game
        EXPECT_FALSE(ScreensRig::Screens());
        // "No" removes the work file, and with it the reason to resume. The save itself is left as
        // it was.
        EXPECT_FALSE(FSMClass::MigrationUploadWork::Exists());
        EXPECT_EQ(ReadFile(Persistent("/SaveData/0.save")), "my cats");
        EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));  // the next start
    }
}

TEST(TransferScreens, AnUploadTriedAgainSendsTheSamePackageAndEndsOnItsCode) {
    ScreensRig rig;
    WriteFile(Persistent("/SaveData/system.save"), "system");
    WriteFile(Persistent("/downloaded.json"), "{}");
    WriteFile(Persistent("/SaveData/0.save"), "user save");
    // Starts from an unfinished upload, which skips the windows for agreement and password.
    ASSERT_TRUE(FSMClass::MigrationUploadWork::Write(false, "Pass99", "", 0));
    rig.service.RefuseUploads(1003);
    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Until([] { return engine::UIScreen::HasText("Upload failed (34-1003). Try again?"); }));
    // Changed between the two attempts, so a package built anew for the second one would differ
    // from the first.
    WriteFile(Persistent("/SaveData/0.save"), "played on");  // not packed again
    // From here the service accepts uploads, so the next attempt succeeds.
    rig.service.RefuseUploads(0);
    rig.Press("YesNoButtonDialog/PositiveButton");
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    EXPECT_TRUE(rig.Shows("0000000001"));
    const auto bodies = rig.service.Bodies(kUpload);
    ASSERT_EQ(bodies.size(), 2u);
    // Keeps the body from its start to the end of the data field. What follows that field may
    // differ between the attempts; everything before it is compared too.
    const auto data = [](const std::string& body) { return body.substr(0, body.find('&', body.find("data="))); };
    EXPECT_EQ(data(bodies[1]), data(bodies[0]));
    // The work file is marked complete, so the next start shows the code instead of uploading
    // again.
    EXPECT_TRUE(FSMClass::MigrationUploadWork::Read().value_or(FSMClass::MigrationUploadWork{})._complete);
}

TEST(TransferScreens, AFinishedUploadWhoseCodeExpiredLetsThePlayerLeave) {
    ScreensRig rig;
    WriteFile(Persistent("/SaveData/0.save"), "my cats");
    const auto now = engine::TimePoint{std::chrono::milliseconds(1893456000000)};  // 2030-01-01
    // A fixed clock lets the test stand exactly on the moment of expiry, with no dependence on how
    // long the frames take.
    engine::Clock::SetFixed(now);
    // Milliseconds, one minute after the fixed time.
    const std::int64_t expiry = 1893456000000 + 60000;
    // Written as a finished upload directly. This service never issued the code, which shows that
    // the window takes it from the file.
    ASSERT_TRUE(FSMClass::MigrationUploadWork::Write(true, "Keep1", "0000000042", expiry));

    // Before the expiry: the code, and nothing to answer.
    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    EXPECT_TRUE(rig.Shows("0000000042"));
    EXPECT_FALSE(rig.Shows("The code has expired."));
    engine::Object::Destroy(ScreensRig::Screens()->gameObject());
    rig.driver.Frames(2);

    // At the expiry the player is asked; "no" stays on the code window.
    engine::Clock::Advance(std::chrono::milliseconds(60000));
    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    // The question appears over the code window, so the player can still read the code while
    // deciding.
    EXPECT_TRUE(rig.Shows("0000000042"));
    EXPECT_TRUE(rig.Shows("The code has expired."));
    rig.Press("YesNoButtonDialog/NegativeButton");
    rig.driver.Frames(10);
    EXPECT_EQ(rig.Fsm()->CurrentState(), State::Uploaded);
    // "No" keeps the work file, so the next start asks the same question again, as the part below
    // relies on.
    EXPECT_TRUE(FSMClass::MigrationUploadWork::Exists());
    engine::Object::Destroy(ScreensRig::Screens()->gameObject());
    rig.driver.Frames(2);

    // "Yes": the work file goes, the save stays, the start goes on.
    ASSERT_TRUE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
    ASSERT_TRUE(rig.Reach(State::Uploaded));
    rig.Press("YesNoButtonDialog/PositiveButton");
    rig.driver.Frames(3);
    // The first call of `finish` in this test: the two earlier starts ended by destroying the
    // screens.
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(ScreensRig::Screens());
    EXPECT_FALSE(FSMClass::MigrationUploadWork::Exists());
    EXPECT_EQ(ReadFile(Persistent("/SaveData/0.save")), "my cats");
    // Without the work file the next start finds nothing to resume.
    EXPECT_FALSE(SaveDataMigrationController::CheckStartAsRestart(rig.finish));
}

TEST(TransferScreens, TheSizeIsAnnouncedInMegabytes) {
    using Size = FSMClass::DownloadSizeInformWindowController;
    // Zero stays zero and is not raised to the smallest step, which is why the inquiry without
    // chunks reads "Receive 0 MB?".
    EXPECT_FLOAT_EQ(Size::CalcDownloadSizeMB(0), 0.0f);
    // 50000 / 1048576 is about 0.05, announced as 0.1, so a small download does not read as 0 MB.
    EXPECT_FLOAT_EQ(Size::CalcDownloadSizeMB(50000), 0.1f);
    // A megabyte is 1024 * 1024 bytes here: 3145728 is 3 * 1048576, and the next value is one and
    // a half times 1048576.
    EXPECT_FLOAT_EQ(Size::CalcDownloadSizeMB(3145728), 3.0f);
    EXPECT_FLOAT_EQ(Size::CalcDownloadSizeMB(1572864), 1.5f);
}

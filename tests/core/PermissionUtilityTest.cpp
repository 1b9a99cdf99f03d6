/*
 * Runs PermissionUtility against a simulated permission service whose policy decides how the
 * system answers a request. A request routine runs on a separate screen object, asks the system,
 * and reports a status after the focus returns or a wait runs out. PermissionDialog wraps this in
 * popups: closing a popup moves the flow on, and it ends in one success or miss callback. The
 * fixture records popups and outcomes, and Engine::Tick moves time forward. The service, the event
 * listeners and the stored "PermissionKey" outlive a single utility, so runs that share a test
 * must go through Fresh.
 */
#include <gtest/gtest.h>


#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "engine/DebugLogManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PermissionService.h"
#include "engine/Preferences.h"
#include "engine/Settings.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using engine::PermissionService;
using Status = PermissionUtility::PermissionStatus;
using Type = EventNotifier::Type;

namespace {

// The service records requests under these exact strings, so they serve both for setting a policy
// and for comparing the list of requests.
const std::string kCamera = "android.permission.CAMERA";
const std::string kMicrophone = "android.permission.RECORD_AUDIO";
const std::string kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// Collects popup texts in the order they were sent. The listener captures this, so a recorder must
// stay at one address while it is listening.
struct PopupRecorder {
    std::vector<std::string> shown;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    PopupRecorder() { Listen(); }
    // Kept apart from the constructor because EventNotifier::Reset drops the listener, and Fresh
    // has to register it again with the same token.
    void Listen() {
        EventNotifier::AddListener(Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(token), [this](const std::any& a) {
                                       shown.push_back(std::any_cast<std::string>(a));
                                   }));
    }
};

// The screen that asks: request routines run on it.
class Runner : public engine::Behaviour {};

class PermissionUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoadEnglishTexts({{"Permission_Camera_AR", "Allow the camera for AR"},
                                       {"Permission_Camera_AR_Setting", "Turn the camera on in Settings"},
                                       {"Permission_Microphone", "Allow the microphone"},
                                       {"Permission_Microphone_Setting", "Turn the microphone on in Settings"}});
    }
    void Bring() {
        utility = engine::GameObject::Create("PermissionUtility")->AddComponent<PermissionUtility>();
        // The screen is created once and kept when the utility is replaced, so routines started on
        // it can outlive the utility they came from.
        if (runner == nullptr) runner = engine::GameObject::Create("screen")->AddComponent<Runner>();
    }
    // One frame; a system dialog opened by a request pauses the app until the next frame.
    void Frame(float dt = 0.1f) { engine::Engine::Tick(dt); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void CloseDialog() { EventNotifier::Notify(Type::UI_OnOutDialog); }
    // The player closes every popup as soon as it shows.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Closing one popup can open the next at once, so the loop repeats until none is
            // unanswered before the frame runs. A popup that opens during the frame is closed on
            // the next turn.
            while (closed < popups.shown.size()) {
                ++closed;
                CloseDialog();
            }
            Frame();
        }
    }
    // Starts a run from a known state. The old utility goes first, while its services are still in
    // place; the policy follows the service reset that would clear it, and the recorder listens
    // again after the notifier reset. The new utility comes last and so finds everything set.
    void Fresh(const char* cameraPolicy, int askedBefore) {
        if (utility != nullptr) engine::Object::DestroyImmediate(utility->gameObject());
        utility = nullptr;
        PermissionService::Reset();
        EventNotifier::Reset();
        engine::Preferences::DeleteKey("PermissionKey");
        // With 0 the key stays absent, as on a first launch, instead of being stored as zero.
        if (askedBefore != 0) engine::Preferences::SetInt("PermissionKey", askedBefore);
        PermissionService::SetPolicy(kCamera, cameraPolicy);
        popups.shown.clear();
        popups.Listen();
        closed = 0;
        outcome.clear();
        Bring();
    }

    // Number of popups already answered, and so the index of the next open one in popups.shown. It
    // must return to 0 whenever that list is cleared.
    size_t closed = 0;

    PermissionUtility* utility = nullptr;
    Runner* runner = nullptr;
    PopupRecorder popups;
    std::vector<std::string> outcome;
    // Outcomes are appended rather than kept as a flag, so a callback that ran twice, or success
    // and miss both running, would fail the comparison.
    std::function<void()> Success() {
        return [this] { outcome.push_back("success"); };
    }
    std::function<void()> Miss() {
        return [this] { outcome.push_back("miss"); };
    }
};

}  // namespace

TEST_F(PermissionUtilityTest, StatusComesFromGrantAndRationale) {
    // Created before the first status lookup so that it receives all of the lines compared below.
    DebugLogManager& screenLog = *engine::GameObject::Create("DebugLog")->AddComponent<DebugLogManager>();
    PermissionService::SetPolicy(kMicrophone, "granted");
    PermissionService::SetPolicy(kCamera, "refuse");
    Bring();
    EXPECT_EQ(PermissionUtility::Instance(), utility);
    EXPECT_EQ(utility->IsHasMicrophonePermission(), Status::Authorized);
    EXPECT_EQ(utility->IsHasCameraPermission(), Status::Denied);  // never asked: no rationale
    EXPECT_EQ(utility->IsHasPhotoLibraryPermission(), Status::Denied);
    PermissionService::RequestUserPermission(kCamera);  // refused once: the system may ask again
    PermissionService::TakeDialogAnswer();
    // The status has to be checked again after the system's answer. The refusal has turned the
    // rationale on, which moves the camera from Denied to Restricted.
    utility->CheckCameraPermission();
    EXPECT_EQ(utility->IsHasCameraPermission(), Status::Restricted);

    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& e : screenLog.log()) lines.emplace_back(e.tag, e.meaasge);
    // The camera was looked up twice but has one pair of lines, holding the later Restricted text
    // and standing after the photo library's. The raw value is 0 for a granted permission and -1
    // for one not granted, so Denied and Restricted both show -1.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                         {"PermissionMicrophone", "Microphone is : 0"},
                         {"MicrophonePermission", "Microphone : Authorized"},
                         {"PermissionPhotoLibrary", "PhotoLibrary is : -1"},
                         {"PhotoLibraryPermission", "PhotoLibrary : Denied"},
                         {"PermissionCamera", "Camera is : -1"},
                         {"CameraPermission", "Camera : Restricted"}}));
    engine::Object::DestroyImmediate(utility->gameObject());
    EXPECT_EQ(PermissionUtility::Instance(), nullptr);
}

TEST_F(PermissionUtilityTest, InstanceIsFoundInTheScenesWhenNoneRegistered) {
    Bring();
    // Clears the registered instance while the component stays alive in the scene, so the lookup
    // has to find that same component by searching.
    PermissionUtility::Reset();
    EXPECT_EQ(PermissionUtility::Instance(), utility);
}

TEST_F(PermissionUtilityTest, GrantedRequestReportsWithoutAskingTheSystem) {
    PermissionService::SetPolicy(kCamera, "granted");
    Bring();
    std::vector<Status> got;
    runner->StartRoutine(utility->RequestCameraPermission([&](Status s) { got.push_back(s); }));
    // No frame has run yet: with the permission already granted, the callback fires inside
    // StartRoutine.
    EXPECT_EQ(got, std::vector<Status>{Status::Authorized});
    EXPECT_TRUE(PermissionService::Requests().empty());
}

TEST_F(PermissionUtilityTest, RequestReportsTheAnswerAfterTheFocusReturns) {
    Bring();
    std::vector<Status> got;
    runner->StartRoutine(utility->RequestMicrophonePermission([&](Status s) { got.push_back(s); }));
    EXPECT_TRUE(utility->IsRequesting(PermissionType::Microphone));
    Frame();  // dialog answered; the focus re-check is one frame later
    EXPECT_TRUE(got.empty());
    Frames(2);
    EXPECT_EQ(got, std::vector<Status>{Status::Authorized});
    // Further frames must not report again; the callback belongs to one request and runs once.
    Frames(10);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(PermissionUtilityTest, RequestWithoutASystemDialogGivesUpAfterHalfASecond) {
    // Under this policy no system dialog opens, so no focus change ever arrives and the timeout
    // alone can end the request.
    PermissionService::SetPolicy(kCamera, "blocked");
    Bring();
    std::vector<Status> got;
    runner->StartRoutine(utility->RequestCameraPermission([&](Status s) { got.push_back(s); }));
    int frames = 0;
    // The limit of 20 frames turns a request that never ends into a failed check instead of a
    // hanging test.
    while (got.empty() && frames < 20) {
        Frame(0.1f);
        ++frames;
    }
    // Gives up once more than 0.5 s of frame time has passed, not before.
    EXPECT_GE(frames, 5);
    // Five frames of 0.1 s add up to about 0.5 s, right at the limit, so either the fifth or the
    // sixth frame may be the first to pass it.
    EXPECT_LE(frames, 6);
    EXPECT_EQ(got, std::vector<Status>{Status::Denied});
    EXPECT_FALSE(utility->IsRequesting(PermissionType::Camera));
}

// Walks the whole conversation for each kind of answer. With "refuse" on a first ask, the first
// popup leads to a system refusal that still allows asking, so the same popup shows again; the
// second refusal leads to the settings popup and then to miss. That makes three popups and two
// system requests.
TEST_F(PermissionUtilityTest, DialogFlows) {
    const std::string ask = "Allow the camera for AR", settings = "Turn the camera on in Settings";
    struct Case {
        const char* name;
        const char* policy;
        bool refusedOnceBefore;  // the system was asked and refused once before this run
        int askedBefore;         // "PermissionKey" before the call
        std::vector<std::string> popups;
        std::vector<std::string> outcome;
        // Counts every request the service saw, including the one the test itself makes when
        // refusedOnceBefore is set. Those rows expect 2, of which the utility makes one.
        int systemAsks;
    };
    const Case cases[] = {
        {"first ask, granted", "grant", false, 0, {ask}, {"success"}, 1},
        {"first ask, refused once then granted", "refuse_once", false, 0, {ask, ask}, {"success"}, 2},
        {"first ask, refused twice", "refuse", false, 0, {ask, ask, settings}, {"miss"}, 2},
        {"first ask, refused for good", "blocked", false, 0, {ask, settings}, {"miss"}, 1},
        {"asked before, granted", "granted", false, 2, {}, {"success"}, 0},
        {"asked before, refused for good", "blocked", false, 2, {settings}, {"miss"}, 0},
        {"asked before, refused once, refused again", "refuse", true, 2, {ask, settings}, {"miss"}, 2},
        {"asked before, refused once, granted now", "refuse_once", true, 2, {ask}, {"success"}, 2},
    };
    for (const Case& c : cases) {
        Fresh(c.policy, c.askedBefore);
        if (c.refusedOnceBefore) {
            // Recreates an earlier refusal without going through the utility's dialogs: ask, take
            // the answer, then let the utility check again. No popup is shown, so the expected
            // popup list is unaffected.
            PermissionService::RequestUserPermission(kCamera);
            PermissionService::TakeDialogAnswer();
            utility->CheckCameraPermission();
            ASSERT_EQ(utility->IsHasCameraPermission(), Status::Restricted) << c.name;
        }
        utility->PermissionDialog(PermissionType::Camera, "Permission_Camera_AR", "Permission_Camera_AR_Setting",
                                  Success(), Miss());
        // The camera's bit is 2, so the key reads 2 whether it began at 0 or at 2. It is already
        // stored before the player has closed any popup.
        EXPECT_EQ(engine::Preferences::GetInt("PermissionKey"), 2) << c.name;
        // Thirty frames of 0.1 s make 3 s, enough for two system requests or for the half-second
        // wait of a blocked one.
        Play(30);
        EXPECT_EQ(popups.shown, c.popups) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(static_cast<int>(PermissionService::Requests().size()), c.systemAsks) << c.name;
    }
}

TEST_F(PermissionUtilityTest, SuccessWaitsForTheFocusToReturn) {
    // The policy given here is the camera's; the microphone uses the service's default answer,
    // which grants the request.
    Fresh("grant", 0);
    utility->PermissionDialog(PermissionType::Microphone, "Permission_Microphone", "Permission_Microphone_Setting",
                              Success(), Miss());
    // Closing the popup is what sends the request to the system, and the answer needs a frame to
    // arrive.
    CloseDialog();
    EXPECT_TRUE(outcome.empty()) << "the system has not answered yet";
    Frame();
    EXPECT_TRUE(outcome.empty()) << "the focus re-check comes one frame after the focus";
    Frames(2);
    EXPECT_EQ(outcome, std::vector<std::string>{"success"});
}

TEST_F(PermissionUtilityTest, PushNotificationTypeCountsAsGranted) {
    Fresh("grant", 4);
    utility->PermissionDialog(PermissionType::PushNotification, "a", "b", Success(), Miss());
    // 4 becomes 5: the bit for this type, 1, is added and the bit already stored is kept.
    EXPECT_EQ(engine::Preferences::GetInt("PermissionKey"), 5);
    // No frame has run, so success was called before PermissionDialog returned.
    EXPECT_EQ(outcome, std::vector<std::string>{"success"});
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(PermissionUtilityTest, RequestPermissionRunsTheBitsInOrderThenOneFrame) {
    Fresh("grant", 0);
    bool done = false;
    runner->StartRoutine(utility->RequestPermission(
        static_cast<PermissionType>(static_cast<int>(PermissionType::Camera) |
                                    static_cast<int>(PermissionType::Microphone)),
        [&] { done = true; }));
    int frames = 0;
    while (!done && frames < 50) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(done);
    // The combined value is split into its bits: the camera is asked first, the microphone second,
    // each once, and no other permission is requested.
    EXPECT_EQ(PermissionService::Requests(), (std::vector<std::string>{kCamera, kMicrophone}));
}

TEST_F(PermissionUtilityTest, PendingDialogOfADestroyedUtilityDoesNothing) {
    Fresh("grant", 0);
    utility->PermissionDialog(PermissionType::Camera, "x", "y", Success(), Miss());
    engine::Object::DestroyImmediate(utility->gameObject());
    // The popup outlives the utility that opened it, so its close event still arrives. It must
    // neither ask the system nor call success or miss.
    CloseDialog();
    EXPECT_TRUE(PermissionService::Requests().empty());
    EXPECT_TRUE(outcome.empty());
}

TEST_F(PermissionUtilityTest, SettingsRouteIsOpenedOnAndroidSixAndLater) {
    Bring();
    // 22 and 23 are the two sides of the limit: the first call must start no activity, and the
    // second exactly one.
    engine::Settings::Set("android.sdk_int", 22);
    utility->openSetting();
    EXPECT_TRUE(PermissionService::StartedActivities().empty());
    engine::Settings::Set("android.sdk_int", 23);
    engine::Settings::Set("app.package_name", "com.example.cat");
    utility->openSetting();
    ASSERT_EQ(PermissionService::StartedActivities().size(), 1u);
    const auto intent = PermissionService::StartedActivities()[0];
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intent.data, "package:com.example.cat");
    EXPECT_EQ(intent.category, "android.intent.category.DEFAULT");
    EXPECT_EQ(intent.flags, 268435456);
}

TEST_F(PermissionUtilityTest, RequestEndsSilentlyWhenTheUtilityGoes) {
    PermissionService::SetPolicy(kCamera, "blocked");
    Bring();
    int reports = 0;
    runner->StartRoutine(utility->RequestCameraPermission([&](Status) { ++reports; }));
    // One frame of 0.1 s leaves the request still waiting, well inside its half second, when the
    // utility is destroyed.
    Frame();
    engine::Object::DestroyImmediate(utility->gameObject());
    // The routine runs on the screen object, which is still alive, so these frames carry it a full
    // second further, past the point where it would have reported Denied.
    Frames(10);
    EXPECT_EQ(reports, 0);
}

// The capture controls and the hide-and-seek HUD of the room's main menu, over the packed capture
// templates ("room_recording") and a HUD built on a test canvas.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ar/Recording.h"
#include "content/AssetBundleLoader.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "core/sound/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PermissionService.h"
#include "engine/Preferences.h"
#include "engine/Storage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIBuilder.h"
#include "room/RoomTypes.h"
#include "room/hud/CaptureMenu.h"
#include "support/TestEnvironment.h"
#include "ui/UICommon.h"
#include "support/Frames.h"

using namespace Morvane;
using Mode = FreeCamera::CtrlMode;

namespace {

// Runs a fixed number of frames. A larger dt covers seconds of play in few frames, as the video
// test needs.
void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
}

// Runs frames until the condition holds, within a limit. The condition is asked once more at the
// end, so a wait that ran out gives false and can be asserted on.
bool Until(const std::function<bool()>& done) {
    testsupport::FramesUntil(done, 2000, [] { engine::Engine::Tick(1.0f / 60.0f); });
    return done();
}

// Builds a menu by hand and assigns its parts straight to the fields. What the menu does to the
// outside is recorded in calls, dialogs and the audio log, and the tests empty these before the
// step they want to look at.
class CaptureControls : public ::testing::Test {
protected:
    CaptureMenu* menu = nullptr;
    engine::Camera* main = nullptr;
    engine::GameObject* root = nullptr;
    // One entry for each callback the menu makes, in order, so a test can check the sequence as
    // well as the fact.
    std::vector<std::string> calls;
    std::vector<std::string> dialogs;
    // The dialog listener is bound to this through a weak pointer and works for as long as the
    // fixture holds it.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::shared_ptr<AudioSettingSO> audio;

    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        // Asset loading further down, by BuildHud among others, needs the manifest, so nothing
        // goes on before it is there.
        ASSERT_TRUE(Until([] { return AssetBundleLoader::IsLoadedManifest(); }));
        testsupport::LoadEnglishTexts({{"ArPet_SaveDescription", "Save this picture?"}, {"ArPet_SaveYes", "Save"},
                                       {"ArPet_SaveNo", "Discard"}, {"HideAndSeek_CameraGuide", "Look around"},
                                       {"Permission_Photo_Live", "Storage access"},
                                       {"Permission_Photo_Live_Setting", "Allow storage"}});
        nlohmann::json se;
        // Each sound gets a clip named after its own key, so the names returned by Played can be
        // compared with the keys directly.
        for (const char* n : {"decide", "cancel", "snd_se_0026", "snd_se_0036", "snd_se_0037"}) se[n] = n;
        audio = AudioSettingSO::FromJson({{"_systemSE", se}},
                                         [](const std::string& n) { return engine::AudioClip::Create(n, 100, 1, 1000); },
                                         engine::AudioMixer::CreateDefault());
        audio->OnEnable();
        Audio::Init();
        UICommon::RegisterTypes();
        RegisterRoomTypes();
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       dialogs.push_back(std::any_cast<std::string>(a));
                                   }));
        // The photo library is granted and was asked for before.
        engine::PermissionService::SetPolicy(PermissionUtility::getPermissionType_Android(PermissionType::PhotoLibrary),
                                             "granted");
        engine::Preferences::SetInt(PermissionUtility::m_PermissionSaveKeys, static_cast<int>(PermissionType::PhotoLibrary));
        // Creates the component behind PermissionUtility::Instance(), which the refusal test uses.
        engine::GameObject::Create("PermissionUtility")->AddComponent<PermissionUtility>();

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The menu is never handed this camera, yet the capture camera is expected beneath it; the
        // tag marks it as the main one.
        cameraObject->tag("MainCamera");
        main = cameraObject->AddComponent<engine::Camera>();
        // A distinctive value: the capture camera is checked for the same 42 degrees, which shows
        // that it was taken from here.
        main->fieldOfView = 42.0f;
        cameraObject->AddComponent<engine::AudioListener>();
        // Comes last because the groups load the fade controller from a bundle and the parts need
        // the registered types.
        BuildHud();
    }
    // Captures are written to this directory, and a file left here would be counted by the next
    // test.
    void TearDown() override { std::filesystem::remove_all(engine::Paths::TemporaryCachePath()); }

    // Makes an object with a RectTransform and then the wanted component, under the canvas root
    // unless a parent is given. The root must exist by then.
    template <class T>
    T* Part(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : root);
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<T>();
    }
    // Uses the packed fade controller, so the "In", "FadeIn" and "FadeOut" parameters read by the
    // tests are those of the real content.
    engine::GameObject* Group(const char* name) {
        engine::GameObject* o = engine::GameObject::Create(name, root);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Animator>()->runtimeAnimatorController(
            AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", "ui_fade")->controller());
        return o;
    }
    engine::Animator* Anim(const char* name) { return Group(name)->GetComponent<engine::Animator>(); }
    // A hide-and-seek arrow: the triggers "Off", "Slow" and "Fast".
    engine::Animator* Arrow(const char* name) {
        // The single state has no transitions, so nothing uses up a trigger once it is set and a
        // test can still read it afterwards.
        static const char* kArrow = R"({"parameters": [{"name": "Off", "type": "trigger"}, {"name": "Slow", "type": "trigger"},
            {"name": "Fast", "type": "trigger"}], "layers": [{"name": "Base Layer", "states": [
            {"name": "Idle", "length": 1.0, "loop": true}]}]})";
        engine::Animator* a = Part<engine::RectTransform>(name)->gameObject()->AddComponent<engine::Animator>();
        a->runtimeAnimatorController(engine::AnimatorController::Parse(kArrow, "arrow"));
        return a;
    }

    // The menu's capture and hide-and-seek parts, and the camera-mode parts it borrows.
    void BuildHud() {
        root = engine::UIBuilder::CreateCanvas("Menu", 0)->gameObject();
        menu = root->AddComponent<CaptureMenu>();
        menu->_selectPhotoButton = Part<engine::Button>("SelectPhoto");
        menu->_selectRecordingButton = Part<engine::Button>("SelectRecording");
        menu->_photo.parent = Part<engine::RectTransform>("PhotoSet")->gameObject();
        // The buttons hang below the parent of their set, so switching the parent off hides the
        // whole set.
        menu->_photo.photoButton = Part<engine::Button>("Photo", menu->_photo.parent.get());
        menu->_recording.parent = Part<engine::RectTransform>("RecordingSet")->gameObject();
        menu->_recording.recordingButton = Part<engine::Button>("Record", menu->_recording.parent.get());
        menu->_recording.recordingImage = Part<engine::Image>("RecordImage", menu->_recording.parent.get());
        menu->_recording.recordingGageImage = Part<engine::Image>("Gauge", menu->_recording.parent.get());
        menu->_popup.popupAnim = Anim("Popup");
        menu->_popup.cancelButton = Part<engine::Button>("No");
        // There are two yes buttons; the photo test expects the question to hide this one and to
        // offer enterButton_cm.
        menu->_popup.enterButton_normal = Part<engine::Button>("Yes");
        menu->_popup.enterButton_cm = Part<engine::Button>("YesAdvert");
        menu->_popup.description = Part<engine::Text>("Description");
        menu->_popup.textYes = {Part<engine::Text>("YesText"), Part<engine::Text>("YesAdvertText")};
        menu->_popup.textNo = Part<engine::Text>("NoText");
        menu->_sizeDropdown = Part<engine::Dropdown>("Size");
        auto& hud = menu->_hideAndSeekHUD;
        hud.hudGroup = Group("HideAndSeek");
        // Pairs the address of a field with an object name, and the loop body writes the new
        // object through that address.
        for (auto [field, name] : {std::pair{&hud.recordingGroup, "CaptureGroup"}, {&hud.cameraChanger, "Changer"},
                                   {&hud.backImage, "BackImage"}, {&hud.hideCameraHUDButton, "HideHud"},
                                   {&hud.freeCameraGroup, "FreeGroup"}, {&hud.popup, "HsPopup"}})
            *field = Part<engine::RectTransform>(name)->gameObject();
        hud.approachCameraAnim = Anim("Approach");
        hud.attentionAnim = Anim("Attention");
        hud.arrowLAnim = Arrow("ArrowL");
        hud.arrowRAnim = Arrow("ArrowR");
        hud.attentionRect = Part<engine::RectTransform>("AttentionMark");
        hud.foundButton = Part<engine::Button>("Found");
        hud.popupText = Part<engine::Text>("HsPopupText");
        hud.iconImage = Part<engine::RawImage>("Icon");
        // Two separate textures, so comparing pointers tells which of the two states the icon
        // shows.
        hud.iconActiveTexture = std::make_shared<engine::Texture>("active", 64, 64);
        hud.iconInactiveTexture = std::make_shared<engine::Texture>("inactive", 64, 64);
        hud.camMoveGuide = Part<engine::Text>("Guide");

        // A reference to the menu's own parts; a copy here would leave the menu without them.
        auto& parts = menu->_menu;
        parts.cameraBackButton = Part<engine::Button>("CameraBack");
        parts.friendsModeGroup = Group("PetGroup");
        parts.fixedModeGroup = Group("FixedGroup");
        parts.freeModeGroup = Group("FreeModeGroup");
        parts.rotateToggle = Part<engine::Toggle>("Rotate");
        parts.trackToggle = Part<engine::Toggle>("Track");
        parts.verticalToggle = Part<engine::Toggle>("Vertical");
        parts.setFreeCamNavigation = [this](Mode m) { calls.push_back("nav " + std::to_string(static_cast<int>(m))); };
        parts.enterHideAndSeek = [this] { calls.push_back("hide-and-seek state"); };
        parts.returnToParent = [this] { calls.push_back("parent state"); };
        parts.cameraBack = [this] { calls.push_back("camera back"); };
        // The handler is kept in the parts because adding it to the event and looking for it there
        // both need this same object.
        parts.cameraBackKey = AndroidBackKey::Handler([this] { calls.push_back("back key"); });
        // Button and key start out with the camera mode's own back action. The hide-and-seek test
        // checks that the button is taken over and later given back.
        parts.cameraBackButton->onClick.AddListener(parts.cameraBack);
        AndroidBackKey::AndroidBackKeyEvent += parts.cameraBackKey;
    }

    // Setup loads its templates over several frames, so both the camera and the logo are waited
    // for. A failed assertion in here ends only this helper, not the test that called it.
    void SetupLoaded() {
        menu->SetupRecording();
        ASSERT_TRUE(Until([this] { return menu->RecordingCamera() != nullptr && menu->RecordingLogo() != nullptr; }));
    }
    // Runs one frame so that sounds just requested are in the log, leaves out stop entries and
    // empties the log. Each call thus returns what was played since the one before, and a bare
    // call discards it. The frame also moves the game on.
    static std::vector<std::string> Played() {
        engine::Engine::Tick(1.0f / 60.0f);
        std::vector<std::string> out;
        for (const auto& e : engine::AudioPlayLog::Entries())
            if (e.kind != engine::AudioPlayLog::Kind::Stop) out.push_back(e.clip);
        engine::AudioPlayLog::Clear();
        return out;
    }
    // Counts the files whose name begins with "capture_" and gives 0 when the directory was never
    // made. The photo at PhotoPath is not among them and has to be checked separately.
    static size_t CaptureFiles() {
        const auto dir = engine::Paths::TemporaryCachePath();
        if (!std::filesystem::exists(dir)) return 0;
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("capture_", 0) == 0) ++n;
        return n;
    }
    // Counts the .jpg files in the app's gallery album, which need not exist before the first
    // photo is kept.
    static size_t GalleryPhotos() {
        const auto album = std::filesystem::path(engine::Paths::GalleryPath()) / RecordingController::kAlbum;
        if (!std::filesystem::exists(album)) return 0;
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(album))
            if (e.path().extension() == ".jpg") ++n;
        return n;
    }
    // The camera back button shown, and its handler on the back key.
    std::pair<bool, bool> Back() const {
        return {menu->_menu.cameraBackButton->gameObject()->activeSelf(),
                AndroidBackKey::AndroidBackKeyEvent.Contains(menu->_menu.cameraBackKey)};
    }
    // Wants both the flag and the animator's bool, so a question closed in only one of them does
    // not count as open.
    bool PopupOpen() const { return menu->_popup.isPopup && menu->_popup.popupAnim->GetBool("In"); }
};

// ---- capture controls

TEST_F(CaptureControls, SetupLoadsTheCaptureCameraOnTheMainCameraAndOffersFourSizes) {
    // Leaves another size selected beforehand; setup must go back to the first one, as the type
    // and the dropdown value below show.
    RecordingUtil::changeRecordingType(3);
    const int recordingLayer = engine::LayerMask::NameToLayer("Recording");
    // A missing layer would give a negative number, and shifting by that is undefined, so the test
    // stops here first.
    ASSERT_GE(recordingLayer, 0);
    SetupLoaded();
    EXPECT_EQ(RecordingUtil::nowType, RecordingUtil::RecordingType::high);
    // The main camera must not draw what lies on the recording layer, while layer 0, the lowest
    // bit, stays visible to it.
    EXPECT_EQ(main->cullingMask & (1 << recordingLayer), 0);
    EXPECT_NE(main->cullingMask & 1, 0);

    const auto& sizes = menu->_sizeDropdown->options;
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[0], "1080x1920");
    EXPECT_EQ(sizes[1], "720x1280");
    const glm::ivec2 screen(RecordingUtil::getRecordingSize(RecordingUtil::RecordingType::Screen));
    // For a 9:16 picture x times 16 divided by y is 9, as with 1080 x 16 / 1920. The tolerance
    // allows for whole pixels.
    EXPECT_NEAR(static_cast<float>(screen.x) * 16.0f / static_cast<float>(screen.y), 9.0f, 0.05f);  // cut to 9:16
    EXPECT_EQ(sizes[2], std::to_string(screen.x) + "x" + std::to_string(screen.y));
    EXPECT_EQ(menu->_sizeDropdown->value(), 0);

    engine::GameObject* capture = menu->RecordingCamera()->gameObject();
    // As a child without an offset the capture camera follows each movement of the main camera.
    EXPECT_EQ(capture->transform()->parent(), main->transform());
    EXPECT_EQ(capture->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(menu->RecordingCamera()->RecordingGage, menu->_recording.recordingGageImage);
    EXPECT_EQ(capture->GetComponent<CRecordingCamera>()->recordingAudio.get(), main->GetComponent<engine::AudioListener>());
    auto* captureCamera = capture->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(captureCamera->fieldOfView, 42.0f);
    engine::Canvas* overlay = menu->RecordingLogo()->canvas.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(overlay->worldCamera.get(), capture);
    // Just behind the near plane: any closer and the overlay would be clipped, much further and
    // the scene could cover it.
    EXPECT_FLOAT_EQ(overlay->planeDistance, captureCamera->nearClipPlane + 0.01f);
    EXPECT_EQ(menu->_popup.description->text(), "Save this picture?");
    for (const auto& yes : menu->_popup.textYes) EXPECT_EQ(yes->text(), "Save");
    EXPECT_EQ(menu->_popup.textNo->text(), "Discard");

    // Choosing a size resizes the capture and its frame at once.
    menu->_sizeDropdown->value(1);
    EXPECT_EQ(RecordingUtil::nowType, RecordingUtil::RecordingType::low);
    EXPECT_EQ(capture->GetComponent<CRecordingCamera>()->TextureSize(), glm::ivec2(720, 1280));
    EXPECT_EQ(menu->RecordingLogo()->frame->sizeDelta(), glm::vec2(720, 1280));

    // Takes the controls down; a frame is run before the child count, since the object may not be
    // gone until then.
    menu->DestroyRecording();
    Frames(1);
    EXPECT_EQ(menu->RecordingCamera(), nullptr);
    EXPECT_TRUE(main->transform()->childCount() == 0);
    menu->_photo.photoButton->onClick.Invoke();  // unbound: nothing
    // Gives a capture the time to write its file, so that none being there means something.
    Frames(2);
    EXPECT_EQ(CaptureFiles(), 0u);
}

TEST_F(CaptureControls, ModeSwitchesShowOneSetAndWaitForAVideo) {
    SetupLoaded();
    // The order is: button to photo mode, button to video mode, photo set, video set.
    auto shown = [this] {
        return std::vector<bool>{menu->_selectPhotoButton->gameObject()->activeSelf(),
                                 menu->_selectRecordingButton->gameObject()->activeSelf(),
                                 menu->_photo.parent->activeSelf(), menu->_recording.parent->activeSelf()};
    };
    // Photo mode is the starting mode. Only the button leading to the other mode is shown, next to
    // the set in use.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    menu->_selectRecordingButton->onClick.Invoke();
    EXPECT_EQ(menu->Mode(), CaptureMenu::RecordingMode::recording);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
    menu->_recording.recordingButton->onClick.Invoke();
    ASSERT_TRUE(menu->_recording.isRecording);
    menu->_selectPhotoButton->onClick.Invoke();  // ignored while a video is being recorded
    EXPECT_EQ(menu->Mode(), CaptureMenu::RecordingMode::recording);
}

TEST_F(CaptureControls, APhotoAsksOnceWhetherToKeepIt) {
    SetupLoaded();
    // Throws away sounds from the setup, so the next call returns those of the photo alone.
    Played();
    menu->_photo.photoButton->onClick.Invoke();
    EXPECT_EQ(Played(), std::vector<std::string>{"snd_se_0026"});
    Frames(1);
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(std::filesystem::exists(CRecordingCamera::PhotoPath()));
    EXPECT_FALSE(menu->_popup.enterButton_normal->gameObject()->activeSelf());
    EXPECT_TRUE(menu->_popup.enterButton_cm->gameObject()->activeSelf());
    menu->_popup.enterButton_cm->onClick.Invoke();
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});
    EXPECT_FALSE(menu->_popup.isPopup);
    EXPECT_FALSE(menu->_popup.popupAnim->GetBool("In"));
    EXPECT_EQ(GalleryPhotos(), 1u);  // kept in the gallery
    // After a yes the temporary file is gone as well; the picture remains in the gallery only.
    EXPECT_FALSE(std::filesystem::exists(CRecordingCamera::PhotoPath()));
    menu->_popup.enterButton_cm->onClick.Invoke();  // a second yes on the closed question
    EXPECT_TRUE(Played().empty());

    menu->_photo.photoButton->onClick.Invoke();
    Frames(1);
    ASSERT_TRUE(PopupOpen());
    menu->_popup.cancelButton->onClick.Invoke();
    // The log was last emptied before the second photo, so it holds the photo sound and the
    // refusal together.
    EXPECT_EQ(Played(), (std::vector<std::string>{"snd_se_0026", "cancel"}));
    EXPECT_FALSE(std::filesystem::exists(CRecordingCamera::PhotoPath()));  // the second photo is gone
    EXPECT_EQ(GalleryPhotos(), 1u);

    // A capture without a file opens no question.
    menu->openPopup(false, [this](bool) { calls.push_back("answered"); });
    EXPECT_FALSE(menu->_popup.isPopup);
}

TEST_F(CaptureControls, AVideoBlocksTheBackButtonUntilItEndsByButtonOrAtFifteenSeconds) {
    SetupLoaded();
    menu->ChangeRecordingMode(CaptureMenu::RecordingMode::recording);
    // The first round ends the video by button and the second by the time limit; the state
    // afterwards must be the same.
    for (bool byButton : {true, false}) {
        Played();
        // At the start of the second round this also shows that the first one has given the back
        // button and key back.
        ASSERT_EQ(Back(), std::pair(true, true));
        menu->_recording.recordingButton->onClick.Invoke();
        EXPECT_EQ(Played(), std::vector<std::string>{"snd_se_0037"}) << byButton;
        EXPECT_TRUE(menu->_recording.isRecording);
        // Both ways back are shut during a video, since leaving would take the controls away in
        // the middle of it.
        EXPECT_EQ(Back(), std::pair(false, false)) << byButton;
        EXPECT_FALSE(menu->_sizeDropdown->interactable());
        EXPECT_FALSE(menu->_recording.recordingImage->enabled());
        Frames(60, 0.05f);  // 3 s
        // The gauge is the share of the 15 s limit, so 3 s fill 0.2. The tolerance of 0.01 equals
        // 0.15 s and takes in the extra frame run by Played.
        EXPECT_NEAR(menu->_recording.recordingGageImage->fillAmount, 3.0f / 15.0f, 0.01f);
        if (byButton) {
            menu->_recording.recordingButton->onClick.Invoke();
            EXPECT_EQ(Played(), std::vector<std::string>{"snd_se_0037"});
            Frames(1);
        } else {
            // 250 x 0.05 = 12.5 s on top of the 3 s already recorded gives 15.5 s, just beyond the
            // limit.
            Frames(250, 0.05f);  // past 15 s
        }
        EXPECT_FALSE(menu->_recording.isRecording) << byButton;
        EXPECT_EQ(Back(), std::pair(true, true)) << byButton;
        EXPECT_TRUE(menu->_sizeDropdown->interactable());
        EXPECT_TRUE(menu->_recording.recordingImage->enabled());
        EXPECT_FLOAT_EQ(menu->_recording.recordingGageImage->fillAmount, 0.0f);
        EXPECT_TRUE(PopupOpen()) << byButton;
        // Answering no discards the video, so the second round starts without a file and none is
        // left at the end.
        menu->_popup.cancelButton->onClick.Invoke();
    }
    EXPECT_EQ(CaptureFiles(), 0u);
}

// While the save question is open neither the photo nor the record button starts a capture, and
// the question does not outlive its controls: taking them down answers it no, which discards the
// capture, and the controls set up again have no question open.
TEST_F(CaptureControls, TheSaveQuestionHoldsTheCaptureButtonsAndGoesWithItsControls) {
    struct Case {
        const char* name;
        CaptureMenu::RecordingMode capture;
    };
    for (const Case& c : {Case{"photo", CaptureMenu::RecordingMode::photo}, Case{"video", CaptureMenu::RecordingMode::recording}}) {
        // Adds the name of the case to each failure message, since both run through the same
        // lines.
        SCOPED_TRACE(c.name);
        SetupLoaded();
        menu->ChangeRecordingMode(c.capture);
        if (c.capture == CaptureMenu::RecordingMode::photo) {
            menu->_photo.photoButton->onClick.Invoke();
            Frames(1);
        } else {
            menu->_recording.recordingButton->onClick.Invoke();
            // Lets the video run for a few frames before the second press ends it.
            Frames(10);
            menu->_recording.recordingButton->onClick.Invoke();
            Frames(1);
        }
        ASSERT_TRUE(PopupOpen());
        // Exactly one capture is waiting for the answer: a photo lies at PhotoPath, a video is
        // counted by CaptureFiles, hence the sum.
        ASSERT_EQ(CaptureFiles() + (std::filesystem::exists(CRecordingCamera::PhotoPath()) ? 1 : 0), 1u);
        Played();
        // Both buttons are tried whichever capture the question is about, since a photo must not
        // start over a waiting video either.
        for (auto mode : {CaptureMenu::RecordingMode::photo, CaptureMenu::RecordingMode::recording}) {
            menu->ChangeRecordingMode(mode);
            (mode == CaptureMenu::RecordingMode::photo ? menu->_photo.photoButton : menu->_recording.recordingButton)
                ->onClick.Invoke();
            Frames(2);
            EXPECT_TRUE(Played().empty()) << static_cast<int>(mode);
            EXPECT_FALSE(menu->_recording.isRecording);
            // A video that had started would have turned both values to false.
            EXPECT_EQ(Back(), std::pair(true, true));
            EXPECT_TRUE(PopupOpen());
        }

        menu->DestroyRecording();
        // The question closes within the call itself; the files are looked at only after one more
        // frame.
        EXPECT_FALSE(menu->_popup.isPopup);
        EXPECT_FALSE(menu->_popup.popupAnim->GetBool("In"));
        Frames(1);
        EXPECT_EQ(CaptureFiles(), 0u);  // answered no: the capture is gone
        EXPECT_FALSE(std::filesystem::exists(CRecordingCamera::PhotoPath()));
        EXPECT_EQ(GalleryPhotos(), 0u);
        menu->_popup.enterButton_cm->onClick.Invoke();  // the closed question takes no answer
        EXPECT_TRUE(Played().empty());

        // The controls of the next visit start afresh and take a photo with its own question.
        SetupLoaded();
        EXPECT_FALSE(menu->_popup.isPopup);
        menu->ChangeRecordingMode(CaptureMenu::RecordingMode::photo);
        menu->_photo.photoButton->onClick.Invoke();
        Frames(1);
        ASSERT_TRUE(PopupOpen());
        // Answers and takes down again, so the next case begins with neither a question nor
        // controls left over.
        menu->_popup.cancelButton->onClick.Invoke();
        menu->DestroyRecording();
        Frames(1);
    }
}

TEST_F(CaptureControls, TooLittleStorageOrARefusedPermissionStartsNothing) {
    SetupLoaded();
    menu->ChangeRecordingMode(CaptureMenu::RecordingMode::recording);
    // 1 MiB, too little for either kind of capture.
    engine::Storage::SetAvailableBytes(std::int64_t{1} << 20);
    Played();
    menu->_recording.recordingButton->onClick.Invoke();
    // The refusal has a sound of its own instead of the snd_se_0037 that begins a video.
    EXPECT_EQ(Played(), std::vector<std::string>{"snd_se_0036"});
    EXPECT_FALSE(menu->_recording.isRecording);
    // The photo set is hidden in video mode, but invoking the event directly reaches its handler
    // all the same.
    menu->_photo.photoButton->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(menu->_popup.isPopup);
    EXPECT_EQ(dialogs.size(), 2u);  // the storage check's own dialog, each time

    // Storage is plentiful again, so only the permission can stop the next attempt. The 64-bit
    // type is needed because 64 << 30 does not fit a 32-bit int.
    engine::Storage::SetAvailableBytes(std::int64_t{64} << 30);
    engine::PermissionService::SetPolicy(PermissionUtility::getPermissionType_Android(PermissionType::PhotoLibrary),
                                         "blocked");
    PermissionUtility::Instance()->CheckPhotoLibraryPermission();
    menu->_recording.recordingButton->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(menu->_recording.isRecording);
    // The attempt did not get as far as shutting the ways back, which a running video does.
    EXPECT_EQ(Back(), std::pair(true, true));
    EXPECT_EQ(dialogs.back(), "Allow storage");
    EXPECT_EQ(CaptureFiles(), 0u);
}

// ---- hide-and-seek HUD

TEST_F(CaptureControls, HideAndSeekPhasesFromStartToEnd) {
    auto& hud = menu->_hideAndSeekHUD;
    std::vector<Mode> reported;
    CaptureMenu::HideAndSeekMenuParameter p;
    // The mode to begin with; it appears below as "nav 1" and as the track toggle being on.
    p.initFreeCameraCtrlMode = Mode::TrackMove;
    p.onChangedFreeCameraCtrlMode = [&](Mode m) { reported.push_back(m); };
    p.onExitHideAndSeek = [this] { calls.push_back("exit"); };
    p.onFoundHideAndSeek = [this] { calls.push_back("found"); };
    menu->SetupHideAndSeekMenu(p);
    // The state is entered before the navigation is set, and the comparison fixes that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide-and-seek state", "nav 1"}));
    EXPECT_TRUE(menu->_menu.trackToggle->isOn());
    // Setting the toggle to its first mode is not a choice by the player and must not be reported
    // as one.
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(menu->_menu.trackToggle->gameObject()->activeSelf());
    EXPECT_FALSE(menu->_menu.verticalToggle->gameObject()->activeSelf());
    EXPECT_TRUE(menu->_menu.rotateToggle->gameObject()->activeSelf());
    EXPECT_FALSE(hud.foundButton->gameObject()->activeSelf());
    EXPECT_EQ(hud.camMoveGuide->text(), "Look around");
    EXPECT_TRUE(hud.hudGroup->activeSelf());
    EXPECT_FALSE(hud.recordingGroup->activeSelf());
    EXPECT_FALSE(hud.cameraChanger->activeSelf());
    EXPECT_TRUE(hud.freeCameraGroup->activeSelf());
    EXPECT_EQ(hud.iconImage->texture, hud.iconInactiveTexture);
    // Switching this toggle on turns the mode from TrackMove to Rotate and must be reported once,
    // not a second time for the toggle it replaces.
    menu->_menu.rotateToggle->isOn(true);
    EXPECT_EQ(reported, std::vector<Mode>{Mode::Rotate});
    Played();
    calls.clear();
    menu->_menu.cameraBackButton->onClick.Invoke();
    // Only the exit is called: the camera mode's back action, bound to the same button in
    // BuildHud, is out of use during the game.
    EXPECT_EQ(calls, std::vector<std::string>{"exit"});
    EXPECT_EQ(Played(), std::vector<std::string>{"cancel"});

    menu->SetupHideAndSeekApproachMenu();
    EXPECT_TRUE(hud.attentionAnim->GetBool("In"));
    EXPECT_TRUE(hud.approachCameraAnim->GetTrigger("FadeIn"));
    EXPECT_TRUE(menu->_menu.friendsModeGroup->GetComponent<engine::Animator>()->GetTrigger("FadeOut"));

    // Leaves "Fast" set on the left arrow, so the next phase has something to clear.
    menu->SetHideAndSeekArrowL("Fast", "Slow");
    EXPECT_TRUE(hud.arrowLAnim->GetTrigger("Fast"));
    menu->SetupHideAndSeekFoundMenu();
    // Setting "Off" alone would not be enough, because a "Fast" still pending could start the
    // arrow again later. The right arrow was never set and must end up the same.
    for (engine::Animator* arrow : {hud.arrowLAnim.get(), hud.arrowRAnim.get()}) {
        EXPECT_TRUE(arrow->GetTrigger("Off"));
        EXPECT_FALSE(arrow->GetTrigger("Fast"));
    }
    EXPECT_EQ(hud.iconImage->texture, hud.iconActiveTexture);
    ASSERT_TRUE(hud.foundButton->gameObject()->activeSelf());
    calls.clear();
    hud.foundButton->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"found"});
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});

    // The cat has been found, so the search parts go and the capture controls come. These load
    // over several frames, which is why their camera is waited for below.
    menu->SetupHideAndSeekClearMenu();
    EXPECT_FALSE(hud.popup->activeSelf());
    EXPECT_TRUE(hud.recordingGroup->activeSelf());
    EXPECT_FALSE(hud.attentionAnim->GetBool("In"));
    EXPECT_TRUE(hud.hideCameraHUDButton->activeSelf());
    EXPECT_FALSE(hud.freeCameraGroup->activeSelf());
    ASSERT_TRUE(Until([this] { return menu->RecordingCamera() != nullptr; }));  // the capture controls are up

    calls.clear();
    // Undoes what the start changed: the toggles and the camera changer come back, the capture is
    // taken down and the menu returns to its parent state.
    menu->DestroyHideAndSeekMenu();
    EXPECT_EQ(calls, std::vector<std::string>{"parent state"});
    EXPECT_EQ(menu->RecordingCamera(), nullptr);
    EXPECT_FALSE(hud.hudGroup->activeSelf());
    EXPECT_TRUE(menu->_menu.trackToggle->gameObject()->activeSelf());
    EXPECT_TRUE(menu->_menu.verticalToggle->gameObject()->activeSelf());
    EXPECT_TRUE(hud.cameraChanger->activeSelf());
    EXPECT_TRUE(hud.popup->activeSelf());
    hud.foundButton->onClick.Invoke();
    menu->_menu.verticalToggle->isOn(true);
    // Still only the one entry from the game itself; switching the vertical toggle on just now no
    // longer reaches the callback.
    EXPECT_EQ(reported, std::vector<Mode>{Mode::Rotate});  // the toggles report no more
    calls.clear();
    menu->_menu.cameraBackButton->onClick.Invoke();  // the camera mode's back again
    EXPECT_EQ(calls, std::vector<std::string>{"camera back"});
}

// The mark stands above the target by attentionOffset x (distance / attentionOffsetDistance + 1),
// projected to the screen. The camera has not been moved, so it sits at the origin and the z of
// the target is the distance.
TEST_F(CaptureControls, TheAttentionMarkFloatsHigherAboveFarTargetsAndHidesBehindTheCamera) {
    auto& hud = menu->_hideAndSeekHUD;
    hud.attentionOffset = 0.1f;
    hud.attentionOffsetDistance = 2.0f;
    engine::RectTransform* mark = hud.attentionRect.get();
    const glm::vec3 target(0.0f, 0.0f, 4.0f);  // 4 m in front: factor 4 / 2 + 1 = 3
    menu->SetPositionForHideAndSeekButton(*main, target);
    ASSERT_TRUE(mark->gameObject()->activeSelf());
    // The offset of 0.1 times the factor 3 gives the 0.3 used here.
    const glm::vec3 screen = main->WorldToScreenPoint(target + glm::vec3(0.0f, 0.3f, 0.0f));
    EXPECT_NEAR(mark->PivotPosition().x, screen.x, 1e-3f);
    EXPECT_NEAR(mark->PivotPosition().y, screen.y, 1e-3f);
    // The same target with the offset left unscaled. It must lie lower on the screen, and it is
    // the expected place for the next case.
    const glm::vec3 below = main->WorldToScreenPoint(target + glm::vec3(0.0f, 0.1f, 0.0f));
    EXPECT_GT(screen.y, below.y);

    // Zero switches the scaling off and must not be divided by; the offset stays at 0.1 x 1.
    hud.attentionOffsetDistance = 0.0f;  // no distance scaling: factor 1
    menu->SetPositionForHideAndSeekButton(*main, target);
    EXPECT_NEAR(mark->PivotPosition().y, below.y, 1e-3f);

    // A point behind the camera can still project to a place on the screen, so the mark has to be
    // hidden rather than placed.
    menu->SetPositionForHideAndSeekButton(*main, glm::vec3(0.5f, 0.0f, -3.0f));  // behind
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    // Hiding is decided anew on each call, so the mark returns as soon as the target is in front
    // again.
    menu->SetPositionForHideAndSeekButton(*main, target);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
}

}  // namespace

// The capture service: sizes, the photo file, the gallery save with its adverts, and the video's
// time limit, forced stop and keep rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ar/Recording.h"
#include "content/text/TextData.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "engine/AdvertService.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PermissionService.h"
#include "engine/Screen.h"
#include "engine/capture/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using Type = RecordingUtil::RecordingType;

namespace {

// Runs n engine frames of dt seconds each. At the default sixtieth of a second, 60 frames are one
// second, so the tests write durations as seconds times 60.
void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
}

// A file that cannot be opened gives an empty vector, which JpegSize then reports as (0, 0), so a
// missing photo fails the size check instead of throwing.
std::vector<unsigned char> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The width and height of a baseline JPEG (its SOF0 segment); (0, 0) when it is none.
glm::ivec2 JpegSize(const std::vector<unsigned char>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {0, 0};
    // Walks the segments that follow the two-byte start marker. The bound i + 8 < size keeps the
    // furthest read, the low byte of the width, inside the buffer.
    for (size_t i = 2; i + 8 < b.size();) {
        if (b[i] != 0xFF) return {0, 0};
        // JPEG numbers are big-endian: bytes 0x00 0x11 give a length of 17.
        const int marker = b[i + 1], length = b[i + 2] << 8 | b[i + 3];
        // In SOF0 the marker, the length and one precision byte come first, then the height at i +
        // 5 and the width at i + 7, hence the swapped order here.
        if (marker == 0xC0) return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        // The length counts its own two bytes but not the two of the marker, so a length of 17
        // moves on by 19.
        i += 2 + length;
    }
    return {0, 0};
}

TEST(CaptureSizes, TheScreenSizesAreItsLargest916AreaAndTheTypeIsClamped) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 full, reduced;
    };
    // On 1080x2340 the width limits the area: 1080 * 16 / 9 = 1920. On the other two the height
    // does: 2048 * 9 / 16 = 1152 and 1080 * 9 / 16 = 607.5. The reduced size is 0.8 of each side,
    // such as 1080 to 864.
    for (const Case& c : {Case{{1080, 2340}, {1080, 1920}, {864, 1536}}, Case{{1536, 2048}, {1152, 2048}, {921.6f, 1638.4f}},
                          Case{{1920, 1080}, {607.5f, 1080}, {486, 864}}}) {
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        const glm::vec2 full = RecordingUtil::getRecordingSize(Type::Screen), reduced = RecordingUtil::getRecordingSize(Type::Screen_min);
        EXPECT_NEAR(full.x, c.full.x, 0.01f) << c.screen.x;
        EXPECT_NEAR(full.y, c.full.y, 0.01f) << c.screen.x;
        EXPECT_NEAR(reduced.x, c.reduced.x, 0.01f) << c.screen.x;
        EXPECT_NEAR(reduced.y, c.reduced.y, 0.01f) << c.screen.x;
    }
    // The fixed types ignore the screen, which is still 1920x1080 from the last case.
    EXPECT_EQ(RecordingUtil::getRecordingSize(Type::high), glm::vec2(1080, 1920));
    EXPECT_EQ(RecordingUtil::getRecordingSize(Type::low), glm::vec2(720, 1280));
    // Numbers beyond the ends land on the nearest type: -1 on high, 9 on Screen_min. The last case
    // must leave Screen_min, because the step after the loop starts from it.
    for (auto [given, kept] : {std::pair(-1, Type::high), std::pair(2, Type::Screen), std::pair(4, Type::Screen_min),
                               std::pair(9, Type::Screen_min)}) {
        RecordingUtil::changeRecordingType(given);
        EXPECT_EQ(RecordingUtil::nowType, kept) << given;
    }
    RecordingUtil::changeRecordingType();
    EXPECT_EQ(RecordingUtil::nowType, Type::high);  // after Screen_min comes high again
}

class Capture : public ::testing::Test {
protected:
    RecordingController* front = nullptr;
    CRecordingCamera* camera = nullptr;
    engine::Camera* lens = nullptr;
    std::vector<std::string> popups;
    // Lifetime token for the popup listener. The delegate gets only a weak pointer to it, so the
    // token expires with the fixture whose this the listener captures.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // Empty until the capture reports, then its success. The tests use the empty state to show
    // that no report came.
    std::optional<bool> ok;
    // Handed over with the result; calling it with true keeps the capture and with false discards
    // it.
    RecordingController::Answer answer;

    void SetUp() override {
        testsupport::LoadEnglishTexts({{"ArPet_Miss_Save_Photo", "The photo could not be saved."},
                                       {"ArPet_Miss_Save_Movie", "The video could not be saved."}});
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       popups.push_back(std::any_cast<std::string>(a));
                                   }));
        Grant(true);
        engine::GameObject::Create("Adverts")->AddComponent<CAdService>();
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        // With a zero offset this fixed time gives the saved files their name, 03_04_05_06_07.
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 3, 4, 5, 6, 7}));
        engine::GameObject* object = engine::GameObject::Create("RecordingCamera");
        lens = object->AddComponent<engine::Camera>();
        lens->clearFlags = engine::CameraClearFlags::SolidColor;
        lens->backgroundColor = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
        camera = object->AddComponent<CRecordingCamera>();
        front = object->AddComponent<RecordingController>();
        Frames(1);  // the camera starts and sizes its textures
    }

    static void Grant(bool granted) {
        engine::PermissionService::SetPolicy(engine::Gallery::kWritePermission, granted ? "granted" : "refuse");
    }
    // Clears ok as soon as it is called, before the capture it is passed to starts, so a result
    // from an earlier capture cannot satisfy a later check.
    RecordingController::Finish Catch() {
        ok.reset();
        return [this](bool success, RecordingController::Answer a) {
            ok = success;
            answer = std::move(a);
        };
    }
    static std::vector<std::string> GalleryFiles() {
        std::vector<std::string> out;
        const auto album = std::filesystem::path(engine::Paths::GalleryPath()) / RecordingController::kAlbum;
        // An album that does not exist yet counts as empty; iterating over it would throw.
        if (std::filesystem::exists(album))
            for (const auto& e : std::filesystem::directory_iterator(album)) out.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts the videos in the temporary folder, not those in the gallery.
    static size_t Videos() {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(engine::Paths::TemporaryCachePath()))
            if (e.path().extension() == ".mp4") ++n;
        return n;
    }
    // The result arrives within one frame of the request. A failed ASSERT_EQ leaves only this
    // helper, not the test that called it.
    void TakePhoto() {
        front->StartPhoto(Catch());
        Frames(1);
        ASSERT_EQ(ok, std::optional<bool>(true));
    }
};

TEST_F(Capture, APhotoIsAJpegOfTheCaptureSizeThatYesSavesToTheGalleryUnderTheLocalTime) {
    engine::Screen::SetSize(1080, 2340);
    RecordingUtil::changeRecordingType(static_cast<int>(Type::Screen_min));
    // SetUp's frame already sized the textures for the earlier screen and type, so they must be
    // sized again after both change.
    camera->resizeCamera();
    TakePhoto();
    EXPECT_TRUE(front->isPlay);
    const std::string temp = engine::Paths::TemporaryCachePath() + "/photo/temp.jpg";
    EXPECT_EQ(JpegSize(Read(temp)), glm::ivec2(864, 1536));

    engine::AdvertService::SetReady("video", false);
    answer(true);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(GalleryFiles(), std::vector<std::string>{"fennigo_03_04_05_06_07.jpg"});
    EXPECT_FALSE(front->isPlay);  // no advert ready: the capture ends at once
    EXPECT_TRUE(popups.empty());

    // A second photo in the same second is kept beside the first.
    TakePhoto();
    answer(true);
    // The numbered name sorts first because a space comes before a full stop.
    EXPECT_EQ(GalleryFiles(), (std::vector<std::string>{"fennigo_03_04_05_06_07 (2).jpg", "fennigo_03_04_05_06_07.jpg"}));
}

TEST_F(Capture, AfterASavedPhotoTheInterstitialAdvertPlaysBeforeTheCaptureEnds) {
    TakePhoto();
    answer(true);
    EXPECT_EQ(engine::AdvertService::ShownPlacements(), std::vector<std::string>{"video"});
    EXPECT_TRUE(front->isPlay);
    // Catch() has just emptied ok, so if it is still empty a frame later, the busy controller
    // dropped the request.
    front->StartPhoto(Catch());  // busy: ignored
    Frames(1);
    EXPECT_FALSE(ok.has_value());
    Frames(4 * 60);  // the advert plays out
    EXPECT_FALSE(front->isPlay);
}

TEST_F(Capture, NoDiscardsThePhotoAndARefusedGalleryTellsThePlayer) {
    TakePhoto();
    answer(false);
    EXPECT_FALSE(front->isPlay);
    EXPECT_FALSE(std::filesystem::exists(CRecordingCamera::PhotoPath()));
    EXPECT_TRUE(GalleryFiles().empty());

    Grant(false);
    TakePhoto();
    answer(true);
    // The exact list also shows that the discarded photo before it raised no message.
    EXPECT_EQ(popups, std::vector<std::string>{"The photo could not be saved."});
    EXPECT_FALSE(front->isPlay);
    EXPECT_FALSE(std::filesystem::exists(CRecordingCamera::PhotoPath()));
    EXPECT_TRUE(GalleryFiles().empty());
}

TEST_F(Capture, AVideoStopsItselfAtItsLimitAndIsSavedOnlyAfterTheRewardedAdvertWatchedToTheEnd) {
    auto* gauge = engine::GameObject::Create("Gauge")->AddComponent<engine::Image>();
    front->RecordingGage = gauge;
    // Both rounds run in one fixture and the gallery is checked after them, so a video saved in
    // the skipped round would show up as a second file.
    for (const char* result : {"finished", "skipped"}) {
        engine::AdvertService::SetResult("rewardedVideo", result);
        front->StartCamera(Catch());
        EXPECT_TRUE(camera->isRecording);
        // Must be dropped while the video runs; its callback fails the test if it is ever called.
        front->StartPhoto([](bool, RecordingController::Answer) { ADD_FAILURE() << "a photo during a video"; });
        Frames(5 * 60);
        EXPECT_NEAR(camera->getNowTime(), 5.0f, 0.05f);
        // The gauge shows the share of the 15-second limit used, a third after 5 seconds.
        EXPECT_NEAR(gauge->fillAmount, 5.0f / 15.0f, 0.01f);
        // Brings the total to 16 seconds without a call to endCamera, so only the limit can have
        // stopped the video.
        Frames(11 * 60);  // past 15 s
        ASSERT_EQ(ok, std::optional<bool>(true)) << result;
        EXPECT_FALSE(camera->isRecording);
        // Unlike a photo, a video no longer holds the controller busy while its question is open.
        EXPECT_FALSE(front->isPlay);
        EXPECT_NEAR(camera->getNowTime(), 15.0f, 0.05f);
        EXPECT_FLOAT_EQ(gauge->fillAmount, 0.0f);
        // The file waits in the temporary folder for the answer, and is gone after either advert
        // result.
        EXPECT_EQ(Videos(), 1u);
        answer(true);
        Frames(4 * 60);  // the advert, then half a second
        EXPECT_EQ(Videos(), 0u) << result;
    }
    // Watched: saved. Skipped: nothing saved, and the player is told.
    EXPECT_EQ(GalleryFiles(), std::vector<std::string>{"fennigo_03_04_05_06_07.mp4"});
    EXPECT_EQ(popups, std::vector<std::string>{"The video could not be saved."});
}

TEST_F(Capture, APauseDuringAVideoEndsItWithoutAFileOrAQuestion) {
    front->StartCamera(Catch());
    Frames(30);
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    // Reported during the pause call itself, as no frame runs in between.
    EXPECT_EQ(ok, std::optional<bool>(false));
    EXPECT_FALSE(front->isPlay);
    EXPECT_FALSE(camera->isRecording);
    EXPECT_EQ(Videos(), 0u);
    front->StartCamera(Catch());  // a new capture can start
    EXPECT_TRUE(camera->isRecording);
    // Stopping by hand reports success at once, without a further frame.
    front->endCamera();
    EXPECT_EQ(ok, std::optional<bool>(true));
    answer(false);
    EXPECT_EQ(Videos(), 0u);
}

TEST(CameraRenderBlur, BelowTheThresholdTheImageIsCopiedAndAtFullTheMaterialGetsTheMaximum) {
    engine::Screen::SetSize(64, 64);
    auto* blur = engine::GameObject::Create("Blur")->AddComponent<CameraRenderBlur>();
    blur->_material = std::make_shared<engine::Material>("Mt_ARBlur", "blur");
    engine::Texture source("source", 64, 64), destination("destination", 64, 64);
    source.Fill(glm::vec4(0.25f));
    blur->setBlurSize(0.005f);
    blur->OnRenderImage(source, destination);
    // A single blit is the plain copy, which the pixel check below confirms.
    EXPECT_EQ(engine::Graphics::blitCount(), 1);
    EXPECT_EQ(destination.GetPixel(10, 10), glm::vec4(0.25f));
    blur->setBlurSize(3.0f);  // clamped to 1
    blur->OnRenderImage(source, destination);
    // The count rises from 1 to 4, so the blur takes three blits where the copy took one.
    EXPECT_EQ(engine::Graphics::blitCount(), 4);
    EXPECT_FLOAT_EQ(blur->_material->GetFloat("_BlurSize"), 15.0f);
}

}  // namespace

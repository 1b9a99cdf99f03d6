/*
 * Tests the making of model icons from the bottom up: colour blending, the recovery of colour and
 * alpha from two pictures, the fitting of a model into a unit box, and last the whole tool in a
 * scene. Models are built in memory as JSON templates, and the fixture registers the component
 * types that those templates name. The scene tests look at the output folder, the log, the tool's
 * model index and the objects in the scene. Cameras draw no models here, so colours are proved on
 * hand-filled textures and the scene tests prove the course of a run.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "debug/AutoRenderIcons.h"
#include "debug/ColorBlending.h"
#include "debug/ModelSizeNormalize.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
namespace fs = std::filesystem;

namespace {

// The tolerance absorbs float rounding only; it is far finer than one step of an 8-bit channel,
// about 0.0039.
void ExpectColour(const glm::vec4& got, const glm::vec4& want, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " channel " << i;
}

// S and D are the inputs with all four channels multiplied by their own alpha. The expected colour
// is D weighted by 1 - source alpha, plus S weighted by 1 - destination alpha, plus S again
// weighted by the product of both alphas. The expected alpha is source + destination * (1 -
// source): two halves give 0.5 + 0.5 * 0.5 = 0.75.
TEST(ColorBlending, AlphaBlendPremultipliesAndCoversByBothAlphas) {
    struct Case {
        const char* what;
        glm::vec4 s, d, want;
    };
    const Case cases[] = {
        {"opaque over opaque: the source", {0.2f, 0.4f, 0.6f, 1}, {0.9f, 0.1f, 0.3f, 1}, {0.2f, 0.4f, 0.6f, 1}},
        {"transparent over opaque: the destination", {0.2f, 0.4f, 0.6f, 0}, {0.9f, 0.1f, 0.3f, 1}, {0.9f, 0.1f, 0.3f, 1}},
        {"opaque over transparent: the source", {0.2f, 0.4f, 0.6f, 1}, {0.9f, 0.1f, 0.3f, 0}, {0.2f, 0.4f, 0.6f, 1}},
        // S = (0.4, 0.2, 0, 0.25), D = (0, 0.5, 1, 1): (0.5 D + 0 S + 0.5 S) and 1 + 0.5 * 0.
        {"half over opaque", {0.8f, 0.4f, 0, 0.5f}, {0, 0.5f, 1, 1}, {0.2f, 0.35f, 0.5f, 1}},
        // S = (0.4, 0.2, 0, 0.25), D = (0, 0.25, 0.5, 0.25): 0.5 D + 0.5 S + 0.25 S, alpha 0.75.
        {"half over half", {0.8f, 0.4f, 0, 0.5f}, {0, 0.5f, 1, 0.5f}, {0.3f, 0.275f, 0.25f, 0.75f}},
    };
    for (const Case& c : cases) ExpectColour(ColorBlending::AlphaBlend(c.s, c.d), c.want, c.what);
}

TEST(ColorBlending, MultiplyBlendsWithTheProductWhereBothCover) {
    // Both opaque: X = S * D = the plain product of the colours.
    ExpectColour(ColorBlending::Multiply({0.5f, 1, 0.2f, 1}, {0.4f, 0.5f, 1, 1}), {0.2f, 0.5f, 0.2f, 1}, "opaque");
    // Half over half: S = (0.5, 0.5, 0.5, 0.25), D = (0.5, 0, 0.25, 0.25); X = (0.25, 0, 0.125, ...).
    ExpectColour(ColorBlending::Multiply({1, 1, 1, 0.5f}, {1, 0, 0.5f, 0.5f}),
                 {0.5f * 0.5f + 0.5f * 0.5f + 0.25f * 0.25f, 0.5f * 0 + 0.5f * 0.5f + 0, 0.5f * 0.25f + 0.5f * 0.5f + 0.25f * 0.125f, 0.75f},
                 "half");
    // A given function replaces the source's colour where both cover.
    auto white = [](const glm::vec4&, const glm::vec4&) { return glm::vec4(1.0f); };
    // Both inputs are opaque black, so the weights of S and D alone are 0 and white can come only
    // from the function.
    ExpectColour(ColorBlending::AlphaBlend({0, 0, 0, 1}, {0, 0, 0, 1}, white), {1, 1, 1, 1}, "function");
}

// White minus black is 1 - a in each channel, which gives the alpha, and the black picture divided
// by a gives the colour back. For (0.8, 0.4, 0.2) at 0.5, black shows (0.4, 0.2, 0.1) and white
// (0.9, 0.7, 0.6): the difference is 0.5, and 0.4 / 0.5 is 0.8 again.
TEST(AutoRenderIcons, AlphaAndColourComeBackFromTheBlackAndWhitePictures) {
    // One pixel per case: a colour C with coverage a shows C a over black and C a + (1 - a) over white.
    struct Case {
        glm::vec3 colour;
        float alpha;
    };
    const Case cases[] = {{{0.8f, 0.4f, 0.2f}, 1.0f}, {{0.8f, 0.4f, 0.2f}, 0.5f}, {{0.1f, 1.0f, 0.6f}, 0.25f}};
    // One pixel more than there are cases, kept for the bare background.
    const int n = static_cast<int>(std::size(cases)) + 1;
    engine::Texture black("b", n, 1, engine::TextureFormat::RGB24), white("w", n, 1, engine::TextureFormat::RGB24);
    for (int i = 0; i < n - 1; ++i) {
        const Case& c = cases[i];
        black.SetPixel(i, 0, glm::vec4(c.colour * c.alpha, 1));
        white.SetPixel(i, 0, glm::vec4(c.colour * c.alpha + glm::vec3(1 - c.alpha), 1));
    }
    // The last pixel is the background: black over black, white over white.
    black.SetPixel(n - 1, 0, {0, 0, 0, 1});
    white.SetPixel(n - 1, 0, {1, 1, 1, 1});
    // The white picture goes first; swapped, the differences would turn negative.
    auto icon = AutoRenderIcons::CalculateOutputTexture(white, black);
    ASSERT_EQ(icon->width(), n);
    EXPECT_EQ(icon->format(), engine::TextureFormat::RGBA32);
    for (int i = 0; i < n - 1; ++i)
        ExpectColour(icon->GetPixel(i, 0), glm::vec4(cases[i].colour, cases[i].alpha), "case " + std::to_string(i));
    // Here the alpha is 0 and dividing by it would be 0 / 0. A NaN would fail this check, so the
    // pixel has to come out as plain zeros.
    ExpectColour(icon->GetPixel(n - 1, 0), glm::vec4(0.0f), "background: fully transparent black");
}

TEST(AutoRenderIcons, TheBaseShowsThroughAndTheMaskScalesOnlyTheAlpha) {
    engine::Texture icon("icon", 2, 1), base("base", 2, 1), mask("mask", 2, 1);
    icon.SetPixel(0, 0, {0, 0, 0, 0});          // nothing of the model here
    icon.SetPixel(1, 0, {0.8f, 0.4f, 0.2f, 1});  // the model, opaque
    base.Fill({0.2f, 0.4f, 0.6f, 1});
    // The expected alpha of 0.5 is this red value; the mask's own alpha is 1 and its other
    // channels are 0.
    mask.Fill({0.5f, 0, 0, 1});
    auto composed = AutoRenderIcons::Compose(icon, base, &mask);
    ExpectColour(composed->GetPixel(0, 0), {0.2f, 0.4f, 0.6f, 0.5f}, "base under an empty pixel");
    // The colour stays that of the opaque model and is not darkened by the mask, which touches the
    // alpha alone.
    ExpectColour(composed->GetPixel(1, 0), {0.8f, 0.4f, 0.2f, 0.5f}, "model over the base");
    ExpectColour(AutoRenderIcons::Compose(icon, base, nullptr)->GetPixel(0, 0), {0.2f, 0.4f, 0.6f, 1}, "no mask");
}

// ---- models

nlohmann::json Box(const std::string& name, glm::vec3 size, glm::vec3 centre, bool enabled = true) {
    nlohmann::json vertices = nlohmann::json::array();
    for (int x : {-1, 1})
        for (int y : {-1, 1})
            for (int z : {-1, 1})
                vertices.push_back({centre.x + x * size.x / 2, centre.y + y * size.y / 2, centre.z + z * size.z / 2});
    nlohmann::json renderer = {{"type", "MeshRenderer"}};
    if (!enabled) renderer["enabled"] = false;
    return {{"name", name},
            {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", {{"vertices", vertices}, {"triangles", {0, 1, 2}}}}}}}, renderer}}};
}

// The root carries no renderer of its own; the parts hang under it as children, so measuring a
// model means searching its children.
std::shared_ptr<engine::TemplateAsset> Model(const std::string& name, nlohmann::json parts) {
    return std::make_shared<engine::TemplateAsset>(name, nlohmann::json{{"name", name}, {"children", std::move(parts)}});
}

// Templates name their components by string, so the render types and ModelSizeNormalize are
// registered before a test instantiates a model. The test folder is removed afterwards, so icons
// of one test do not turn up in the next.
struct IconFixture : ::testing::Test {
    void SetUp() override {
        testsupport::ResetAll();
        engine::RegisterRenderTypes();
        ModelSizeNormalize::RegisterType();
    }
    void TearDown() override { testsupport::RemoveTestFolder(); }
};

using ModelSizeNormalizeTest = IconFixture;

TEST_F(ModelSizeNormalizeTest, FitsTheEnabledRenderersIntoAUnitBoxAtTheOrigin) {
    // The disabled box is much larger and encloses A. If it counted, the bounds would be 10 wide
    // about the origin and the scale 0.1.
    auto model = Model("m", {Box("A", {2, 1, 0.5f}, {1, 2, 3}), Box("Off", {10, 10, 10}, {0, 0, 0}, false)});
    struct Case {
        bool ignorePosition, ignoreScale;
        glm::vec3 position, scale;
    };
    // The longest side of A is 2, so the scale is 1 / 2, and the position is the centre (1, 2, 3)
    // times -0.5. The position keeps this factor when the scale is ignored, as the third case
    // shows.
    const Case cases[] = {{false, false, {-0.5f, -1, -1.5f}, {0.5f, 0.5f, 0.5f}},
                          {true, false, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
                          {false, true, {-0.5f, -1, -1.5f}, {1, 1, 1}},
                          {true, true, {0, 0, 0}, {1, 1, 1}}};
    for (const Case& c : cases) {
        engine::GameObject* object = engine::Instantiate(model);
        auto* normalize = object->AddComponent<ModelSizeNormalize>();
        normalize->IgnorePosition = c.ignorePosition;
        normalize->IgnoreScale = c.ignoreScale;
        EXPECT_TRUE(normalize->NormalizeSize());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(object->transform()->localPosition()[i], c.position[i], 1e-5f) << c.ignorePosition << c.ignoreScale;
            EXPECT_NEAR(object->transform()->localScale()[i], c.scale[i], 1e-5f) << c.ignorePosition << c.ignoreScale;
        }
        // Normalised, the enabled part spans at most 1 and is centred on the origin.
        if (!c.ignorePosition && !c.ignoreScale) {
            // Measured afresh after the change, as a check that does not rest on the table above.
            // With either flag set, the box need not be centred or of unit size.
            auto box = ModelSizeNormalize::GetObjectBounds(*object);
            ASSERT_TRUE(box);
            EXPECT_NEAR(glm::length(box->center), 0.0f, 1e-5f);
            EXPECT_NEAR(std::max({box->size().x, box->size().y, box->size().z}), 1.0f, 1e-5f);
        }
        // Each case needs a fresh instance, since the transform has been changed.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(ModelSizeNormalizeTest, AModelWithoutAnEnabledRendererHasNoBounds) {
    engine::LogCapture log;
    engine::GameObject* bare = engine::Instantiate(Model("bare", nlohmann::json::array()));
    EXPECT_FALSE(ModelSizeNormalize::GetObjectBounds(*bare));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ModelSizeNormalize::kNoRendererMessage));
    // The next model must not log the first message, so the earlier one has to be cleared before
    // its absence can be checked.
    log.Clear();
    engine::GameObject* off = engine::Instantiate(Model("off", {Box("Off", {1, 1, 1}, {0, 0, 0}, false)}));
    EXPECT_FALSE(ModelSizeNormalize::GetObjectBounds(*off));
    // Having no renderer at all and having only disabled ones are reported with different errors,
    // though neither yields bounds.
    EXPECT_FALSE(log.Contains(ModelSizeNormalize::kNoRendererMessage));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no enabled renderer"));

    // A renderer without extent gives nothing to scale by: the model stays as it is.
    engine::GameObject* flat = engine::Instantiate(Model("flat", {Box("Point", {0, 0, 0}, {1, 1, 1})}));
    // A scale other than the default of 1 makes "left as it is" different from "reset".
    flat->transform()->localScale({2, 2, 2});
    auto* normalize = flat->AddComponent<ModelSizeNormalize>();
    EXPECT_FALSE(normalize->NormalizeSize());
    EXPECT_EQ(flat->transform()->localScale(), glm::vec3(2, 2, 2));
    normalize->ResetTransform();
    EXPECT_EQ(flat->transform()->localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(flat->transform()->position(), glm::vec3(0, 0, 0));
}

// ---- the tool in a scene

struct Png {
    // The pixels are four bytes each, row after row, so an 8 by 6 picture has 192 bytes.
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Returns nothing for a missing, empty or unreadable file. The first libpng call reads the header
// and fills in the size; the format is set after it, asking for RGBA whatever the file holds, and
// before PNG_IMAGE_SIZE, which computes the buffer from it. A row stride of 0 means rows without
// padding.
std::optional<Png> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Png png{static_cast<int>(image.width), static_cast<int>(image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr)) return std::nullopt;
    return png;
}

struct AutoRenderIconsTest : IconFixture {
    AutoRenderIcons* tool = nullptr;
    void SetUp() override {
        IconFixture::SetUp();
        engine::Screen::SetSize(8, 6);  // every picture of the tool has the screen's size
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -2.5f});
        cam->AddComponent<engine::Camera>();
    }
    // The object is inactive until the models are set, so the tool cannot start with an empty
    // list. The default of 40 frames leaves room for the few models used here; with 0 frames, only
    // what activation itself does has happened.
    void Run(std::vector<std::shared_ptr<engine::TemplateAsset>> models, int frames = 40) {
        engine::GameObject* object = engine::GameObject::Create("AutoRenderIcons");
        object->SetActive(false);
        tool = object->AddComponent<AutoRenderIcons>();
        tool->_models = std::move(models);
        object->SetActive(true);
        for (int i = 0; i < frames; ++i) engine::Engine::Tick();
    }
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(AutoRenderIcons::DicPath())) names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to compare with a
        // fixed list. Listing throws if the output folder does not exist.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AutoRenderIconsTest, SetsUpTwoBackgroundCamerasAndTheOutputFolder) {
    // No frame is run, so the cameras and the folder must be there as soon as the tool is
    // activated.
    Run({}, 0);
    engine::Camera* main = engine::Camera::main();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::SolidColor);
    for (const char* name : {"White Background Camera", "Black Background Camera"}) {
        engine::GameObject* object = engine::GameObject::Find(std::string("AutoRenderIcons/") + name);
        ASSERT_TRUE(object) << name;
        auto* camera = object->GetComponent<engine::Camera>();
        // Both cameras exist but stay switched off, so they do not draw on their own in the normal
        // frame.
        EXPECT_FALSE(camera->enabled()) << name;
        // The same place as the main camera of the fixture, so both pictures show the model from
        // the same view.
        EXPECT_EQ(object->transform()->position(), glm::vec3(0, 0, -2.5f)) << name;
    }
    EXPECT_EQ(tool->_whiteCam->backgroundColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(tool->_blackCam->backgroundColor, glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(fs::is_directory(AutoRenderIcons::DicPath()));
    EXPECT_EQ(AutoRenderIcons::DicPath(), engine::Paths::DataPath() + "/Snapshots~");
}

TEST_F(AutoRenderIconsTest, WritesOnePngPerModelOfTheScreenSizeAndFinishesOnce) {
    engine::LogCapture log;
    auto bowl = Model("bowl", {Box("Bowl", {0.3f, 0.1f, 0.3f}, {2, 0, 0})});
    auto again = Model("bowl", {Box("Bowl", {1, 1, 1}, {0, 0, 0})});
    auto ball = Model("ball", {Box("Ball", {1, 1, 1}, {0, 0, 0})});
    Run({bowl, ball, again});
    EXPECT_EQ(Written(), (std::vector<std::string>{"ball.png", "bowl.png"})) << "the same name twice: the later one wins";
    EXPECT_EQ(log.Count(AutoRenderIcons::kFinished), 1);
    // One past the last index: all three models were worked through, though two of them share a
    // file name.
    EXPECT_EQ(tool->_currentModelIndex, 3);
    EXPECT_FALSE(engine::GameObject::Find("bowl(Clone)")) << "each model is destroyed after its picture";
    auto png = ReadPng(AutoRenderIcons::DicPath() + "/ball.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 8);
    EXPECT_EQ(png->height, 6);
    // Headless cameras only clear: every pixel is the background, black over black and white
    // over white, so the icon is fully transparent.
    for (std::uint8_t v : png->rgba) ASSERT_EQ(v, 0);
}

TEST_F(AutoRenderIconsTest, AnEmptyListOnlyFinishes) {
    engine::LogCapture log;
    Run({});
    EXPECT_EQ(log.Count(AutoRenderIcons::kFinished), 1);
    EXPECT_TRUE(Written().empty());
}

TEST_F(AutoRenderIconsTest, ANameThatLeavesTheFolderIsSkippedAndAModelWithoutRendererStopsTheRun) {
    engine::LogCapture log;
    // Where "../evil" would land, one level above the output folder.
    const std::string outside = engine::Paths::DataPath() + "/evil.png";
    Run({Model("../evil", {Box("A", {1, 1, 1}, {0, 0, 0})}), Model("a/b", {Box("A", {1, 1, 1}, {0, 0, 0})}),
         Model("first", {Box("A", {1, 1, 1}, {0, 0, 0})}), Model("bare", nlohmann::json::array()),
         Model("never", {Box("A", {1, 1, 1}, {0, 0, 0})})});
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(Written(), (std::vector<std::string>{"first.png"})) << "the icons before the bare model stay";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ModelSizeNormalize::kNoRendererMessage));
    EXPECT_EQ(log.Count(AutoRenderIcons::kFinished), 0) << "the run stopped at the bare model";
    // Indexes 0 and 1 were skipped and 2 was written, so the index stays at 3, the bare model, and
    // the model at 4 is not reached.
    EXPECT_EQ(tool->_currentModelIndex, 3);
}

TEST_F(AutoRenderIconsTest, WithBothIgnoreFlagsTheModelKeepsItsTemplatePlacement) {
    nlohmann::json data = {{"name", "placed"}, {"transform", {{"position", {3, 0, 0}}, {"scale", {2, 2, 2}}}},
                           {"children", {Box("A", {1, 1, 1}, {0, 0, 0})}}};
    engine::GameObject* object = engine::GameObject::Create("AutoRenderIcons");
    object->SetActive(false);
    tool = object->AddComponent<AutoRenderIcons>();
    // Both flags must be set before activation, and Run offers no place for that, so the tool is
    // put together by hand here.
    tool->_ignorePosition = tool->_ignoreScale = true;
    tool->_models = {std::make_shared<engine::TemplateAsset>("placed", data)};
    object->SetActive(true);
    // The tool starts after the second frame; the model lives until its picture is written.
    engine::GameObject* model = nullptr;
    // Stops at the first frame in which the clone exists, because ticking on could finish its
    // picture and destroy it before the checks.
    for (int i = 0; i < 5 && !model; ++i) {
        engine::Engine::Tick();
        model = engine::GameObject::Find("placed(Clone)");
    }
    ASSERT_TRUE(model);
    EXPECT_EQ(model->transform()->localPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(model->transform()->localScale(), glm::vec3(2, 2, 2));
}

}  // namespace

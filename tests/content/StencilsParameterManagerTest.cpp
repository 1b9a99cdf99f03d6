// The stencil shader parameter dictionary: its keys, the alpha scale and the lookups.
#include <gtest/gtest.h>

#include "content/param/GameParam.h"
#include "dressup/CStencilsParameterManager.h"
#include "engine/Log.h"

using namespace Morvane;

namespace {

// Stores a stencil parameter table in GameParam as its load would.
void StoreStencilTable(const std::vector<Json>& rows) {
    // Entries are matched by asset name, so the other tables in GameParam keep whatever they held.
    for (const auto& entry : GameParam::LoadList()) {
        if (entry.asset == "StencilsParameterParam") {
            // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
            // return void. A failed store ends the helper and marks the test as failed, but the
            // calling test still runs on.
            ASSERT_TRUE(entry.store(Json(rows)));
        }
    }
}

// The fixed rotator and offsets (15, 0.3, 0.7) and the default scale of 0.4 all differ from those
// of a new CStencilsShaderParameters (0, 0.5, 0.5 and 0.5), so a column that was not read shows up
// as a wrong value.
Json Row(const char* category, const char* name, const char* part, const char* shader, const char* shape, float alpha,
         float scale = 0.4f) {
    return {{"AnimalCategory", category}, {"AnimalName", name}, {"Parts", part},     {"Shader", shader},
            {"Shape", shape},             {"Alpha", alpha},     {"Scale", scale},    {"Rotator", 15.0f},
            {"TransformX", 0.3f},         {"TransformY", 0.7f}};
}

}  // namespace

TEST(StencilsParameterManager, RowsBecomeLowerCaseKeysWithOpacityFromTheTableAlpha) {
    // The rows differ in letter case throughout, but once lowered they part only at the shader
    // word, which gives two keys. The table alpha is divided by 255: 255 becomes 1.0 and 51
    // becomes 0.2.
    StoreStencilTable({Row("Cat", "Mike", "HeadLeft", "Base", "Heart", 255), Row("CAT", "mike", "headleft", "FUR", "heart", 51)});
    engine::LogCapture log;
    CStencilsParameterManager::LoadParameters();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stencils LoadParameters"));
    const auto& params = CStencilsParameterManager::Params();
    ASSERT_EQ(params.size(), 2u);
    // Presence is asserted first because at() throws on a missing key, which would hide the
    // plainer message.
    ASSERT_TRUE(params.count("cat_mike_headleft_base_heart"));
    const auto& fur = *params.at("cat_mike_headleft_fur_heart");
    EXPECT_FLOAT_EQ(fur.m_Alpha, 0.2f);
    EXPECT_FLOAT_EQ(fur.m_Scale, 0.4f);
    EXPECT_FLOAT_EQ(fur.m_Rotator, 15.0f);
    EXPECT_FLOAT_EQ(fur.m_TransformX, 0.3f);
    EXPECT_FLOAT_EQ(fur.m_TransformY, 0.7f);
    EXPECT_FLOAT_EQ(params.at("cat_mike_headleft_base_heart")->m_Alpha, 1.0f);
}

TEST(StencilsParameterManager, LookupsJoinModelPartLayerAndShapeInAnyLetterCase) {
    // Each row has a scale of its own, so the scale a lookup returns tells which row it reached.
    StoreStencilTable({Row("Cat", "Mike", "BodyRight", "Fur", "WhiteClover", 255, 0.5f),
                       Row("Cat", "Mike", "BodyRight", "Base", "WhiteClover", 255, 0.6f),
                       Row("cat", "scottishfold", "TailLeft", "base", "Fur_cut", 255, 0.7f)});
    CStencilsParameterManager::LoadParameters();
    struct Case {
        const char* model;
        EStencilsShape shape;
        EStencilsParts part;
        EStencilsShader shader;
        float scale;
    };
    // The model name already holds category and animal joined by an underscore. The key is model,
    // part, shader, shape, whereas the call takes shape before part and shader. The last case
    // shows that a shape may contain an underscore itself: cat_scottishfold_tailleft_base_fur_cut.
    for (const Case& c : {Case{"Cat_Mike", EStencilsShape::WhiteClover, EStencilsParts::BodyRight, EStencilsShader::Fur, 0.5f},
                          Case{"cat_MIKE", EStencilsShape::WhiteClover, EStencilsParts::BodyRight, EStencilsShader::Base, 0.6f},
                          Case{"Cat_ScottishFold", EStencilsShape::Fur_cut, EStencilsParts::TailLeft, EStencilsShader::Base, 0.7f}}) {
        auto set = CStencilsParameterManager::GetParameters(c.model, c.shape, c.part, c.shader);
        // Stops here on a null set, since the next line dereferences it.
        ASSERT_NE(set, nullptr) << c.model;
        EXPECT_FLOAT_EQ(set->m_Scale, c.scale) << c.model;
    }
    // The same set is shared, not copied.
    EXPECT_EQ(CStencilsParameterManager::GetParameters("Cat_Mike", EStencilsShape::WhiteClover, EStencilsParts::BodyRight,
                                                       EStencilsShader::Fur),
              CStencilsParameterManager::Params().at("cat_mike_bodyright_fur_whiteclover"));
}

TEST(StencilsParameterManager, AMissingKeyIsLoggedAndGivesNone) {
    StoreStencilTable({Row("Cat", "Mike", "HeadLeft", "Base", "Heart", 255)});
    CStencilsParameterManager::LoadParameters();
    // Capture starts after the load, so the error found below comes from the lookup.
    engine::LogCapture log;
    EXPECT_EQ(CStencilsParameterManager::GetParameters("Cat_Mike", EStencilsShape::Heart, EStencilsParts::HeadRight,
                                                       EStencilsShader::Base),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<Parameter Doesn't Exist> ID : cat_mike_headright_base_heart"));
    // The model name is used as given apart from letter case. The suffix "(Clone)" becomes part of
    // the key, so the lookup misses although the other words match the stored row. Callers have to
    // strip it first.
    EXPECT_EQ(CStencilsParameterManager::GetParameters("Cat_Mike(Clone)", EStencilsShape::Heart, EStencilsParts::HeadLeft,
                                                       EStencilsShader::Base),
              nullptr);
}

TEST(StencilsParameterManager, LoadingAgainRebuildsFromTheCurrentTable) {
    StoreStencilTable({Row("Cat", "Mike", "HeadLeft", "Base", "Heart", 255)});
    CStencilsParameterManager::LoadParameters();
    // The second table shares no key with the first, so a load that merged instead of rebuilding
    // would leave two entries.
    StoreStencilTable({Row("Cat", "Bengal", "TailRight", "Fur", "Star", 255)});
    CStencilsParameterManager::LoadParameters();
    EXPECT_EQ(CStencilsParameterManager::Params().size(), 1u);
    EXPECT_TRUE(CStencilsParameterManager::Params().count("cat_bengal_tailright_fur_star"));
}

TEST(StencilsParameterManager, ARepeatedKeyKeepsItsFirstRowAndTheRestStillLoads) {
    // The first two rows give the same key once lowered, and their scales 0.1 and 0.9 tell which
    // one was kept. The Star row stands after the repeat to show that the load goes on past it.
    StoreStencilTable({Row("Cat", "Mike", "HeadLeft", "Base", "Heart", 255, 0.1f),
                       Row("cat", "mike", "headleft", "base", "heart", 255, 0.9f),
                       Row("Cat", "Mike", "HeadLeft", "Base", "Star", 255)});
    engine::LogCapture log;
    CStencilsParameterManager::LoadParameters();
    EXPECT_EQ(CStencilsParameterManager::Params().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cat_mike_headleft_base_heart"));
    EXPECT_FLOAT_EQ(CStencilsParameterManager::Params().at("cat_mike_headleft_base_heart")->m_Scale, 0.1f);
}

TEST(StencilsParameterManager, WithoutTheParameterTableTheDictionaryStaysEmpty) {
    // The dictionary is filled first, so finding it empty later proves that a load without a table
    // clears the old entries.
    StoreStencilTable({Row("Cat", "Mike", "HeadLeft", "Base", "Heart", 255)});
    CStencilsParameterManager::LoadParameters();
    GameParam::Reset();
    engine::LogCapture log;
    CStencilsParameterManager::LoadParameters();
    EXPECT_TRUE(CStencilsParameterManager::Params().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stencil parameter table"));
}

TEST(StencilsParameterManager, MemberNamesSpellTheKeyWords) {
    EXPECT_EQ(StencilsPartsName(EStencilsParts::TailRight), "TailRight");
    // Count is no part and has no word, unlike the shape None below, which is spelled out.
    EXPECT_EQ(StencilsPartsName(EStencilsParts::Count), "");
    EXPECT_EQ(StencilsShaderName(EStencilsShader::Fur), "Fur");
    EXPECT_EQ(StencilsShapeName(EStencilsShape::None), "None");
    EXPECT_EQ(StencilsShapeName(EStencilsShape::Heart), "Heart");
    EXPECT_EQ(StencilsShapeName(EStencilsShape::Cherry), "Cherry");
    EXPECT_EQ(StencilsShapeName(EStencilsShape::Fur_default), "Fur_default");
    // A number without a named shape gives an empty word as well.
    EXPECT_EQ(StencilsShapeName(static_cast<EStencilsShape>(35)), "");
}

TEST(StencilsParameterManager, ANewSetIsAHalfSizeOpaquePatternInTheMiddle) {
    CStencilsShaderParameters set;
    // Numbers are written in their short form, 1 and not 1.0, and Coord holds the X and Y offsets
    // in that order.
    EXPECT_EQ(set.ToString(), "[Alpha : (1) / Scale : (0.5) / Rotator : (0) / Coord : (0.5,0.5)]");
    // Scale and the Y offset are left alone, so they must keep their starting 0.5 in the text.
    set.m_TransformX = 0.25f;
    set.m_Rotator = -15.0f;
    set.m_Alpha = 0.2f;
    EXPECT_EQ(set.ToString(), "[Alpha : (0.2) / Scale : (0.5) / Rotator : (-15) / Coord : (0.25,0.5)]");
}

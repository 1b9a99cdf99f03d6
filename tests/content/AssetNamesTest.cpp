// Asset, icon, material and scene names derived from master rows.
#include <gtest/gtest.h>

#include "content/master/Master.h"

using Morvane::Animal;

// The asset stem is built by cutting the table name at its underscores and capitalising each
// piece, so "disc_game_dogs" gives "DiscGameDogs". The row asset adds "Param" and the text asset
// "TextParam". The spelling of the pieces passes through unchanged, as "head_accesory" shows.
TEST(AssetNames, StemCapitalisesEveryUnderscorePiece) {
    EXPECT_EQ(Master::AssetStem("disc_game_dogs"), "DiscGameDogs");
    EXPECT_EQ(Master::DiscGameDogs::RowAssetName("disc_game_dogs"), "DiscGameDogsParam");
    EXPECT_EQ(Master::DiscGameDogs::TextAssetName("disc_game_dogs"), "DiscGameDogsTextParam");
    EXPECT_EQ(Master::HeadAccesory::RowAssetName("head_accesory"), "HeadAccesoryParam");
    EXPECT_EQ(Master::AssetStem("food"), "Food");
    EXPECT_EQ(Master::AssetStem("throw_toy"), "ThrowToy");
}

namespace {
// Design, sub, model and colour are the same for each dress built here, so a difference between
// two expected names can only come from the type.
DressParam Dress(DressType type) {
    DressParam d;
    d.type = type;
    d.design = "a";
    d.sub = "b";
    d.model = "2";
    d.color = 5;
    return d;
}
}  // namespace

// Each name takes its own share of the fields: the icon uses the design alone ("a"), the group and
// material names use design and sub ("ab"), and the prefab ends in the model ("2").
TEST(AssetNames, DressNamesFollowTheTypeArrays) {
    DressParam hood = Dress(DressType::Hood);
    EXPECT_EQ(hood.GetIconName(), "cos_clothparker_a_005");
    EXPECT_EQ(hood.GetGroupIconName(), "cos_clothparker_a");
    EXPECT_EQ(hood.GetGroupName(), "Hoodab");
    // The static overload must build the same key as the row's own method, so a group can be
    // looked up without a row in hand.
    EXPECT_EQ(DressParam::GetGroupName(DressType::Hood, "a", "b"), "Hoodab");
    EXPECT_EQ(hood.GetMaterialName(), "mt_cos_cloth_ab_005");
    EXPECT_EQ(hood.GetPrefabName("cat"), "cos_cat_clothparker2");
    EXPECT_EQ(hood.GetFurMaskName("cat"), "cos_cat_mask_clothparker");
    EXPECT_EQ(hood.GetBodyMaskName("cat"), "cos_cat_bodymask_clothparker");

    // Unique shows why one word per type is not enough: the icon says "clothunique", the prefab
    // plain "cloth", the fur mask "clothhuman", and the material has no cloth word at all.
    DressParam unique = Dress(DressType::Unique);
    EXPECT_EQ(unique.GetIconName(), "cos_clothunique_a_005");
    EXPECT_EQ(unique.GetPrefabName("cat"), "cos_cat_cloth2");
    EXPECT_EQ(unique.GetMaterialName(), "mt_cos_ab_005");
    EXPECT_EQ(unique.GetFurMaskName("cat"), "cos_cat_mask_clothhuman");

    DressParam sleeveless = Dress(DressType::Sleeveless);
    EXPECT_EQ(sleeveless.GetIconName(), "cos_clothnosleeve_a_005");
    EXPECT_EQ(sleeveless.GetGroupName(), "Sleevelessab");
}

TEST(AssetNames, DressTypeOutsideTheEnumerationNeverIndexesTheArrays) {
    // With a type value that has no array entry, the names fall back to the plain "cloth" word,
    // and the group name writes the number itself, giving "7ab".
    DressParam odd = Dress(static_cast<DressType>(7));
    EXPECT_EQ(odd.GetIconName(), "cos_cloth_a_005");
    EXPECT_EQ(odd.GetPrefabName("cat"), "cos_cat_cloth2");
    EXPECT_EQ(odd.GetFurMaskName("cat"), "cos_cat_mask_cloth");
    EXPECT_EQ(odd.GetGroupName(), "7ab");
}

// Three digits is a minimum width and not a limit: 7 becomes "007", while 1000 keeps its four
// digits, so large colours stay distinct.
TEST(AssetNames, ColourIsWrittenWithAtLeastThreeDigits) {
    SkirtParam s;
    s.design = "frill";
    s.sub = "x";
    // Only the first element spells out std::pair; it fixes the element type for the plain braced
    // ones after it.
    for (auto [color, text] : {std::pair{12, "012"}, {1000, "1000"}, {0, "000"}, {7, "007"}}) {
        s.color = color;
        // One side has to be a std::string, because two C strings cannot be joined with +.
        EXPECT_EQ(s.GetIconName(), std::string("cos_skirt_frill_") + text);
        EXPECT_EQ(s.GetMaterialName(), std::string("mt_cos_skirt_frillx_") + text);
    }
    EXPECT_EQ(s.GetGroupIconName(), "cos_skirt_frill");
    EXPECT_EQ(s.GetPrefabName("cat"), "cos_cat_skirt");
}

// The kind shows only in the icon, group icon and group names. Prefab and material always say
// "glasses", and the prefab also leaves out the sub and the animal passed in.
TEST(AssetNames, GlassesUseTheirKindInIconNamesAndOneModelName) {
    GlassAccesoryParam g;
    g.design = "round";
    g.sub = "s";
    g.color = 3;
    struct Case { GlassAccesoryType type; const char* icon; const char* group; };
    for (auto c : {Case{GlassAccesoryType::Sunglasses, "acc_sunglasses_rounds_003", "acc_sunglasses_rounds"},
                   Case{GlassAccesoryType::Glasses, "acc_glasses_rounds_003", "acc_glasses_rounds"},
                   Case{GlassAccesoryType::Nose, "acc_glasses_rounds_003", "acc_glasses_rounds"}}) {
        g.type = c.type;
        EXPECT_EQ(g.GetIconName(), c.icon);
        EXPECT_EQ(g.GetGroupIconName(), c.group);
        EXPECT_EQ(g.GetPrefabName("cat"), "acc_glasses_round");
        EXPECT_EQ(g.GetMaterialName(), "mt_acc_glasses_rounds_003");
    }
    // Nose shares its icon word with Glasses, yet its group name starts with its own type name, so
    // the two do not fall into one group.
    g.type = GlassAccesoryType::Nose;
    EXPECT_EQ(g.GetGroupName(), "Noserounds");
}

TEST(AssetNames, HeadNeckAndBodyAccessories) {
    HeadAccesoryParam h;
    h.type = HeadAccesoryAccesoryType::Cap;
    h.design = "base";
    h.sub = "ball";
    h.color = 1;
    // Head icons join design and sub ("base" + "ball"), but the prefab takes the design alone and
    // ends in "base".
    EXPECT_EQ(h.GetIconName(), "acc_head_baseball_001");
    EXPECT_EQ(h.GetGroupIconName(), "acc_head_baseball");
    EXPECT_EQ(h.GetGroupName(), "Capbaseball");
    EXPECT_EQ(h.GetPrefabName("cat"), "acc_head_base");
    EXPECT_EQ(h.GetMaterialName(), "mt_acc_head_baseball_001");
    // Without a furMask the result is an empty string and not a name with its end missing, so
    // empty can be read as "no mask".
    EXPECT_EQ(h.GetFurMaskName("cat"), "");
    h.furMask = "cap";
    EXPECT_EQ(h.GetFurMaskName("cat"), "acc_cat_accmask_cap");

    NeckAccesoryParam n;
    n.type = NeckAccesoryType::Collar;
    n.design = "bell";
    n.color = 20;
    EXPECT_EQ(n.GetIconName(), "acc_neck_bell_020");
    EXPECT_EQ(n.GetPrefabName("cat"), "acc_neck_bell");
    EXPECT_EQ(n.GetGroupName(), "Collarbell");

    BodyAccesoryParam b;
    b.design = "wing";
    b.sub = "w";
    b.color = 2;
    // Unlike head icons, body icons leave the sub out; "w" appears only in the material name.
    EXPECT_EQ(b.GetIconName(), "acc_body_wing_002");
    EXPECT_EQ(b.GetGroupIconName(), "acc_body_wing");
    EXPECT_EQ(b.GetMaterialName(), "mt_acc_body_wingw_002");
    EXPECT_EQ(b.GetPrefabName("cat"), "acc_body_wing");
    EXPECT_FALSE(b.IsSkin());
    // The skin flag changes the prefab from one name for all animals to one that contains the
    // animal.
    b.skin = true;
    EXPECT_EQ(b.GetPrefabName("cat"), "cos_cat_accessories_wing");
    EXPECT_TRUE(b.IsSkin());
}

TEST(AssetNames, SkinAndContractOperations) {
    NeckAccesoryParam n;
    SkirtParam s;
    DressParam d;
    HeadAccesoryParam h;
    GlassAccesoryParam g;
    // The calls go through the shared interface. This array, the expected flags below and the
    // loop's bound of 5 go together, so a new row must be added to all three.
    const Master::IMasterAccesoryParam* rows[] = {&n, &s, &d, &h, &g};
    bool skins[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i]->IsSkin(), skins[i]) << i;
    d.type = DressType::Unique;
    d.sortPrio = 9;
    d.price = 300;
    d.payType = Morvane::PaymantType::Ticket;
    d.description = "x";
    const Master::IMasterAccesoryParam& a = d;
    EXPECT_EQ(a.GetTypeIndex(), 2);
    EXPECT_EQ(a.GetSortPrio(), 9);
    EXPECT_EQ(a.GetPrice(), 300);
    EXPECT_EQ(a.GetPayType(), Morvane::PaymantType::Ticket);
    EXPECT_EQ(a.GetDescription(), "x");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(d.GetSwitchNames(), (std::vector<std::string>{"name", "description"}));
}

TEST(AssetNames, FoodToyFeatherAndDisc) {
    FoodParam f;
    f.dryWet = FoodDryWet::Wet;
    f.materialType = FoodMaterialType::Beef;
    f.targetAnimal = Animal::Cat;
    // The category does double duty: it is the two-digit end of both names and also the value that
    // lv() returns.
    f.categoryId = 3;
    EXPECT_EQ(f.GetIconSpriteName(), "ui_btn_wet_beef_cat_03");
    EXPECT_EQ(f.GetAssetName(), "st_wet_beef_cat_03");
    EXPECT_EQ(f.lv(), 3);

    ThrowToyParam t;
    t.type = ThrowToyType::Bone;
    t.feature = ToyFeature::Scent;
    // Toy levels are written without padding ("lv2", "lv12"), and the feature comes before the
    // type, as in "scentbone".
    t.lv = 2;
    EXPECT_EQ(t.GetIconSpriteName(), "toy_thr_lv2_scentbone");
    EXPECT_EQ(t.GetPrefabName(), "toy_thr_lv2_scentbone");
    t.type = ThrowToyType::Ball;
    t.feature = ToyFeature::Simple;
    t.lv = 12;
    EXPECT_EQ(t.GetIconSpriteName(), "toy_thr_lv12_simpleball");

    FeatherParam fe;
    fe.feature = ToyFeature::Sound;
    fe.lv = 4;
    EXPECT_EQ(fe.GetIconSpriteName(), "toy_ria_lv4_sound");
    EXPECT_EQ(fe.GetPrefabName(), "toy_ria_lv4_sound");

    DiscParam d;
    d.lv = 1;
    d.colorIndex = 7;
    EXPECT_EQ(d.GetIconSpriteName(), "toy_disc_lv1_007");
    EXPECT_EQ(d.GetPrefabName(), "toy_disc_lv1_007");
    d.colorIndex = 1234;
    EXPECT_EQ(d.GetIconSpriteName(), "toy_disc_lv1_1234");
}

TEST(AssetNames, InteriorThemeAndPattern) {
    InteriorParam in;
    in.design = "bed";
    // Index 0 adds no number at all; other indices get at least two digits, so 2 gives "02" and
    // 123 stays whole.
    for (auto [index, icon, model] : {std::tuple{0, "in_bed", "st_in_bed"}, {2, "in_bed02", "st_in_bed02"},
                                      {123, "in_bed123", "st_in_bed123"}}) {
        in.index = index;
        EXPECT_EQ(in.GetIconName(), icon);
        EXPECT_EQ(in.GetPrefabName(), model);
    }

    RoomThemeParam theme;
    theme.roomId = 3;
    // Grades count from 0 for A, so 1 gives "B" and 2 gives "C", after a room id of at least two
    // digits.
    theme.grade = 1;
    EXPECT_EQ(theme.GetSceneName(), "room03B");
    theme.roomId = 12;
    theme.grade = 2;
    EXPECT_EQ(theme.GetSceneName(), "room12C");
    theme.grade = 5;  // outside A-C: no letter, never an out-of-range read
    EXPECT_EQ(theme.GetSceneName(), "room12");
    theme.description = "d";
    EXPECT_EQ(theme.GetIconName(), "");
    EXPECT_EQ(theme.GetGroupIconName(), "");
    EXPECT_EQ(theme.GetSortPrio(), 0);
    EXPECT_EQ(theme.GetDescription(), "d");

    RoomPatternParam pattern;
    pattern.description = "p";
    EXPECT_EQ(pattern.GetIconName(), "");
    EXPECT_EQ(pattern.GetSortPrio(), 0);
    EXPECT_EQ(pattern.GetDescription(), "p");
}

TEST(AssetNames, RivalIdsNameTheCompetitionClass) {
    // The class is the thousands digit less one, so 2500 gives 1. The pairs probe both ends of the
    // range: 1000 and 5999 are the first and last ids with a class, and 999 and 6000 just outside
    // give -1.
    for (auto [id, cls] : {std::pair{2500, 1}, {999, -1}, {0, -1}, {1000, 0}, {5999, 4}, {6000, -1}, {-3, -1}})
        EXPECT_EQ(DiscGameDogsParam::CompetitionClass(id), cls) << id;
}

// The dishes of the meal and water bowls, built in code: how many pieces a dry dish shows, which
// pieces of a wet dish show, the water surface, and the fade of a removed piece.
#include <gtest/gtest.h>

#include <algorithm>

#include "care/meal/FoodDishes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"

using namespace Morvane;

namespace {

// A tick here is 0.1 s, so ten frames make one second. The fade times below are counted on that
// basis.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(0.1f);
}

// Builds Place > Dish > Contents and hands the contents back through the reference. MyContents is
// set before any tick, so it is in place when the dish starts. The dish needs a parent because the
// dry one puts its pieces beside itself, under Place.
template <class Dish>
Dish* MakeDish(engine::GameObject*& contents) {
    engine::GameObject* place = engine::GameObject::Create("Place");
    engine::GameObject* dish = engine::GameObject::Create("Dish", place);
    contents = engine::GameObject::Create("Contents", dish);
    auto* impl = dish->AddComponent<Dish>();
    impl->MyContents = contents;
    return impl;
}

}  // namespace

TEST(FoodDishes, ShownPiecesRoundDownButKeepOneWhileFoodIsLeft) {
    // Worked cases: 0.25 of 10 is 2.5, which rounds down to 2. 0.01 of 60 is 0.6, which would
    // round to 0 but is kept at 1 because some food remains. Only an exact 0 shows none.
    struct Case { float remain; int n, shown; } cases[] = {{1.0f, 60, 60}, {0.5f, 60, 30}, {0.01f, 60, 1}, {0.0f, 60, 0},
                                                          {0.25f, 10, 2}, {0.05f, 10, 1}};
    for (const Case& c : cases) EXPECT_EQ(ShownPieces(c.remain, c.n), c.shown) << c.remain << " of " << c.n;
}

TEST(FoodDishes, ADryDishFillsAPiecePerFrameAndEmptiesAsThePortionShrinks) {
    // A fixed seed makes any random choices in the dish repeat from run to run.
    engine::Random::InitState(1);
    engine::GameObject* piece = nullptr;
    auto* dry = MakeDish<EatFoodImpl_Dry>(piece);
    piece->AddComponent<FoodContent>();
    // Here the contents object is itself the piece to be copied, so it is switched off and does
    // not appear as food.
    piece->SetActive(false);
    Frames(1);
    ASSERT_NE(dry->ContentsRoot(), nullptr);
    EXPECT_EQ(dry->ContentsRoot()->parent(), dry->gameObject()->parent());
    dry->SetDishRemains(1.0f);
    Frames(30);
    EXPECT_EQ(dry->PieceCount(), 30);
    // One piece a frame would make 70 by now; the count stops at the full 60.
    Frames(40);
    EXPECT_EQ(dry->PieceCount(), 60);
    dry->SetDishRemains(0.5f);
    // Emptying also goes one piece a frame: 60 to 50 in 10 frames, then on to the 30 that half a
    // portion shows, where it stops although frames are left over.
    Frames(10);
    EXPECT_EQ(dry->PieceCount(), 50);
    Frames(30);
    EXPECT_EQ(dry->PieceCount(), 30);
    dry->SetDishRemains(0.01f);
    Frames(40);
    EXPECT_EQ(dry->PieceCount(), 1);
    dry->SetDishRemains(0.0f);
    Frames(2);
    EXPECT_EQ(dry->PieceCount(), 0);
    // PieceCount drops as soon as a piece is removed, but its object stays under the root while it
    // fades for a second. Twelve ticks are 1.2 s.
    Frames(12);  // the removed pieces have faded out and gone
    EXPECT_EQ(dry->ContentsRoot()->childCount(), 0);
    // The root is a sibling of the dish, so switching the dish off would not hide the pieces by
    // itself; the dish has to pass the change on.
    dry->SetActive(false);
    EXPECT_FALSE(dry->ContentsRoot()->activeSelf());
}

TEST(FoodDishes, AWetDishShowsItsLowestPiecesAndFadesTheHighestFirst) {
    engine::GameObject* contents = nullptr;
    auto* wet = MakeDish<EatFoodImpl_Wet>(contents);
    // The heights are out of order on purpose, so the sorted check below cannot pass on creation
    // order alone.
    const float heights[] = {0.05f, 0.01f, 0.09f, 0.03f, 0.07f, 0.02f, 0.10f, 0.04f, 0.06f, 0.08f};
    for (float h : heights) engine::GameObject::Create("Piece", contents)->transform()->localPosition({0.0f, h, 0.0f});
    Frames(1);
    ASSERT_EQ(wet->Pieces().size(), 10u);
    EXPECT_TRUE(std::is_sorted(wet->Pieces().begin(), wet->Pieces().end(),
                               [](const auto& a, const auto& b) { return a->transform()->position().y < b->transform()->position().y; }));
    auto shown = [&] {
        std::vector<bool> out;
        // A piece counts as shown if it still exists, is active and has not begun to fade. The
        // null test matters because faded pieces are destroyed while the list keeps their places.
        for (const auto& p : wet->Pieces()) out.push_back(p && p->gameObject()->activeSelf() && p->LeftTime() == 0.0f);
        return out;
    };
    for (const auto& p : wet->Pieces()) EXPECT_FALSE(p->gameObject()->activeSelf());
    wet->SetDishRemains(1.0f);
    EXPECT_EQ(shown(), std::vector<bool>(10, true));
    wet->SetDishRemains(0.25f);
    // A fade's time is still 0 until a frame has run, so without these ticks the pieces being
    // removed would count as shown. 0.25 of 10 leaves 2, the first two in the sorted list.
    Frames(2);
    std::vector<bool> lowestTwo(10, false);
    lowestTwo[0] = lowestTwo[1] = true;
    EXPECT_EQ(shown(), lowestTwo);
    Frames(12);
    EXPECT_EQ(contents->childCount(), 2);
}

TEST(FoodDishes, TheWaterSurfaceSinksAndNarrowsOnlyAfterTheDishHasStarted) {
    engine::GameObject* surface = nullptr;
    auto* water = MakeDish<EatFoodImpl_Water>(surface);
    surface->transform()->localPosition({0.0f, 0.05f, 0.0f});
    water->SetDishRemains(0.2f);  // before the start: kept as the template shows it
    EXPECT_FLOAT_EQ(surface->transform()->localPosition().y, 0.05f);
    Frames(1);
    // Height runs from 0.01 when empty to the starting 0.05 when full, so half gives 0.01 + 0.5 *
    // 0.04 = 0.03. Width runs from 0.082 to 1: 0.082 + 0.5 * 0.918 = 0.541. The y scale is left at
    // 1.
    water->SetDishRemains(0.5f);
    EXPECT_NEAR(surface->transform()->localPosition().y, 0.03f, 1e-6f);
    EXPECT_NEAR(surface->transform()->localScale().x, 0.541f, 1e-6f);
    EXPECT_FLOAT_EQ(surface->transform()->localScale().y, 1.0f);
    EXPECT_NEAR(surface->transform()->localScale().z, 0.541f, 1e-6f);
    water->SetDishRemains(0.0f);
    EXPECT_NEAR(surface->transform()->localPosition().y, 0.01f, 1e-6f);
    EXPECT_NEAR(surface->transform()->localScale().x, 0.082f, 1e-6f);
    EXPECT_NEAR(water->GetPlaneHeight(), 0.01f, 1e-6f);
}

TEST(FoodDishes, AFadingPieceLosesItsAlphaOverASecondAndGoes) {
    engine::GameObject* piece = engine::GameObject::Create("Piece");
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("piece", "Food/Transparent");
    material->color({1.0f, 1.0f, 1.0f, 1.0f});
    renderer->sharedMaterial(material);
    auto* content = piece->AddComponent<FoodContent>();
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> ref(piece);
    Frames(1);
    content->DoFadeOut();
    EXPECT_FLOAT_EQ(content->LeftTime(), 0.0f);
    Frames(5);
    EXPECT_NEAR(renderer->material()->color().a, 0.5f, 1e-4f);
    // Eleven ticks in all are 1.1 s, just past the end of the fade.
    Frames(6);
    EXPECT_FALSE(ref);
}

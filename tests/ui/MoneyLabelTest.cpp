// The "+N" money labels (their stacking by time and their picture) and the money display.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/CreateAddMoney.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "save/UserData.h"
#include "ui/UICommon.h"
#include "ui/menu/MenuContracts.h"

using namespace Morvane;

namespace {

// Fixture with a canvas, a label creator on it and a label template built in code. The creator
// answers UI_DispAddPoint by adding one holder object to the canvas, with the label as the
// holder's child.
class MoneyLabels : public ::testing::Test {
protected:
    engine::GameObject* canvas = nullptr;
    CreateAddMoney* creator = nullptr;
    std::shared_ptr<engine::Sprite> coin = std::make_shared<engine::Sprite>("coin", 8, 8, "coin");
    // Indexed by ticket kind, so the order house, dress, pet in SetUp stands for kinds 0, 1 and 2.
    std::vector<std::shared_ptr<engine::Sprite>> tickets;

    void SetUp() override {
        UICommon::RegisterTypes();
        RegisterCoreTypes();
        for (const char* n : {"house", "dress", "pet"}) tickets.push_back(std::make_shared<engine::Sprite>(n, 8, 8, n));
        canvas = engine::GameObject::Create("Canvas");
        creator = engine::GameObject::Create("Creator", canvas)->AddComponent<CreateAddMoney>();
        // The types named in this template must already be registered, hence the two calls at the
        // top of SetUp. The _addPoint field refers to the child object called "Text".
        creator->_addPointTemplate = std::make_shared<engine::TemplateAsset>(
            "Label", nlohmann::json{{"name", "Label"},
                                    {"components",
                                     {{{"type", "Image"}},
                                      {{"type", "PopAddMoney"},
                                       {"fields", {{"_iconImage", {{"$ref", ""}}}, {"_addPoint", {{"$ref", "Text"}}}}}}}},
                                    {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}});
        engine::Engine::Tick();  // Start: the listener
    }

    // The newest holder under the canvas (the creator's object is child 0).
    engine::GameObject* Gain(const CreateAddMoney::PointInfo& info, float after) {
        // Quarter-second frames: exact in binary and below the engine's longest frame.
        for (float t = 0.0f; t < after; t += 0.25f) engine::Engine::Tick(0.25f);
        // Counted after the waiting frames and just before the event, so the difference of one can
        // only come from this notification. New holders are appended, which makes the last child
        // the newest.
        const int before = canvas->transform()->childCount();
        EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, info);
        EXPECT_EQ(canvas->transform()->childCount(), before + 1);
        return canvas->transform()->GetChild(canvas->transform()->childCount() - 1)->gameObject();
    }
    // The holder carries the stacking offset and its first child is the label itself. The result
    // is null if that child has no PopAddMoney, so check it before use.
    static PopAddMoney* Label(engine::GameObject* holder) {
        return holder->transform()->GetChild(0)->gameObject()->GetComponent<PopAddMoney>();
    }
};

TEST_F(MoneyLabels, LabelsStackFortyLowerWithinTwoSecondsAndWrapAfterFifteen) {
    struct Step { float after; float y; };
    // The gap counts from the previous label, not from the start of the burst: the third comes
    // 2.75 seconds after the first but only 1.75 after the second, so it still goes down to -80. A
    // gap of exactly 2.0 already starts again at the top.
    const Step steps[] = {{0.25f, 0.0f}, {1.0f, -40.0f}, {1.75f, -80.0f}, {2.0f, 0.0f}, {0.5f, -40.0f}, {3.0f, 0.0f}, {0.25f, -40.0f}};
    for (const Step& s : steps) {
        engine::GameObject* holder = Gain({10, false, -1}, s.after);
        EXPECT_EQ(holder->name(), "Offset");
        EXPECT_FLOAT_EQ(holder->transform()->localPosition().y, s.y) << s.after;
    }
    // The burst's first label is at the top; the 16th is back there.
    std::vector<float> ys;
    // The 2.5 second wait separates this burst from the steps above. The other 15 labels follow a
    // quarter second apart, so only the count can send one back to the top: index 14 is at -560
    // and index 15 at 0.
    for (int i = 0; i < 16; ++i) ys.push_back(Gain({1, false, -1}, i == 0 ? 2.5f : 0.25f)->transform()->localPosition().y);
    EXPECT_FLOAT_EQ(ys[0], 0.0f);
    EXPECT_FLOAT_EQ(ys[1], -40.0f);
    EXPECT_FLOAT_EQ(ys[14], -40.0f * 14);
    EXPECT_FLOAT_EQ(ys[15], 0.0f);
}

TEST_F(MoneyLabels, ALabelShowsTheAmountAndTheTicketOfItsKind) {
    PopAddMoney* label = Label(Gain({250, false, -1}, 0.25f));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->_addPoint->text(), "250");
    EXPECT_EQ(label->_iconImage->sprite, nullptr);  // the template's picture is kept

    label->_ticketSprite = tickets;
    // With a real picture in place, a kind of -1 that cleared the image could be told apart from
    // one that leaves it alone.
    label->_iconImage->sprite = coin;
    label->SetPoint(9, -1);
    EXPECT_EQ(label->_iconImage->sprite, coin);
    // Each kind picks the sprite at its own index, and the amount is written as well.
    for (int kind = 0; kind < 3; ++kind) {
        label->SetPoint(3, kind);
        EXPECT_EQ(label->_iconImage->sprite, tickets[kind]);
        EXPECT_EQ(label->_addPoint->text(), "3");
    }
    // Other arguments make no label.
    const int before = canvas->transform()->childCount();
    EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, std::string("10"));
    EXPECT_EQ(canvas->transform()->childCount(), before);
}

// The window has one money text and three ticket texts, filled from the shared player data.
TEST(MoneyWindowTest, ShowsThePlayersMoneyAndOnlyThreeTicketKinds) {
    UICommon::RegisterTypes();
    engine::GameObject* root = engine::GameObject::Create("Money");
    auto* w = root->AddComponent<MoneyWindow>();
    engine::Text* texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = engine::GameObject::Create("T", root)->AddComponent<engine::Text>();
    w->MoneyText = engine::Ref<engine::Text>(texts[0]);
    w->Ticket01Text = engine::Ref<engine::Text>(texts[1]);
    w->Ticket02Text = engine::Ref<engine::Text>(texts[2]);
    w->Ticket03Text = engine::Ref<engine::Text>(texts[3]);
    // UpdateParams reads this shared save data, so the values must be set before it is called.
    // They also stay set after the test ends.
    UserSaveData& user = UserData::GetUserData().Data();
    user.point = 1234567;
    user.tickets = {5, 0, 999};
    w->UpdateParams();
    // The amount is written as plain digits, with no thousands separators.
    EXPECT_EQ(texts[0]->text(), "1234567");
    EXPECT_EQ(texts[1]->text(), "5");
    EXPECT_EQ(texts[3]->text(), "999");
    // Valid kinds are 0 to 2; these two lie just outside on either side and must be ignored. The
    // number 42 is in none of the texts beforehand, so finding it would mean that one of them was
    // written.
    w->SetTicketCount(3, 42);
    w->SetTicketCount(-1, 42);
    for (engine::Text* t : texts) EXPECT_NE(t->text(), "42");
}

}  // namespace

// The feature components the room hosts before their features are built: each shows its panel
// when started, and closing it (its button or the back key) ends the mode once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "care/TouchCommunication.h"
#include "dressup/DressChanger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"
#include "ui/UICommon.h"
#include "../ui/UITexts.h"

using namespace Morvane;

namespace {

struct PanelRig {
    engine::UIDriver driver;
    engine::GameObject* host = nullptr;
    engine::GameObject* pet = nullptr;
    int finished = 0;
    std::function<void()> finish = [this] { ++finished; };

    PanelRig() {
        UICommon::CreateEventSystem();
        uitest::UseTexts({{"Option_StaticText_Finish", "Close"},
                          {"Reward_Yes", "Yes"}});
        UserData::Init();
        host = engine::GameObject::Create("Host");
        pet = engine::GameObject::Create("Pet");
    }
    template <class T>
    T* Add() {
        return host->AddComponent<T>();
    }
    template <class T>
    T* AddAndSet() {
        T* c = Add<T>();
        c->OnFinished = finish;
        return c;
    }
};

}  // namespace

TEST(FeaturePanel, TouchWithoutAPetEndsAtOnce) {
    PanelRig rig;
    auto* touch = rig.Add<TouchCommunication>();
    touch->SetBrushing(true);
    touch->StartCommunication(nullptr, nullptr, nullptr, rig.finish, true);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(touch->IsBrushing());
    EXPECT_TRUE(touch->InFirst());
    rig.driver.Frames(1);
    EXPECT_EQ(engine::GameObject::Find("TouchCommunication"), nullptr);

}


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
#include "voice/VoiceCallName.h"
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

struct FormCase {
    const char* panel;
    std::function<void(PanelRig&)> start;
    bool closesOnBackKey = true;
};

const FormCase kForms[] = {
    {"VoiceCallName", [](PanelRig& r) { r.Add<VoiceCallName>()->StartVoiceCallName(r.pet, nullptr, nullptr, r.finish); }},
};

}  // namespace

TEST(FeaturePanel, EveryFormShowsItsPanelAndEndsOnceByItsButtonOrTheBackKey) {
    for (bool byBackKey : {false, true}) {
        for (const auto& form : kForms) {
            if (byBackKey && !form.closesOnBackKey) continue;
            SCOPED_TRACE(std::string(form.panel) + (byBackKey ? " back key" : " button"));
            PanelRig rig;
            form.start(rig);
            rig.driver.Frames(2);
            ASSERT_NE(engine::GameObject::Find(form.panel), nullptr);
            EXPECT_EQ(rig.finished, 0);
            if (byBackKey) rig.driver.Back();
            else ASSERT_TRUE(rig.driver.Press("Close"));
            rig.driver.Frames(2);
            EXPECT_EQ(rig.finished, 1);
            EXPECT_EQ(engine::GameObject::Find(form.panel), nullptr);
            rig.driver.Back();  // nothing is left to answer
            rig.driver.Frames(2);
            EXPECT_EQ(rig.finished, 1);
            engine::Object::Destroy(rig.host);
            engine::Object::Destroy(rig.pet);
            rig.driver.Frames(1);
        }
    }
}

TEST(FeaturePanel, TouchWithoutAPetEndsAtOnceAndAGoneHostTakesItsPanelWithoutAnAnswer) {
    PanelRig rig;
    auto* touch = rig.Add<TouchCommunication>();
    touch->SetBrushing(true);
    touch->StartCommunication(nullptr, nullptr, nullptr, rig.finish, true);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(touch->IsBrushing());
    EXPECT_TRUE(touch->InFirst());
    rig.driver.Frames(1);
    EXPECT_EQ(engine::GameObject::Find("TouchCommunication"), nullptr);

    rig.Add<VoiceCallName>()->StartVoiceCallName(rig.pet, nullptr, nullptr, rig.finish);
    rig.driver.Frames(1);
    ASSERT_NE(engine::GameObject::Find("VoiceCallName"), nullptr);
    engine::Object::Destroy(rig.host);
    rig.driver.Frames(2);
    EXPECT_EQ(engine::GameObject::Find("VoiceCallName"), nullptr);
    rig.driver.Back();
    rig.driver.Frames(1);
    EXPECT_EQ(rig.finished, 1);
}


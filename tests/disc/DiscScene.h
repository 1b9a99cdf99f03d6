#pragma once
// The game booted headlessly with a dog (a shiba, Hachi) in the room, for tests that play the disc
// scenes the way the player gets them: frames of one fixed length, and waits for what the screen
// shows or lets the player use. Loads may be made to come late: every finished load then waits for
// the next of the passes that deliver only every `deliveryEvery` frames.
#include <string>

#include "content/AnimalEnums.h"
#include "content/AssetBundleLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScreen.h"
#include "room/PlayRoom.h"
#include "room/RoomBoot.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "support/Frames.h"
#include "ui/BackgroundWork.h"

namespace disctest {

struct DiscScene {
    float frame;
    int deliveryEvery;
    int frames = 0;
    bool holdLoads = false;  // every finished load waits until this is cleared (a load that takes long)
    engine::UIDriver driver;

    explicit DiscScene(float frameSeconds, int deliveryEveryFrames = 1) : frame(frameSeconds), deliveryEvery(deliveryEveryFrames) {
        roomtest::BootStaticData();
        auto dog = Morvane::UserData::AddAnimalData(-1);
        dog->Data().SetDefault();
        dog->Data().SetPersonalData("Hachi", Morvane::Animal::Dog, static_cast<int>(Morvane::DogType::Shiba), -1,
                                    Morvane::Sex::Male, Morvane::AnimalCharacter{}, Morvane::AnimalCharacterDetail{},
                                    Morvane::AnimalTail::Long, 0, 0);
        driver.frame = [this] { Frame(); };
        Morvane::SceneManagement::Init();
    }

    ~DiscScene() { Morvane::AssetBundleLoader::HoldDeliveries(false); }

    void Frame() {
        ++frames;
        Morvane::AssetBundleLoader::HoldDeliveries(holdLoads || frames % deliveryEvery != 0);
        engine::Engine::Tick(frame);
        // Package reads run beside the game: they are given the time to end, so that a load is
        // delivered in the fewest frames.
        while (Morvane::OffThreadWorkRunning()) testsupport::BackgroundWorkWait();
    }

    // Runs frames until `done` holds, for at most `seconds` of game time.
    template <class Done>
    bool Until(Done done, float seconds) {
        const int max = static_cast<int>(seconds / frame);
        for (int i = 0; i < max && !done(); ++i) Frame();
        return done();
    }

    static bool Shown(const std::string& text) {
        for (const auto& item : engine::UIScreen::Items())
            if (item.label == text) return true;
        return false;
    }
    static bool Usable(const std::string& tail) { return roomtest::PlayRoom::Usable(tail); }
    bool PressWhenShown(const std::string& tail) { return Until([&] { return Usable(tail); }, 120.0f) && driver.Press(tail); }

    template <class T>
    static T* Find(const std::string& object) {
        engine::GameObject* o = engine::GameObject::Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

}  // namespace disctest

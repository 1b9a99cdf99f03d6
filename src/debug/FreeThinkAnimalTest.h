#pragma once
// FreeThinkAnimalTest: the free-think test scene's component. A developer commands one pet's
// stance moves and mind from the keyboard, through the same public operations the game's features
// use (the pet's mind, the four stance dispatchers, the move manager), and can hang the main
// camera on the pet and circle it:
//   A / S / D / F  the stand / sit / lie / sleep stance of the settings, with CountinueCnt and the
//                  parameter 3 (the pet's mind is taken away first; the command ends once the
//                  new move is installed, and logs "<pet> : Change<Stance>State : <state>")
//   G  the mind back (AttachThink, no record)   H  call the pet, then unhang the camera
//   J  restart the mind                         K  force the reset move (AnimalMoveForceIdle)
//   C  hang the camera on the pet (pitch 15 degrees, yaw 0, at the current range)
//   arrows, while the camera hangs under anything: left / right turn it round at 180 degrees a
//   second, up / down bring it nearer / farther at 0.25 a second, within 0.5 .. 1.5.
// While a stance command waits, no key is read and the camera is not placed.
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pet/mind/AnimalThinkStates.h"

namespace engine {
class GameObject;
}

namespace Morvane {

class FreeThinkAnimalTest : public engine::Behaviour {
public:
    std::vector<std::string> AdditionScenes{""};
    engine::Ref<engine::GameObject> TargetAnimal;
    AnimalThinkStand::ThinkState StandThinkState = AnimalThinkStand::ThinkState::MoveMeander_Slow;
    AnimalThinkSit::ThinkState SitThinkState = AnimalThinkSit::ThinkState::Sit_Scratch;
    AnimalThinkLie::ThinkState LieThinkState = AnimalThinkLie::ThinkState::Lieside_Lickbody;
    AnimalThinkSleep::ThinkState SleepThinkState = AnimalThinkSleep::ThinkState::Sleep_Side;
    int CountinueCnt = 5;  // spelled so: the scene data's name

    static constexpr float kStanceParameter = 3.0f;
    static constexpr float kPitch = 15.0f;         // degrees, looking down at the pet
    static constexpr float kYawSpeed = 180.0f;     // degrees per second
    static constexpr float kRangeSpeed = 0.25f;    // per second
    static constexpr float kMinRange = 0.5f, kMaxRange = 1.5f, kStartRange = 1.0f;

    // Where the camera sits in its parent's space: behind its line of sight at `range`, raised by
    // a quarter of the range.
    static glm::vec3 CameraLocalPosition(const glm::quat& localRotation, float range);

    engine::Routine StartFreeThinkAnimalTest();
    engine::Routine UpdateFreeThinkAnimalTest();
    engine::Routine OnChangeStandThink();
    engine::Routine OnChangeSitThink();
    engine::Routine OnChangeLieThink();
    engine::Routine OnChangeSleepThink();

    static void RegisterType();

protected:
    void Start() override;

private:
    template <class State>
    engine::Routine ChangeThink(void (*dispatch)(engine::GameObject*, State, int, float, ThinkFinishNotify), State state,
                                const char* text);
};

}  // namespace Morvane

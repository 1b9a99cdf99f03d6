#pragma once
// AnimalAnimationFurnitureAttachment: during the low (cat-tower) and high (window) jump
// animations it moves the pet's body up and forward over set windows of the animation's
// progress, so a jump of fixed shape lands exactly on a point of any height and distance; the
// matching jump down moves it back along the same direction and down by the same height.
// The rule: one adjustment at a time; a new jump up replaces a running one.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Routine.h"
#include "pet/body/animation/AnimalAnimationAttachment.h"

namespace Morvane {

class AnimalAnimationFurnitureAttachment : public AnimalAnimationAttachment {
public:
    // What one jump adjusts: height, forward travel up and down, and the progress windows.
    struct JumpAdjust {
        float height = 0.0f;
        float upFront = 0.0f;
        float downFront = 0.0f;
        glm::vec2 up{0.0f};
        glm::vec2 down{0.0f};
    };
    static JumpAdjust CatTowerAdjust(glm::vec3 positionDiff, float frontRate);
    static JumpAdjust WindowAdjust(glm::vec3 positionDiff, float frontRate);

    void JumpupCatTower(glm::vec3 positionDiff, float frontRate);
    void JumpupWindow(glm::vec3 positionDiff, float frontRate);
    void JumpdownCatTower();
    void JumpdownWindow();

    bool IsAdjusting() const { return _adjustPosition.IsRunning(); }
    bool IsWindow() const { return _isWindow; }

private:
    void StartAdjust(bool window, const JumpAdjust& adjust);
    void AllowDown(bool window);
    engine::Routine OnAdjustJump(float jumpHeight, float jumpUpFront, float jumpDownFront, glm::vec2 up, glm::vec2 down);
    float BaseLayerTime() const;

    bool _isWindow = false;
    engine::RoutineHandle _adjustPosition;
    bool _isDownAdjust = false;
};

}  // namespace Morvane

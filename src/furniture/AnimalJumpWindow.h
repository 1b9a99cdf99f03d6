#pragma once
// AnimalJumpWindow: a cat walks to a point on a room window's side, jumps up into the window,
// stays there, then jumps down and walks back into the room. The windows have no placed object:
// every point is at fixed room coordinates, mirrored in x for the right window, and the jumps'
// own motion carries the cat up and down (no landing correction).
#include "furniture/AnimalPerch.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalJumpWindow : public AnimalPerch<Interior_Window> {
public:
    static constexpr float WINDOW_Z = -6.0f;
    static constexpr float SIDE_Z = -3.0f;
    static constexpr float TAKE_OFF = 0.45f;

    bool JumpFix = false;
    bool JumpRight = false;
    bool ActionFix = false;
    bool ActionSit = false;
    bool AroundInRoom = false;

    glm::vec3 GetStepUpPosition() const { return _windowPosition + glm::vec3(0.0f, 0.0f, TAKE_OFF); }
    glm::vec3 GetStepPosition() const { return _windowPosition; }
    bool IsJumpWindow() const { return _isJumpWindow; }
    bool JumpSideRight() const { return _jumpSideRight; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnMountWindow(); }
    bool DrawSit() const override { return ActionFix ? ActionSit : AnimalPerch::DrawSit(); }
    bool DrawInRoom() const override { return ActionFix ? AroundInRoom : AnimalPerch::DrawInRoom(); }
    float LookSide(bool inroom) const override { return inroom && _jumpSideRight ? -1.0f : 1.0f; }

private:
    engine::Routine OnMountWindow();
    engine::Routine OnLeaveWindow();
    // -1 for the right window, +1 for the left one.
    float Side() const { return _currentInterior && _currentInterior->IsRight() ? -1.0f : 1.0f; }
    // A point on the window's side of the room, at z -3, 1.4 to 2 m from the middle.
    glm::vec3 SidePoint() const;

    glm::vec3 _windowPosition{0.0f};
    bool _jumpSideRight = false;
    bool _isJumpWindow = false;
};

}  // namespace Morvane

/*
 * Fits fixed jump animations to the real distance by adding offsets to the pet's position. The
 * Adjust functions turn the difference to the landing point into offsets and progress windows, and
 * StartAdjust hands them to a single routine that covers both the way up and the way down. Between
 * the two it waits for _isDownAdjust, which AllowDown sets only while that routine is running.
 */
#include "furniture/AnimalAnimationFurnitureAttachment.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/animation/Animator.h"

namespace Morvane {
namespace {

float Horizontal(glm::vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

// Each offset is the real difference less a fixed amount, and turns negative when the point is
// nearer than that. With positionDiff (0.3, 0.68, 0.4) and frontRate 1, h is 0.5, giving height
// 0.30, upFront 0.154 and downFront 0.226.
AnimalAnimationFurnitureAttachment::JumpAdjust AnimalAnimationFurnitureAttachment::CatTowerAdjust(glm::vec3 positionDiff,
                                                                                                  float frontRate) {
    const float h = Horizontal(positionDiff);
    return {positionDiff.y - 0.38f, (h - 0.346f) * frontRate, (h - 0.274f) * frontRate, {0.37f, 0.47f}, {0.45f, 0.55f}};
}

AnimalAnimationFurnitureAttachment::JumpAdjust AnimalAnimationFurnitureAttachment::WindowAdjust(glm::vec3 positionDiff,
                                                                                                float frontRate) {
    const float h = Horizontal(positionDiff);
    return {positionDiff.y - 0.75f, (h - 0.374f) * frontRate, (h - 0.465f) * frontRate, {0.35f, 0.5f}, {0.4f, 0.6f}};
}

void AnimalAnimationFurnitureAttachment::JumpupCatTower(glm::vec3 positionDiff, float frontRate) {
    StartAdjust(false, CatTowerAdjust(positionDiff, frontRate));
}

void AnimalAnimationFurnitureAttachment::JumpupWindow(glm::vec3 positionDiff, float frontRate) {
    StartAdjust(true, WindowAdjust(positionDiff, frontRate));
}

void AnimalAnimationFurnitureAttachment::JumpdownCatTower() { AllowDown(false); }

void AnimalAnimationFurnitureAttachment::JumpdownWindow() { AllowDown(true); }

void AnimalAnimationFurnitureAttachment::StartAdjust(bool window, const JumpAdjust& adjust) {
    if (_adjustPosition.IsRunning()) {
        engine::Log::Warning("降りる前に乗りの調整呼び出されてる");
        StopRoutine(_adjustPosition);
        _adjustPosition.reset();
    }
    _isWindow = window;
    _adjustPosition = StartRoutine(OnAdjustJump(adjust.height, adjust.upFront, adjust.downFront, adjust.up, adjust.down));
}

// The request is kept: made during the way up, it takes effect once that has finished. A mismatch
// of kinds is only logged, and the values of the jump up still apply.
void AnimalAnimationFurnitureAttachment::AllowDown(bool window) {
    if (!_adjustPosition.IsRunning()) {
        engine::Log::Warning("乗る前に降りの調整呼び出されてる");
        return;
    }
    if (_isWindow && !window) engine::Log::Warning("乗りが窓で降りがタワー呼び出されてる");
    if (!_isWindow && window) engine::Log::Warning("乗りがタワーで降りが呼び出されてる");
    _isDownAdjust = true;
}

float AnimalAnimationFurnitureAttachment::BaseLayerTime() const {
    engine::Animator* animator = MyAnimator();
    // Progress 0 lies before both windows, so without an animator the routine waits and moves
    // nothing.
    if (!animator) return 0.0f;
    return animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex("Base Layer")).normalizedTime;
}

engine::Routine AnimalAnimationFurnitureAttachment::OnAdjustJump(float jumpHeight, float jumpUpFront, float jumpDownFront,
                                                                 glm::vec2 up, glm::vec2 down) {
    _isDownAdjust = false;
    float appliedHeight = 0.0f, appliedFront = 0.0f;
    const float yaw = glm::radians(transform()->eulerAngles().y);
    const glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    // Takes totals since the phase began and adds just the part not yet applied, so movement from
    // elsewhere is kept.
    auto move = [&](float front, float height, float sign) {
        transform()->position(transform()->position() + forward * (sign * (front - appliedFront)) +
                              glm::vec3(0.0f, sign * (height - appliedHeight), 0.0f));
        appliedFront = front;
        appliedHeight = height;
    };

    float w = up.y - up.x;
    while (true) {
        const float t = BaseLayerTime();
        if (t > up.y) break;
        if (t > up.x) {
            const float k = (t - up.x) / w;
            move(jumpUpFront * k, jumpHeight * k, 1.0f);
        }
        co_await engine::NextFrame();
    }
    // A frame can step past the end of the window, so the remainder is applied here; otherwise the
    // pet would stop short.
    move(jumpUpFront, jumpHeight, 1.0f);

    while (!_isDownAdjust) co_await engine::NextFrame();

    // The way down counts from 0 again; with the old totals its first step would push the pet up
    // and forward.
    appliedHeight = appliedFront = 0.0f;
    w = down.y - down.x;
    while (true) {
        const float t = BaseLayerTime();
        if (t > down.y) break;
        if (t > down.x) {
            const float k = (t - down.x) / w;
            move(jumpDownFront * k, jumpHeight * k, -1.0f);
        }
        co_await engine::NextFrame();
    }
    move(jumpDownFront, jumpHeight, -1.0f);
    _adjustPosition.reset();
}

}  // namespace Morvane

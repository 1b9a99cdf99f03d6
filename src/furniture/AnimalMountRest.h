/*
 * Carries a pet through mounting, resting and leaving as three routines in a template, with
 * virtual hooks for what depends on the piece. Mounting hands over to OnStay, and OnSetInterior
 * can replace either with OnLeave at any wait. Three flags record how far the pet had come, so
 * that OnLeave knows whether to hop down, wait for a walk to stop or first end a pose. Each flag
 * is therefore changed just before or after the step it describes, and that order matters.
 */
#pragma once
// The bed and the cushion: the pet walks to the front of the piece, hops up, settles in the
// middle facing sideways (bed) or forward (cushion), rests in a drawn pose with a yawn now and
// then, and after its rest time hops down and walks back into the room. AnimalMountRest holds the
// shared design; the two behaviours differ only in their poses, their facing and the after-hop.
#include <functional>

#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

// The base depends on the template parameter, so its members are reached through this->; a plain
// name would not be looked up there.
template <class InteriorClass>
class AnimalMountRest : public AnimalInteriorMove<InteriorClass> {
public:
    static constexpr float REST_MIN = 45.0f;
    static constexpr float REST_MAX = 60.0f;

    bool RelaxFix = false;
    int RelaxPattern = 0;

    void SetAutomatic(std::function<void()> autoNotify) override {
        this->SetAutomaticStay(std::move(autoNotify), REST_MIN, REST_MAX);
    }
    bool IsMounted() const { return _isMountBed; }
    bool IsStaying() const { return _isStay; }
    int Pose() const { return _pose; }

    // The pose number of a draw (or of RelaxPattern when fixed); never negative.
    virtual int DrawPose() const = 0;

protected:
    using Action = AnimalAnimationCommon::Action;

    virtual void PlayPose(int pose, Action done) = 0;
    virtual glm::vec3 FacingPoint() const = 0;
    virtual float FacingTolerance() const = 0;
    virtual engine::Routine AfterHopDown() { co_return; }

    // The remainder of a negative value is negative in C++, so n is added and the remainder taken
    // again: -1 with n 3 gives -1, then 2. The divisor must be above zero.
    static int Modulo(int value, int n) { return ((value % n) + n) % n; }

    void OnSetInterior() override {
        this->StopRoutine(this->_moveRoutine);
        this->StartMove(OnLeave());
    }
    engine::Routine OnApproach() override { return OnMount(); }

    // Returns at once when there is no animation, so the rest timer in OnStay runs even for a pet
    // that cannot play poses.
    engine::Routine Play(std::function<void(Action)> action) {
        if (this->_animalAnimation) co_await this->PlayAction(std::move(action));
    }

    engine::Routine OnMount() {
        const float s = this->GetFrontRangeScale();
        InteriorClass* piece = this->_currentInterior.get();
        const glm::vec3 front = piece->GetStepUpPosition(0, s);
        this->SetCompensationStopPosition(front);
        co_await this->OnMoveTarget(front, 1.0f, 0.0f, nullptr);
        const glm::vec3 middle = piece->GetStepPosition(0, s);
        co_await this->OnTurnTarget(middle, 5.0f, nullptr);
        // Set before the hop, so a leave during it already counts the pet as being on the piece.
        _isMountBed = true;
        if (this->_animalAnimation) {
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->OnJumpUp(done); });
            // True only during the walk to the middle; OnLeave then waits for that walk to stop
            // before starting its own.
            _isApproachCencter = true;
            this->SetCompensationStopPosition(middle);
            co_await this->OnMoveTarget(middle, 0.3f, 0.0f, nullptr);
            _isApproachCencter = false;
            co_await this->OnTurnTarget(FacingPoint(), FacingTolerance(), nullptr);
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->WaitIdle(done); });
        }
        this->StartMove(OnStay());
    }

    engine::Routine OnStay() {
        float t = engine::Random::Range(5.0f, 10.0f);
        _pose = DrawPose();
        _isStay = true;
        co_await Play([this](Action done) { PlayPose(_pose, done); });
        // Comes after the first pose has been reached, so settling down does not use up the rest
        // time.
        this->BeginStay();
        while (true) {
            // Counts only the frames of this loop. Time spent in a yawn or a pose change is not
            // taken off, and the next interval of 10 to 15 seconds starts after them.
            t -= engine::Time::deltaTime();
            if (t <= 0.0f) {
                co_await OnOneshotAction(_pose);
                // The new draw may give the same pose again. It follows the yawn, which needed the
                // old pose to know how to begin.
                _pose = DrawPose();
                co_await Play([this](Action done) { PlayPose(_pose, done); });
                t = engine::Random::Range(10.0f, 15.0f);
            }
            if (this->IsStayOver()) {
                this->LeaveByItself();
                co_return;
            }
            co_await engine::NextFrame();
        }
    }

    engine::Routine OnOneshotAction(int pattern) {
        // A sleeping pet sits up before it yawns. The cushion draws only 0 or 1, so this step
        // applies to the bed.
        if (pattern == 2) co_await Play([this](Action done) { this->_animalAnimation->OnSit(done); });
        co_await Play([this](Action done) { this->_animalAnimation->OnYawn(done); });
    }

    engine::Routine OnLeave() {
        // Not yet on the piece, so there is nothing to hop down from and the pet walks straight
        // back.
        if (!_isMountBed) {
            co_await this->OnBacktoActiveArea(AnimalInteriorMoveBase::BACK_SPEED);
            this->Release();
            co_return;
        }
        if (_isApproachCencter) {
            co_await this->OnWaitStopped(true);
            _isApproachCencter = false;
        }
        const float s = this->GetFrontRangeScale();
        InteriorClass* piece = this->_currentInterior.get();
        // Takes the reciprocal of the scale that the other points use: a scale of 1.25 passes 0.8
        // here. The scale must not be zero.
        const glm::vec3 edge = piece->GetStepDownPosition(1, 1.0f / s);
        // A settled pet has to get up before it can walk to the edge; one stopped before OnStay is
        // not in a pose and skips this.
        if (_isStay) {
            co_await Play([this](Action done) { this->_animalAnimation->OnIdle(done); });
            _isStay = false;
        }
        this->SetCompensationStopPosition(edge);
        co_await this->OnMoveTarget(edge, 0.3f, 0.0f, nullptr);
        co_await this->OnTurnTarget(piece->GetStepUpPosition(0, s), 10.0f, nullptr);
        // Cleared only when the pet stands at the edge, so a leave started again before that still
        // goes through the hop down.
        _isMountBed = false;
        if (this->_animalAnimation) {
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->OnJumpDown(done); });
            co_await AfterHopDown();
        }
        co_await this->OnBacktoActiveArea(AnimalInteriorMoveBase::BACK_SPEED);
        this->Release();
    }

    bool _isMountBed = false;
    bool _isApproachCencter = false;
    bool _isStay = false;
    int _pose = 0;
};

class AnimalMountBed : public AnimalMountRest<Interior_MountBed> {
public:
    // Folds both the fixed pattern and the random draw into poses 0 to 2; a pattern of 4 gives 1,
    // the sit.
    int DrawPose() const override { return Modulo(RelaxFix ? RelaxPattern : engine::Random::Range(0, 100), 3); }

protected:
    void PlayPose(int pose, Action done) override;
    glm::vec3 FacingPoint() const override { return _currentInterior->GetBedHorizontal(); }
    float FacingTolerance() const override { return 2.0f; }
    engine::Routine AfterHopDown() override;
};

class AnimalMountCushion : public AnimalMountRest<Interior_MountCushion> {
public:
    int DrawPose() const override {
        // Two poses only: an even value lies and an odd one sits, so a fixed pattern of 3 or -1
        // sits.
        return Modulo(RelaxFix ? Modulo(RelaxPattern, 2) : engine::Random::Range(0, 100), 2);
    }

protected:
    void PlayPose(int pose, Action done) override;
    glm::vec3 FacingPoint() const override;
    // Looser than the bed's 2, so the turn towards the facing point may end further off it.
    float FacingTolerance() const override { return 10.0f; }
};

}  // namespace Morvane

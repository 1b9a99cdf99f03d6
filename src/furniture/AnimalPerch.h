#pragma once
// AnimalPerch: the stay of a pet that has jumped up onto a piece (a furniture point or a
// window): it sits or lies there looking around, now and then stretches (and takes a new
// stance) or yawns, and leaves by itself once its stay is over.
#include <memory>

#include "engine/Random.h"
#include "engine/Time.h"
#include "furniture/AnimalInteriorMove.h"

namespace Morvane {

template <class InteriorClass>
class AnimalPerch : public AnimalInteriorMove<InteriorClass> {
public:
    static constexpr float STAY_MIN = 45.0f;
    static constexpr float STAY_MAX = 60.0f;

    void SetAutomatic(std::function<void()> autoNotify) override {
        this->SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX);
    }
    int Stances() const { return _stances; }
    int Oneshots() const { return _oneshots; }

protected:
    using Action = AnimalAnimationCommon::Action;

    // The stance draw: sit (else lie), and for a sitting pet whether it looks into the room.
    virtual bool DrawSit() const { return engine::Random::Range(0, 100) < 50; }
    virtual bool DrawInRoom() const { return engine::Random::Range(0, 100) < 50; }
    // The side of the horizontal looks for a stance (+1 or -1).
    virtual float LookSide(bool inroom) const {
        (void)inroom;
        return 1.0f;
    }

    engine::Routine OnStay() {
        co_await this->WaitDriver();
        float t = engine::Random::Range(5.0f, 10.0f);
        co_await PlayStance();
        this->BeginStay();
        while (true) {
            t -= engine::Time::deltaTime();
            if (t < 0.0f) {
                auto stood = std::make_shared<bool>(false);
                co_await OnOneshotAction(stood);
                t = engine::Random::Range(10.0f, 20.0f);
                if (*stood) co_await PlayStance();
            }
            if (this->IsStayOver()) {
                this->LeaveByItself();
                co_return;
            }
            co_await engine::NextFrame();
        }
    }

private:
    // Plays a drawn stance and starts its look-around once the stance has been reached.
    engine::Routine PlayStance() {
        co_await this->WaitDriver();
        const bool sit = DrawSit();
        const bool inroom = sit ? DrawInRoom() : true;
        auto waiting = std::make_shared<bool>(true);
        auto done = [waiting] { *waiting = false; };
        if (sit) {
            this->_animalAnimation->OnSit(done);
        } else {
            this->_animalAnimation->OnLie(0, done);
        }
        this->StopAround();
        while (*waiting) co_await engine::NextFrame();
        ++_stances;
        this->StartAround(0.8f, LookSide(inroom), false);
    }

    engine::Routine OnOneshotAction(std::shared_ptr<bool> stood) {
        co_await this->WaitDriver();
        this->StopAround();
        ++_oneshots;
        if (engine::Random::Range(0, 100) < 50) {
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->OnIdle(done); });
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->OnStretch(done); });
            *stood = true;
        } else {
            co_await this->PlayAction([this](Action done) { this->_animalAnimation->OnYawn(done); });
        }
    }

    int _stances = 0;
    int _oneshots = 0;
};

}  // namespace Morvane

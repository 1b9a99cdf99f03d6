#pragma once
// The generic installers of the four stance dispatchers: each asks the pet's move manager for the
// move class and, once the move is created, hands it its count and parameter and then the move
// itself to the caller. No cancel callback: when another change replaces this one before the move
// is created, the caller hears nothing.
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkStates.h"
#include "pet/mind/stance/AnimalThinkStance.h"

namespace Morvane {

template <class MoveClass>
void InstallThinkMove(engine::GameObject* pet, int continueCnt, float param0, ThinkFinishNotify finishNotify) {
    static_assert(std::is_base_of_v<AnimalThinkStanceBase, MoveClass>, "a think move is a stance move");
    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet);
    if (!manager) {
        if (finishNotify) finishNotify(nullptr);
        return;
    }
    manager->ChangeAnimalMove<MoveClass>([continueCnt, param0, finishNotify](MoveClass* move) {
        move->SetParameter(continueCnt, param0);
        if (finishNotify) finishNotify(move);
    });
}

template <class MoveClass>
void AnimalThinkStand::ChangeStandThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                              ThinkFinishNotify finishNotify) {
    InstallThinkMove<MoveClass>(pet, continueCnt, param0, std::move(finishNotify));
}

template <class MoveClass>
void AnimalThinkSit::ChangeSitThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                          ThinkFinishNotify finishNotify) {
    InstallThinkMove<MoveClass>(pet, continueCnt, param0, std::move(finishNotify));
}

template <class MoveClass>
void AnimalThinkLie::ChangeLiesideThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                              ThinkFinishNotify finishNotify) {
    InstallThinkMove<MoveClass>(pet, continueCnt, param0, std::move(finishNotify));
}

template <class MoveClass>
void AnimalThinkSleep::ChangeSleepThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                              ThinkFinishNotify finishNotify) {
    InstallThinkMove<MoveClass>(pet, continueCnt, param0, std::move(finishNotify));
}

}  // namespace Morvane

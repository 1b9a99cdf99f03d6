/*
 * Loads the six dogs, then runs one routine that reads the keys and one per pet that sets its jaw.
 * The pet number ties everything together: it is the breed in the load list and the index into the
 * animals, hold points and toys. Changing the item replaces the contents of _toys, which the jaw
 * routines read again each frame.
 */
#include "debug/ToyHoldCheck.h"

#include "content/AssetBundleUtils.h"
#include "content/master/Master.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

int ToyHoldCheck::StepItem(int index, int step, int count) {
    if (count <= 0) return 0;
    // The remainder keeps the sign of the left side, so count is added once more: from 0 back by
    // one of five, -1 % 5 is -1, plus 5 is 4.
    return ((index + step) % count + count) % count;
}

int ToyHoldCheck::ItemId() const {
    const std::vector<int>& ids = _isDisc ? _discIds : _toyIds;
    return _itemIndex >= 0 && _itemIndex < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(_itemIndex)] : -1;
}

void ToyHoldCheck::Start() {
    std::vector<AnimalUtils::Loader::Param> params;
    for (int breed = 0; breed < ANIMAL_COUNT; ++breed) params.push_back({Animal::Dog, breed, 0, AnimalTail::Long});
    engine::Ref<ToyHoldCheck> self(this);
    _loader.LoadAnimalsAsync(params, [self] {
        if (!self) return;
        for (int i = 0; i < ANIMAL_COUNT; ++i) {
            engine::GameObject* pet = self->_loader.Instantiate(i);
            self->_animals[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(pet);
            // A pet that could not be made keeps its empty slot, so the later indices still match
            // their breeds.
            if (!pet) continue;
            pet->transform()->position(glm::vec3(SPACING * static_cast<float>(i), 0.0f, 0.0f));
            self->_animalHolds[static_cast<size_t>(i)] =
                engine::Ref<engine::Transform>(TransformSearch::SearchTransformFromNameInChildren(pet->transform(), HOLD_POINT));
        }
        self->StartRoutine(self->CheckRoutine());
    });
}

engine::Routine ToyHoldCheck::CheckRoutine() {
    _toyIds = Master::ThrowToy::GetIds();
    _discIds = Master::Disc::GetIds();
    _isDisc = false;
    _itemIndex = 0;
    // The first item is in place before the jaw routines start and the first key is read.
    engine::Routine first = LoadItem();
    co_await first;
    for (int i = 0; i < ANIMAL_COUNT; ++i) StartRoutine(JawRoutine(i));
    for (;;) {
        co_await engine::NextFrame();
        using engine::Input;
        using engine::KeyCode;
        const int count = static_cast<int>((_isDisc ? _discIds : _toyIds).size());
        bool change = false;
        if (Input::GetKeyDown(KeyCode::A)) {
            _itemIndex = StepItem(_itemIndex, 1, count);
            change = true;
        } else if (Input::GetKeyDown(KeyCode::Q)) {
            _itemIndex = StepItem(_itemIndex, -1, count);
            change = true;
        } else if (Input::GetKeyDown(KeyCode::Z)) {
            _isDisc = !_isDisc;
            // The two lists may differ in length, so an index from one is not carried over to the
            // other.
            _itemIndex = 0;
            change = true;
        } else if (Input::GetKeyDown(KeyCode::R)) {
            for (const auto& toy : _toys)
                if (toy) toy->DoRelease();
            CatchAll();
        }
        if (change) {
            engine::Routine load = LoadItem();
            co_await load;
        }
    }
}

engine::Routine ToyHoldCheck::JawRoutine(int pet) {
    for (;;) {
        // Pet and toy are looked up anew each frame, because LoadItem destroys and replaces the
        // toys while this routine runs. Without a toy the jaw value is 0.
        engine::GameObject* animal = _animals[static_cast<size_t>(pet)].get();
        if (auto* animator = animal ? animal->GetComponent<engine::Animator>() : nullptr) {
            CatchObjectToy* toy = _toys[static_cast<size_t>(pet)].get();
            animator->SetFloat(JAW_FLOAT, toy ? toy->GetJawValue() : 0.0f);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine ToyHoldCheck::LoadItem() {
    _loading = true;
    // The callback and the wait share these two values, so they outlive whichever ends first. The
    // separate flag lets a load that delivers null end the wait too.
    auto arrived = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto done = std::make_shared<bool>(false);
    auto take = [arrived, done](std::shared_ptr<engine::TemplateAsset> tree) {
        *arrived = std::move(tree);
        *done = true;
    };
    if (_isDisc) AssetBundleUtils::LoadThrowFlyingDisc(ItemId(), take);
    else AssetBundleUtils::LoadThrowToy(ItemId(), take);
    engine::WaitUntil loaded([done] { return *done; });
    co_await loaded;
    for (int i = 0; i < ANIMAL_COUNT; ++i) {
        auto& slot = _toys[static_cast<size_t>(i)];
        // The old toys stay in the mouths until the new item has arrived. If it arrived as null,
        // every slot ends up empty and CatchAll skips it.
        if (slot) engine::Object::Destroy(slot->gameObject());
        slot = nullptr;
        engine::GameObject* item = *arrived ? engine::Instantiate(*arrived) : nullptr;
        // An item without the toy behaviour stays where it was made, held by nobody.
        slot = engine::Ref<CatchObjectToy>(item ? item->GetComponent<CatchObjectToy>() : nullptr);
    }
    CatchAll();
    _loading = false;
}

void ToyHoldCheck::CatchAll() {
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        if (CatchObjectToy* toy = _toys[static_cast<size_t>(i)].get())
            toy->DoCatch(i, _animalHolds[static_cast<size_t>(i)].get(), true, false);
}

void ToyHoldCheck::RegisterType() { engine::ComponentRegistry::Register<ToyHoldCheck>("ToyHoldCheck"); }

}  // namespace Morvane

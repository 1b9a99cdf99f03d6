#pragma once
// The room menu's looping carousel of pet status cards, one card per room with a pet. With more
// than one such room the strip repeats the opposite end at each side (last room, every room,
// first room) so a swipe past an end lands on a real room. Swiping to a card, or pressing a
// card's arrows, moves the player to that card's room by reloading the room scene.
#include <any>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "ui/SwipeScrollView.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

class PetInfoManager : public engine::Behaviour {
public:
    static constexpr const char* PAGE_MARK_NAME = "Room Mark {0}";
    static constexpr float PAGE_MARK_SIZE = 50.0f;
    static constexpr float PAGE_MARK_STEP = 80.0f;

    std::shared_ptr<engine::TemplateAsset> _petInfoTemplate;
    engine::Ref<engine::GameObject> _pageGroup;
    std::shared_ptr<engine::Sprite> _pageHome;
    std::shared_ptr<engine::Sprite> _pageDot;
    engine::Ref<SwipeScrollView> SwipeSV;  // found among the children when not set

    // Builds the cards and page marks of the player's rooms with a pet and starts listening to
    // Animal_OnReload. The carousel's input stays as SetInputEnable last left it (off at first).
    void Initialize();
    // Every card shows the pet of its room again.
    void UpdateInfos();
    void SetInputEnable(bool enabled);
    // Animal_OnReload: the rooms' pets changed; the carousel is built again.
    void ReloadAnimals(const std::any& arg);
    // Makes roomId the active room, reserves a save, removes the room's pets and the pet camera
    // and reloads the room scene.
    static void ToNextRoom(int roomId);

    const std::vector<engine::Ref<PetInfo>>& Cards() const { return _cards; }
    const std::vector<engine::Ref<engine::GameObject>>& PageMarks() const { return _pageMarks; }
    bool InputEnabled() const { return _inputEnabled; }

    static void RegisterType();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PetInfo* AddCard(int roomIndex, const std::vector<int>& roomIds);
    void AddPageMark(int index, int count, bool home);

    std::vector<engine::Ref<PetInfo>> _cards;
    std::vector<engine::Ref<engine::GameObject>> _pageMarks;
    bool _inputEnabled = false;
};

}  // namespace Morvane

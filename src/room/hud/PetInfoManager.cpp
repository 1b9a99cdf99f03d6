/*
 * Turns the user's room list into carousel cards and page marks, and routes swipes and arrow
 * presses to a room change. Initialize does the building: AddCard fills _cards and the swipe view
 * in step, and AddPageMark adds one mark per room rather than per card. Initialize clears nothing
 * itself, so a second build has to go through ReloadAnimals, which tears the old objects down
 * first. _inputEnabled survives a rebuild and is applied to the new cards.
 */
#include "room/hud/PetInfoManager.h"

#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"

namespace Morvane {

namespace {

// Adding and removing both build their delegate here, so that the two calls name the same manager
// and method.
EventNotifier::WeakDelegate ReloadListener(PetInfoManager* manager) {
    return EventNotifier::WeakDelegate::Bind(manager, &PetInfoManager::ReloadAnimals);
}

}  // namespace

void PetInfoManager::Awake() {
    if (!SwipeSV) SwipeSV = engine::Ref<SwipeScrollView>(GetComponentInChildren<SwipeScrollView>(true));
}

void PetInfoManager::OnDestroy() { EventNotifier::RemoveListener(EventNotifier::Type::Animal_OnReload, ReloadListener(this)); }

void PetInfoManager::Initialize() {
    std::vector<int> roomIds;
    // A negative inRoomAnimalID means no pet; 0 is a valid pet id and gets a card.
    for (const auto& room : UserData::GetUserData().GetRoomDatas())
        if (room && room->inRoomAnimalID >= 0) roomIds.push_back(room->id);
    const int n = static_cast<int>(roomIds.size());
    const int active = UserData::GetUserData().Data().activeRoomId;

    // The strip: with more than one room, the last room, every room, then the first room.
    std::vector<int> order;
    // These are indices into roomIds, not room ids. Three rooms give 2, 0, 1, 2, 0; a single room
    // gives just 0.
    if (n > 1) order.push_back(n - 1);
    for (int k = 0; k < n; ++k) order.push_back(k);
    if (n > 1) order.push_back(0);
    for (int k : order) AddCard(k, roomIds);

    if (_pageGroup) _pageGroup->SetActive(n > 1);
    for (int i = 0; i < n; ++i) AddPageMark(i, n, roomIds[static_cast<size_t>(i)] == active);

    if (SwipeSV) {
        // With several rooms, position 0 is the repeated last room, so the search starts at 1. For
        // rooms 10, 11, 12 with 12 active the strip is 12, 10, 11, 12, 10 and the focus is 3. A
        // lone card is focused whether or not its room is active; without a match the focus stays
        // -1.
        int focus = -1;
        if (_cards.size() == 1) focus = 0;
        for (size_t i = 1; i < _cards.size() && focus < 0; ++i)
            if (_cards[i] && _cards[i]->ManagerRoomID() == active) focus = static_cast<int>(i);
        SwipeSV->SetFocusIndex(focus);
        // Attached after the focus is set, so that setting the focus cannot reach this handler and
        // load a room.
        SwipeSV->OnIndexChanged = [this](int index) {
            if (index >= 0 && index < static_cast<int>(_cards.size()) && _cards[static_cast<size_t>(index)])
                ToNextRoom(_cards[static_cast<size_t>(index)]->ManagerRoomID());
        };
    }
    EventNotifier::AddListener(EventNotifier::Type::Animal_OnReload, ReloadListener(this));
    SetInputEnable(_inputEnabled);
}

PetInfo* PetInfoManager::AddCard(int roomIndex, const std::vector<int>& roomIds) {
    engine::GameObject* parent = gameObject();
    if (SwipeSV && SwipeSV->GetScrollRect() && SwipeSV->GetScrollRect()->content)
        parent = SwipeSV->GetScrollRect()->content->gameObject();
    engine::GameObject* object = engine::Instantiate(_petInfoTemplate, parent);
    PetInfo* card = object ? object->GetComponent<PetInfo>() : nullptr;
    if (!card) return nullptr;
    const int n = static_cast<int>(roomIds.size());
    if (card->_animator) card->_animator->enabled(false);
    card->SetArrowDisp(n > 1);
    // Neighbours wrap around: of three rooms, index 0 has 2 on its left and index 2 has 0 on its
    // right. A single room is its own neighbour, but its arrows are hidden.
    const int left = roomIds[static_cast<size_t>(roomIndex == 0 ? n - 1 : roomIndex - 1)];
    const int right = roomIds[static_cast<size_t>(roomIndex + 1 >= n ? 0 : roomIndex + 1)];
    for (auto [button, room] : {std::pair{card->_leftButton.get(), left}, std::pair{card->_rightButton.get(), right}}) {
        if (!button) continue;
        // The room id is captured by value because the loop variables are gone when the click
        // comes.
        button->onClick.AddListener([this, room = room] {
            ToNextRoom(room);
            // Blocks further presses and swipes once a room change has been asked for.
            SetInputEnable(false);
        });
    }
    card->ManagerRoomID(roomIds[static_cast<size_t>(roomIndex)]);
    // OnIndexChanged uses the swipe view's index to look up _cards, so both must receive the same
    // cards in the same order.
    _cards.emplace_back(card);
    if (SwipeSV) SwipeSV->AddItem(card, card);
    return card;
}

void PetInfoManager::AddPageMark(int index, int count, bool home) {
    engine::GameObject* mark = engine::GameObject::Create(TextData::Fill(PAGE_MARK_NAME, {std::to_string(index)}),
                                                          _pageGroup ? _pageGroup.get() : gameObject());
    auto* rect = mark->AddComponent<engine::RectTransform>();
    rect->sizeDelta({PAGE_MARK_SIZE, PAGE_MARK_SIZE});
    // Centres the row on the group: three marks sit at -80, 0 and 80, two at -40 and 40.
    rect->anchoredPosition({PAGE_MARK_STEP * static_cast<float>(index) -
                                PAGE_MARK_STEP * static_cast<float>(count - 1) * 0.5f,
                            0.0f});
    mark->AddComponent<engine::Image>()->sprite = home ? _pageHome : _pageDot;
    _pageMarks.emplace_back(mark);
}

void PetInfoManager::UpdateInfos() {
    for (const auto& card : _cards) {
        if (!card) continue;
        auto room = UserData::GetRoomData(card->ManagerRoomID());
        // A room that is gone or has no pet passes null to the card.
        auto pet = room ? room->InRoomAnimalData() : nullptr;
        card->SetAnimalStatus(pet.get());
    }
}

void PetInfoManager::SetInputEnable(bool enabled) {
    _inputEnabled = enabled;
    if (SwipeSV) SwipeSV->enabled(enabled);
    for (const auto& card : _cards) {
        if (!card) continue;
        if (card->_leftButton) card->_leftButton->interactable(enabled);
        if (card->_rightButton) card->_rightButton->interactable(enabled);
    }
}

void PetInfoManager::ReloadAnimals(const std::any&) {
    if (SwipeSV) {
        // The handler goes first, so that emptying the swipe view cannot trigger a room change;
        // the items go before the cards they refer to are destroyed.
        SwipeSV->OnIndexChanged = nullptr;
        SwipeSV->ClearItems();
    }
    for (const auto& card : _cards)
        if (card) engine::Object::Destroy(card->gameObject());
    for (const auto& mark : _pageMarks)
        if (mark) engine::Object::Destroy(mark.get());
    _cards.clear();
    _pageMarks.clear();
    // Initialize adds the listener again, so the current one is removed to keep a single
    // registration.
    EventNotifier::RemoveListener(EventNotifier::Type::Animal_OnReload, ReloadListener(this));
    Initialize();
}

void PetInfoManager::ToNextRoom(int roomId) { SceneManagement::LoadRoomSceneOf(roomId); }

void PetInfoManager::RegisterType() {
    engine::ComponentRegistry::Register<PetInfoManager>("PetInfoManager")
        .Field("_petInfoTemplate", &PetInfoManager::_petInfoTemplate)
        .Field("_pageGroup", &PetInfoManager::_pageGroup)
        .Field("_pageHome", &PetInfoManager::_pageHome)
        .Field("_pageDot", &PetInfoManager::_pageDot)
        .Field("SwipeSV", &PetInfoManager::SwipeSV);
}

}  // namespace Morvane

#pragma once
// The room editors' components (so far), added by the room to its object "House": the large
// interior editor (InteriorChanger), the small-interior editor (SmallInteriorChanger), the
// floor/carpet/wallpaper pattern painter (RoomChanger), the theme change (RoomThemeChanger) and
// the catnip points (FavoritePointEditor). Each receives what it edits in place (the active
// room's arrays, the room's placements) and calls OnFinished once when it closes; the editing
// itself comes with the editors, and until then each is a panel that the player closes, with
// nothing changed and no shop asked for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "furniture/SmallInterior.h"
#include "room/RoomFSM.h"
#include "save/FavoritePoint.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class InteriorChanger : public FeatureScreen<InteriorChanger> {
public:
    static constexpr const char* kName = "InteriorChanger";
    std::array<int32_t, SAVE_INTERIOR_CNT>* _interiorIdList = nullptr;  // the room's, edited in place
    std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT> _interiorList{};
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    bool IsGoShop = false;  // the player asked for the interior shop
};

// One owned small interior as the editor's icon shows it.
struct SmallInteriorIconParam {
    int id = 0;
    int count = 0;  // owned minus placed in this room
    int sortPrio = 0;
    std::string description;
};

class SmallInteriorChanger : public FeatureScreen<SmallInteriorChanger> {
public:
    static constexpr const char* kName = "SmallInteriorChanger";
    std::vector<RoomFSM::SmallInteriorObjectParam>* _smallInteriorParamList = nullptr;  // the room's, in place
    engine::Ref<SmallInteriorLocatorParent> _smallInteriorLocatorParent;
    std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT> _interiorList{};
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    std::vector<SmallInteriorIconParam> _iconParamList;
    bool GoShop = false;
};

class RoomChanger : public FeatureScreen<RoomChanger> {
public:
    static constexpr const char* kName = "RoomChanger";
    int _roomDataId = DEFAULT_ROOM_ID;
    std::array<int32_t, SAVE_ROOM_PATTERN_CNT>* _idList = nullptr;  // the room's, edited in place
    std::function<void()> OnLoaded;  // the painter's previews are in

protected:
    void Start() override {
        OnLoadedResources = OnLoaded;
        FeatureScreen::Start();
    }
};

class RoomThemeChanger : public FeatureScreen<RoomThemeChanger> {
public:
    static constexpr const char* kName = "RoomThemeChanger";
    std::function<void()> OnLoaded;  // the theme previews are in

protected:
    void Start() override {
        OnLoadedResources = OnLoaded;
        FeatureScreen::Start();
    }
};

class FavoritePointEditor : public FeatureScreen<FavoritePointEditor> {
public:
    static constexpr const char* kName = "FavoritePoint";
    std::vector<FavoritePointParam> _existsInteriorParams;
    std::vector<FavoritePointParam> _smallInteriorParams;
    std::vector<engine::Ref<SmallInteriorLocator>> _smallInteriorLocators;
    int _count = 0;  // catnip left; below the player's count when some was used
};

}  // namespace Morvane

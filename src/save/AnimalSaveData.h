#pragma once
// AnimalSaveData: one pet's record, a fixed 308-byte block inside the player record (no length
// in front). This header holds the block layout; the care rules live with AnimalDataAccessor.
// The rule that matters when reading: the 40-byte name field must hold a zero byte, otherwise
// the block (and so the file copy) is damaged. A name is stored as its bytes, at most 39 of them
// (not checked as UTF-8), and a name read is written back unchanged.
#include <array>
#include <cstdint>
#include <string>

#include "save/CStencilsShaderParameters.h"
#include "content/AnimalEnums.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

constexpr int SAVE_NAME_LENGTH_MAX = 10;
constexpr int SAVE_ACCESORY_POSITION_CNT = 6;

// A pet's stencil painting (64 bytes).
struct SStencilsParamSaveData {
    static constexpr int SIZE = 64;
    int32_t PartsIndex = 0;
    int32_t ShapeIndex = -1;
    int32_t ColorIndex = -1;
    float BaseXCoord = 0, BaseYCoord = 0, BaseScale = 0.5f, BaseRotator = 0, BaseAlpha = 1;
    float FurXCoord = 0, FurYCoord = 0, FurScale = 0.5f, FurRotator = 0, FurAlpha = 1;
    float Color_R = 0, Color_G = 0, Color_B = 0;

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    void Write(DataStream& s) const;
    void Read(DataStream& s);
    SStencilsParamSaveData Clone() const { return *this; }
    void SetDefault() { *this = SStencilsParamSaveData(); }
    // Layer 0 is the base layer; any other value the fur layer.
    CStencilsShaderParameters GetParam(int layer) const;
    bool operator==(const SStencilsParamSaveData&) const = default;
};

struct AnimalSaveData {
    static constexpr int SIZE = 308;
    static constexpr int NAME_FIELD_SIZE = 40;

    int32_t id = 0;
    Animal animal = Animal::Dog;
    int32_t typeInAnimal = 0;
    int32_t color = 0;
    Sex sex = Sex::Male;
    AnimalCharacter character = AnimalCharacter::Fine;
    AnimalCharacterDetail characterDetail = AnimalCharacterDetail::Fine0;
    AnimalTail tailType = AnimalTail::Long;
    int32_t personal = 0;
    AnimalMood mood = AnimalMood::VeryBad;
    float moodVal = 0, full = 0, clean = 0, thrirsty = 0;
    int32_t lv = 0, exp = 0;
    int32_t touchLv = 0, discLv = 0, walkLv = 0, toyLv = 0, featherLv = 0;
    int32_t performanceFlag = 0, performanceNotifyFlag = 0;  // AnimalPerformanceFlag bits
    int32_t moodTimer = 0, actionRejectCount = 0, favoriteFoodCount = 0;
    FoodMaterialType favoriteFoodMaterial = FoodMaterialType::Chicken;
    FoodDryWet favoriteFoodDryWet = FoodDryWet::Dry;
    int32_t dryFoodCorrectMinutes = 0;
    float dryFoodCorrectValue = 0;
    int32_t wetFoodCorrectMinutes = 0;
    float wetFoodCorrectValue = 0;
    AnimalTouchNode favoriteTouchNode = AnimalTouchNode::None, hateTouchNode = AnimalTouchNode::None;
    AnimalTouchNode favoriteBrushingNode = AnimalTouchNode::None, hateBrushingNode = AnimalTouchNode::None;
    ThrowToyType favoriteToyType = ThrowToyType::Ball;
    ToyFeature favoriteToyFeature = ToyFeature::Simple;
    ToyThrowType favoriteToyThrow = ToyThrowType::Normal;
    ToyFeature favoriteFeatherFeature = ToyFeature::Simple;
    FeatherActionType favoriteFeatherAction = FeatherActionType::Normal;
    std::string name;
    std::array<int32_t, SAVE_ACCESORY_POSITION_CNT> accesories{-1, -1, -1, -1, -1, -1};
    int32_t voiceIndex = 0;
    int32_t expLimit = 0;
    int32_t eventFlag = 0;  // AnimalEventFlag bits
    SStencilsParamSaveData stencilData;
    int32_t ARactionCount = 0;

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    bool operator==(const AnimalSaveData&) const = default;

    // The values of a new pet (the name, identity and favourites are set by SetPersonalData).
    void SetDefault();
    // Stores who the pet is and draws its food, toy, feather and touch favourites.
    void SetPersonalData(const std::string& name_, Animal animal_, int typeInAnimal_, int color_, Sex sex_,
                         AnimalCharacter character_, AnimalCharacterDetail characterDetail_, AnimalTail tailType_,
                         int personal_, int voiceIndex_);
    void ResetAccesories() { accesories.fill(-1); }
    void UpdateFavoriteFoodParam();
    void UpdateFavoriteToyParam();
    void UpdateFavoriteFeatherParam();
    // Draws the four touch and brushing nodes from the touch-favourite table (none without it).
    void LotTouchFavorite();
    AnimalSaveData Clone() const { return *this; }

    // `text` as stored in the name field: up to a zero byte, as it is when it fits in 39 bytes,
    // else cut to 39 bytes or fewer before a character that would not fit whole.
    static std::string FitName(const std::string& text);
};

}  // namespace Morvane

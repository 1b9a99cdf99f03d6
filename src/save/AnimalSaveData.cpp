/*
 * Turns a pet's record into its fixed block of bytes and back, and fills in the values of a new
 * pet. Writing and reading walk the fields in the same order through a DataStream, and the stencil
 * painting uses that same stream, so its bytes sit inline before the last field. The block has no
 * field tags: a field added or moved on one side alone shifts what follows it. For a new pet, the
 * defaults go in before the personal data, since they clear the touch and brushing nodes that the
 * personal data draws.
 */
#include "save/AnimalSaveData.h"

#include <algorithm>

#include "content/param/GameParam.h"
#include "engine/Random.h"

namespace Morvane {

// The block sizes count a float as 4 bytes: the painting's 3 integers and 13 floats make 16 * 4 =
// 64.
static_assert(sizeof(float) == 4);

// The commas run left to right, so the bytes follow the order written here, and Read has to name
// the same fields in the same order.
void SStencilsParamSaveData::Write(DataStream& s) const {
    s.Write(PartsIndex), s.Write(ShapeIndex), s.Write(ColorIndex);
    for (float v : {BaseXCoord, BaseYCoord, BaseScale, BaseRotator, BaseAlpha, FurXCoord, FurYCoord, FurScale,
                    FurRotator, FurAlpha, Color_R, Color_G, Color_B})
        s.Write(v);
}

// Reads from wherever the stream stands, which lets the pet's record load its painting in place.
// Nothing is checked here; the callers check the length or the state of the stream.
void SStencilsParamSaveData::Read(DataStream& s) {
    PartsIndex = s.ReadInt32(), ShapeIndex = s.ReadInt32(), ColorIndex = s.ReadInt32();
    for (float* v : {&BaseXCoord, &BaseYCoord, &BaseScale, &BaseRotator, &BaseAlpha, &FurXCoord, &FurYCoord,
                     &FurScale, &FurRotator, &FurAlpha, &Color_R, &Color_G, &Color_B})
        *v = s.ReadSingle();
}

Bytes SStencilsParamSaveData::GetBytes(int) const {
    DataStream s;
    Write(s);
    return s.ToArray();
}

bool SStencilsParamSaveData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    // Both tests come before the first read, so a refusal leaves the fields untouched, and subspan
    // is undefined for a range outside the buffer. A size above 64 is accepted, but only 64 bytes
    // are used.
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), SIZE));
    Read(s);
    return true;
}

// The values are matched by position to x, y, scale, rotator and alpha, so their order matters.
// The colour is not part of the result.
CStencilsShaderParameters SStencilsParamSaveData::GetParam(int layer) const {
    if (layer == 0) return {BaseXCoord, BaseYCoord, BaseScale, BaseRotator, BaseAlpha};
    return {FurXCoord, FurYCoord, FurScale, FurRotator, FurAlpha};
}

namespace {

// One of `values`, uniformly.
template <class E, size_t N>
E Pick(const E (&values)[N]) {
    // Relies on Range leaving out its upper bound: for an array of 4 the index has to be 0 to 3.
    return values[engine::Random::Range(0, static_cast<int>(N))];
}

}  // namespace

// Works on an existing record as well as a fresh one, but moodVal, moodTimer and expLimit keep
// whatever they held; in a fresh record that is 0.
void AnimalSaveData::SetDefault() {
    mood = AnimalMood::Normal;
    actionRejectCount = 0;
    favoriteFoodCount = 0;
    exp = touchLv = discLv = walkLv = toyLv = featherLv = 0;
    performanceFlag = performanceNotifyFlag = 0;
    dryFoodCorrectMinutes = wetFoodCorrectMinutes = 0;
    dryFoodCorrectValue = wetFoodCorrectValue = 0;
    favoriteTouchNode = hateTouchNode = favoriteBrushingNode = hateBrushingNode = AnimalTouchNode::None;
    lv = 1;
    full = 0.8f;
    clean = 1.0f;
    thrirsty = 0.19999999f;  // one single-precision step below 0.2 (0x3E4CCCCC)
    ResetAccesories();
    eventFlag = 0;
    stencilData.SetDefault();
    ARactionCount = 1;
}

// The name is kept whole in memory and cut only when the block is written, so a long name can come
// back shorter after a load. Each call draws the favourites anew.
void AnimalSaveData::SetPersonalData(const std::string& name_, Animal animal_, int typeInAnimal_, int color_,
                                     Sex sex_, AnimalCharacter character_, AnimalCharacterDetail characterDetail_,
                                     AnimalTail tailType_, int personal_, int voiceIndex_) {
    name = name_;
    animal = animal_;
    typeInAnimal = typeInAnimal_;
    color = color_;
    sex = sex_;
    character = character_;
    characterDetail = characterDetail_;
    tailType = tailType_;
    personal = personal_;
    voiceIndex = voiceIndex_;
    UpdateFavoriteFoodParam();
    UpdateFavoriteToyParam();
    UpdateFavoriteFeatherParam();
    LotTouchFavorite();
}

// Kind and material are drawn independently, giving 2 * 4 = 8 possible pairs.
void AnimalSaveData::UpdateFavoriteFoodParam() {
    static constexpr FoodDryWet kinds[] = {FoodDryWet::Dry, FoodDryWet::Wet};
    static constexpr FoodMaterialType materials[] = {FoodMaterialType::Chicken, FoodMaterialType::Beef,
                                                     FoodMaterialType::Fish, FoodMaterialType::Mix};
    favoriteFoodDryWet = Pick(kinds);
    favoriteFoodMaterial = Pick(materials);
}

// Three independent draws, so 2 * 3 * 2 = 12 combinations; a value left out of these arrays can't
// become a favourite.
void AnimalSaveData::UpdateFavoriteToyParam() {
    static constexpr ThrowToyType types[] = {ThrowToyType::Ball, ThrowToyType::Bone};
    static constexpr ToyFeature features[] = {ToyFeature::Scent, ToyFeature::Simple, ToyFeature::Sound};
    static constexpr ToyThrowType throws[] = {ToyThrowType::High, ToyThrowType::Normal};
    favoriteToyType = Pick(types);
    favoriteToyFeature = Pick(features);
    favoriteToyThrow = Pick(throws);
}

// Drawn apart from the toy's feature, so a pet may like one feature in toys and another in
// feathers.
void AnimalSaveData::UpdateFavoriteFeatherParam() {
    static constexpr ToyFeature features[] = {ToyFeature::Simple, ToyFeature::Sound, ToyFeature::Scent};
    static constexpr FeatherActionType actions[] = {FeatherActionType::Normal, FeatherActionType::Rapid,
                                                    FeatherActionType::Slow, FeatherActionType::Vertical};
    favoriteFeatherFeature = Pick(features);
    favoriteFeatherAction = Pick(actions);
}

void AnimalSaveData::LotTouchFavorite() {
    // With no table loaded the four nodes keep what they hold, which is None after SetDefault.
    if (auto table = GameParam::AnimalTouchFavoriteTableParam()) table->Lot(*this);
}

std::string AnimalSaveData::FitName(const std::string& text) {
    std::string fitted = text.substr(0, text.find('\0'));
    // A name that fits is stored byte for byte, whatever its bytes: the loader takes any bytes
    // before the zero, and a name read is written back as it was read.
    constexpr size_t kMost = NAME_FIELD_SIZE - 1;
    if (fitted.size() <= kMost) return fitted;
    // A longer one is cut before the character the field cannot hold whole: back over at most
    // the three bytes that continue a UTF-8 sequence.
    size_t cut = kMost;
    // With 38 ASCII bytes and then a 3-byte character, the cut starts at 39, inside that
    // character, steps back to its first byte at 38 and leaves 38 bytes. If byte 39 starts a
    // character, nothing moves and 39 bytes stay.
    for (int back = 0; back < 3 && cut > 0 && (static_cast<uint8_t>(fitted[cut]) & 0xC0) == 0x80; ++back) --cut;
    fitted.resize(cut);
    return fitted;
}

// The sum has to stay at SIZE: 41 four-byte values (164), the name (40), six accessories (24),
// three integers (12), the painting (64) and the last counter (4) make 308.
Bytes AnimalSaveData::GetBytes(int) const {
    DataStream s;
    s.Write(id), s.WriteEnum(animal), s.Write(typeInAnimal), s.Write(color), s.WriteEnum(sex);
    s.WriteEnum(character), s.WriteEnum(characterDetail), s.WriteEnum(tailType), s.Write(personal);
    s.WriteEnum(mood), s.Write(moodVal), s.Write(full), s.Write(clean), s.Write(thrirsty);
    s.Write(lv), s.Write(exp), s.Write(touchLv), s.Write(discLv), s.Write(walkLv), s.Write(toyLv);
    s.Write(featherLv), s.Write(performanceFlag), s.Write(performanceNotifyFlag), s.Write(moodTimer);
    s.Write(actionRejectCount), s.Write(favoriteFoodCount), s.WriteEnum(favoriteFoodMaterial);
    s.WriteEnum(favoriteFoodDryWet), s.Write(dryFoodCorrectMinutes), s.Write(dryFoodCorrectValue);
    s.Write(wetFoodCorrectMinutes), s.Write(wetFoodCorrectValue), s.WriteEnum(favoriteTouchNode);
    s.WriteEnum(hateTouchNode), s.WriteEnum(favoriteBrushingNode), s.WriteEnum(hateBrushingNode);
    s.WriteEnum(favoriteToyType), s.WriteEnum(favoriteToyFeature), s.WriteEnum(favoriteToyThrow);
    s.WriteEnum(favoriteFeatherFeature), s.WriteEnum(favoriteFeatherAction);
    // Zero-filled first: FitName gives at most 39 bytes, so at least one zero is left for SetBytes
    // to find, and the padding is the same for equal names.
    uint8_t field[NAME_FIELD_SIZE] = {};
    std::string fitted = FitName(name);
    std::copy(fitted.begin(), fitted.end(), field);
    s.Write(std::span<const uint8_t>(field));
    for (int32_t a : accesories) s.Write(a);
    s.Write(voiceIndex), s.Write(expLimit), s.Write(eventFlag);
    stencilData.Write(s);
    s.Write(ARactionCount);
    return s.ToArray();
}

// The version argument is ignored, so the same layout is expected whatever version the caller
// passes.
bool AnimalSaveData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    DataStream s;
    // The stream gets exactly 308 bytes, so reads can't run on into the data behind this pet.
    s.Assign(buf.subspan(static_cast<size_t>(offset), SIZE));
    // Everything is decoded into a scratch record that replaces this one only at the end; on false
    // the pet keeps its former values.
    AnimalSaveData r;
    r.id = s.ReadInt32(), r.animal = s.ReadEnum<Animal>(), r.typeInAnimal = s.ReadInt32();
    r.color = s.ReadInt32(), r.sex = s.ReadEnum<Sex>(), r.character = s.ReadEnum<AnimalCharacter>();
    r.characterDetail = s.ReadEnum<AnimalCharacterDetail>(), r.tailType = s.ReadEnum<AnimalTail>();
    r.personal = s.ReadInt32(), r.mood = s.ReadEnum<AnimalMood>(), r.moodVal = s.ReadSingle();
    r.full = s.ReadSingle(), r.clean = s.ReadSingle(), r.thrirsty = s.ReadSingle();
    r.lv = s.ReadInt32(), r.exp = s.ReadInt32(), r.touchLv = s.ReadInt32(), r.discLv = s.ReadInt32();
    r.walkLv = s.ReadInt32(), r.toyLv = s.ReadInt32(), r.featherLv = s.ReadInt32();
    r.performanceFlag = s.ReadInt32(), r.performanceNotifyFlag = s.ReadInt32(), r.moodTimer = s.ReadInt32();
    r.actionRejectCount = s.ReadInt32(), r.favoriteFoodCount = s.ReadInt32();
    r.favoriteFoodMaterial = s.ReadEnum<FoodMaterialType>(), r.favoriteFoodDryWet = s.ReadEnum<FoodDryWet>();
    r.dryFoodCorrectMinutes = s.ReadInt32(), r.dryFoodCorrectValue = s.ReadSingle();
    r.wetFoodCorrectMinutes = s.ReadInt32(), r.wetFoodCorrectValue = s.ReadSingle();
    r.favoriteTouchNode = s.ReadEnum<AnimalTouchNode>(), r.hateTouchNode = s.ReadEnum<AnimalTouchNode>();
    r.favoriteBrushingNode = s.ReadEnum<AnimalTouchNode>(), r.hateBrushingNode = s.ReadEnum<AnimalTouchNode>();
    r.favoriteToyType = s.ReadEnum<ThrowToyType>(), r.favoriteToyFeature = s.ReadEnum<ToyFeature>();
    r.favoriteToyThrow = s.ReadEnum<ToyThrowType>(), r.favoriteFeatherFeature = s.ReadEnum<ToyFeature>();
    r.favoriteFeatherAction = s.ReadEnum<FeatherActionType>();
    uint8_t field[NAME_FIELD_SIZE];
    s.ReadInto(field);
    // Bytes behind the first zero are dropped, and the next write puts zeros there. An empty name,
    // with a zero in the first byte, is accepted.
    const uint8_t* end = std::find(field, field + NAME_FIELD_SIZE, 0);
    if (end == field + NAME_FIELD_SIZE) return false;
    r.name.assign(reinterpret_cast<const char*>(field), static_cast<size_t>(end - field));
    for (int32_t& a : r.accesories) a = s.ReadInt32();
    r.voiceIndex = s.ReadInt32(), r.expLimit = s.ReadInt32(), r.eventFlag = s.ReadInt32();
    r.stencilData.Read(s);
    r.ARactionCount = s.ReadInt32();
    // One check after the last read covers the whole walk, so the values in the scratch record
    // count for nothing until it passes.
    if (s.Failed()) return false;
    *this = std::move(r);
    return true;
}

}  // namespace Morvane

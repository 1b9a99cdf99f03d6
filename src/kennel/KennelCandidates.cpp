// The kennel's candidates: the breed records of the player's colours, the making of candidates
// (fixed ones of a colour or random ones among the owned colours) and the rooms a later visit
// offers.
#include <algorithm>

#include "content/master/Master.h"
#include "core/AppUtils.h"
#include "core/sound/Audio.h"
#include "engine/Random.h"
#include "kennel/KennelFSM.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

// The position in the array is the breed's type number, so the order must stay fixed;
// GetColorTextId builds text ids from these names, and a changed spelling would ask for another
// id.
constexpr std::array<const char*, 8> CAT_TYPE_NAMES = {"Mike",       "ScottishFold", "AmericanShorthair", "Bengal",
                                                       "Abyssinian", "RussianBlue",  "BritishShorthair",  "ExoticShorthair"};
constexpr std::array<const char*, 6> DOG_TYPE_NAMES = {"Shiba",    "Chihuahua",     "ToyPoodle",
                                                       "LabradorRetriever", "FrenchBulldog", "GermanShepherd"};

// The values in random order: each gets a fresh random sort key.
template <class T>
std::vector<T> Shuffled(std::vector<T> values) {
    // The keys are drawn once, before sorting. Drawing them inside the comparison would give it
    // changing answers, which a sort does not allow.
    std::vector<std::pair<float, T>> keyed;
    for (const T& v : values) keyed.emplace_back(engine::Random::Value(), v);
    // Only the keys are compared, so T needs no ordering of its own, and values with equal keys
    // keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) values[i] = keyed[i].second;
    return values;
}

int RandomSexOrTail() { return engine::Random::Range(0, 2); }

}  // namespace

// The index is made for Animal::Cat, so typeInAnimal is read as a cat breed. The result can be
// null, and callers test it before reading the colour list.
std::shared_ptr<const AnimalColorSetting> KennelFSM::ColorTable(int typeInAnimal) const {
    return AnimalColorSetting::Get(AnimalColorSetting::Index(Animal::Cat, typeInAnimal));
}

// A linear search by animal and breed. The -1 for a missing record is handled by each caller:
// BuildSelectAnimalParams skips the owned colour, while CreateSpawnAnimalParams falls back to
// index 0.
int KennelFSM::SelectAnimalIndex(Animal animal, int typeInAnimal) const {
    for (size_t i = 0; i < _animalSelectParam.size(); ++i)
        if (_animalSelectParam[i].animal == animal && _animalSelectParam[i].typeInAnimal == typeInAnimal)
            return static_cast<int>(i);
    return -1;
}

// Works in two passes: first one record per cat breed with every colour closed, then the owned
// colours open their entries. The records must all exist before the second pass, because it looks
// them up by breed.
void KennelFSM::BuildSelectAnimalParams() {
    _animalSelectParam.clear();
    for (int type = 0; type < CAT_TYPE_COUNT; ++type) {
        SelectAnimal record;
        record.typeInAnimal = type;
        auto table = ColorTable(type);
        // A breed without a colour table gets empty flag lists, so the range check below rejects
        // its owned colours and the breed is never un-excluded here.
        const size_t n = table ? table->_colorList.size() : 0;
        record.colorsIsOpen.assign(n, false);
        record.colorsIsNew.assign(n, false);
        _animalSelectParam.push_back(std::move(record));
    }
    for (const AnimalColorSaveData& owned : UserData::GetAnimalColorDataList()) {
        const int index = SelectAnimalIndex(owned._animal, owned._type_in_animal);
        if (index < 0) continue;
        SelectAnimal& record = _animalSelectParam[static_cast<size_t>(index)];
        const int color = owned._color_index;
        // The colour comes from the save and the list length from the table, so an index the table
        // does not have is dropped instead of being written past the end.
        if (color < 0 || color >= static_cast<int>(record.colorsIsOpen.size())) continue;
        record.colorsIsOpen[static_cast<size_t>(color)] = true;
        record.colorsIsNew[static_cast<size_t>(color)] = owned._is_new;
        // One valid owned colour is enough to let the breed into the random draw, which skips
        // excluded records.
        record.exclude = false;
    }
}

// Sets up fixed mode for one breed and colour category, then runs the overload without parameters,
// which reads these members. They must therefore all be set before that call.
void KennelFSM::CreateSpawnAnimalParams(Animal animal, int typeInAnimal, int colorCategory) {
    _randomSpawn = false;
    _animal = animal;
    _typeInAnimal = typeInAnimal;
    _selectAnimalIndex = std::max(0, SelectAnimalIndex(animal, typeInAnimal));
    // A sex or tail index of 2 or more means "draw one for each candidate"; 0 and 1 would fix the
    // value.
    _selectSexIndex = 2;
    _selectTailIndex = 2;
    _selectColorIndex = colorCategory;
    _colorTable = ColorTable(typeInAnimal);
    _tmpAnimal = animal;
    _tmpTypeInAnimal = typeInAnimal;
    _tmpAnimalIndex = _selectAnimalIndex;
    _tmpColorIndex = colorCategory;
    _tmpSexIndex = 0;
    _tmpTailIndex = 0;
    CreateSpawnAnimalParams();
}

// Builds one AnimalParam per spawn point into _spawnAnimalParams. The candidates on show are
// described by _animalParams, which SpawnJoin replaces later, so calling this does not disturb
// them.
void KennelFSM::CreateSpawnAnimalParams() {
    const int n = _spawnPointCount;
    // Fixed mode: the category's colour values in random order, repeated only once all were used.
    bool haveColorList = false;
    std::vector<int> colorList;
    if (!_randomSpawn) {
        if (!_colorTable) {
            haveColorList = true;
            // Without a table each candidate gets colour -1. The list holds at least one entry,
            // which keeps the modulo in the loop from dividing by zero.
            colorList.assign(static_cast<size_t>(std::max(n, 1)), -1);
        } else if (_selectColorIndex >= 0 && _selectColorIndex < static_cast<int>(_colorTable->_colorList.size()) &&
                   !_colorTable->_colorList[static_cast<size_t>(_selectColorIndex)].colors.empty()) {
            haveColorList = true;
            // A category that is out of range or has no colours leaves haveColorList false, and
            // the loop then draws among the open categories instead.
            colorList = Shuffled(_colorTable->_colorList[static_cast<size_t>(_selectColorIndex)].colors);
        }
    }
    // Random mode: distinct breeds while there are enough; fewer breeds than spawn points repeat
    // them in order (breed i mod count), so every spawn point still gets a candidate.
    std::vector<int> breeds;
    if (_randomSpawn) {
        for (size_t i = 0; i < _animalSelectParam.size(); ++i)
            if (!_animalSelectParam[i].exclude) breeds.push_back(static_cast<int>(i));
        breeds = Shuffled(breeds);
        if (breeds.empty()) breeds.push_back(0);  // nothing owned: the first breed, colour -1
    }
    const auto personalIds = Master::AnimalPersonality::GetIds();

    _spawnAnimalParams.clear();
    for (int i = 0; i < n; ++i) {
        AnimalParam p;
        // The counter is not reset here, so candidates of a later batch get uids that continue
        // after the earlier ones.
        p.uid = _spawnedCnt++;
        if (_randomSpawn) {
            // With breeds shuffled to {4, 0, 2} and five spawn points, the candidates take records
            // 4, 0, 2, 4, 0.
            const SelectAnimal& record = _animalSelectParam[static_cast<size_t>(breeds[static_cast<size_t>(i) % breeds.size()])];
            p.animal = record.animal;
            p.typeInAnimal = record.typeInAnimal;
            p.sex = static_cast<Sex>(RandomSexOrTail());
            p.tailType = static_cast<AnimalTail>(RandomSexOrTail());
            p.isRandomSex = true;
        } else {
            p.animal = _animal;
            p.typeInAnimal = _typeInAnimal;
            p.isRandomSex = _selectSexIndex >= 2;
            p.sex = static_cast<Sex>(p.isRandomSex ? RandomSexOrTail() : _selectSexIndex);
            p.tailType = static_cast<AnimalTail>(_selectTailIndex >= 2 ? RandomSexOrTail() : _selectTailIndex);
        }
        if (haveColorList) {
            p.colorCategory = _selectColorIndex;
            // Colours {7, 4, 9} on five spawn points give 7, 4, 9, 7, 4.
            p.color = colorList[static_cast<size_t>(i) % colorList.size()];
            p.isRandomColor = false;
        } else {
            p.isRandomColor = true;
            auto table = p.animal == Animal::Cat ? ColorTable(p.typeInAnimal) : nullptr;
            const int recordIndex = SelectAnimalIndex(p.animal, p.typeInAnimal);
            if (table && !table->_colorList.empty() && recordIndex >= 0) {
                const SelectAnimal& record = _animalSelectParam[static_cast<size_t>(recordIndex)];
                std::vector<int> open;
                for (size_t c = 0; c < record.colorsIsOpen.size(); ++c)
                    if (record.colorsIsOpen[c]) open.push_back(static_cast<int>(c));
                // With no open category, the colour and its category stay at the defaults of
                // AnimalParam.
                if (!open.empty()) {
                    p.colorCategory = AppUtils::RandomValue(open);
                    // The open indices come from flags sized by this same breed's table, so the
                    // category is a valid position in _colorList.
                    const auto& colors = table->_colorList[static_cast<size_t>(p.colorCategory)].colors;
                    p.color = colors.empty() ? -1 : AppUtils::RandomValue(colors);
                }
            }
        }
        p.character = static_cast<AnimalCharacter>(engine::Random::Range(0, 3));
        // Each character owns a block of three details, so the detail always belongs to the
        // character drawn above: character 2 with a draw of 1 gives detail 7.
        p.characterDetail = static_cast<AnimalCharacterDetail>(static_cast<int>(p.character) * 3 + engine::Random::Range(0, 3));
        p.personal = personalIds.empty() ? 0 : AppUtils::RandomValue(personalIds);
        // The voice depends on the character, so it is computed after the character is drawn.
        p.voiceIndex = Audio::CalcVoiceIndex(p.animal, p.character);
        _spawnAnimalParams.push_back(p);
    }
    if (_spawnAnimalParams.empty()) return;
    // The selectors open on the cat being shown.
    const AnimalParam& first = _spawnAnimalParams.front();
    _tmpAnimal = first.animal;
    _tmpTypeInAnimal = first.typeInAnimal;
    _tmpSexIndex = static_cast<int>(first.sex);
    _tmpColorIndex = first.colorCategory;
    _tmpTailIndex = static_cast<int>(first.tailType);
    _tmpAnimalIndex = std::max(0, SelectAnimalIndex(first.animal, first.typeInAnimal));
}

// A room is offered when its inRoomAnimalID is negative, meaning that no animal lives there.
std::vector<KennelFSM::RoomSelectorRoomInfo> KennelFSM::CollectSelectableRooms() {
    std::vector<RoomSelectorRoomInfo> rooms;
    const auto records = UserData::GetRoomDatas();
    for (const auto& room : records)
        if (room->inRoomAnimalID < 0) rooms.push_back({room->id, room->roomDataId, room->sortNumber});
    // Unlocked rooms without a record add a single entry with id -1, however many there are. Three
    // active rooms and two records give {-1, 1, 2}; InitResult turns the -1 into a real record
    // once the room is chosen.
    if (UserData::GetActiveRoomCount() > static_cast<int>(records.size()))
        rooms.push_back({-1, 1, static_cast<int>(records.size())});
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const RoomSelectorRoomInfo& a, const RoomSelectorRoomInfo& b) { return a._sortNumber < b._sortNumber; });
    return rooms;
}

std::string KennelFSM::GetColorTextId(Animal animal, int typeInAnimal, int colorCategory) {
    const char* breed = nullptr;
    if (animal == Animal::Cat && typeInAnimal >= 0 && typeInAnimal < static_cast<int>(CAT_TYPE_NAMES.size()))
        breed = CAT_TYPE_NAMES[static_cast<size_t>(typeInAnimal)];
    if (animal == Animal::Dog && typeInAnimal >= 0 && typeInAnimal < static_cast<int>(DOG_TYPE_NAMES.size()))
        breed = DOG_TYPE_NAMES[static_cast<size_t>(typeInAnimal)];
    // An unknown breed yields an empty id, which UpdatePetInfo shows as blank text. Cat breed 3
    // with category 2 yields "BengalColorType2".
    if (!breed) return {};
    return std::string(breed) + "ColorType" + std::to_string(colorCategory);
}

}  // namespace Morvane

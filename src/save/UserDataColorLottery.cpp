// UserData: the coat-colour lottery. A draw picks a breed uniformly among the open cat breeds
// that still have undrawn colours, then one of that breed's colours uniformly, so a breed with
// many colours is as likely as one with few.
#include <algorithm>

#include "content/param/AnimalColorSetting.h"
#include "engine/Random.h"
#include "save/UserData.h"
#include "save/UserDataState.h"

namespace Morvane {
namespace {

using detail::PlayerRecord;
using detail::UserDataStatic;


// A null list means that nothing is owned, which leaves every colour of the open breeds in the
// draw.
bool Owns(const std::vector<AnimalColorSaveData>* owned, int breed, int color) {
    if (!owned) return false;
    return std::any_of(owned->begin(), owned->end(), [&](const AnimalColorSaveData& c) {
        return c._animal == Animal::Cat && c._type_in_animal == breed && c._color_index == color;
    });
}

bool SameColour(const AnimalColorSaveData& c, Animal animal, int typeInAnimal, int colorIndex) {
    return c._animal == animal && c._type_in_animal == typeInAnimal && c._color_index == colorIndex;
}

}  // namespace

// Builds the pool once, then draws without replacement, so no colour comes up twice in one call.
// The result is shorter than limit when the pool runs out, and empty when limit is 0 or less.
std::vector<AnimalColorSaveData> UserData::LotteryAnimalColorInner(int limit,
                                                                   const std::vector<AnimalColorSaveData>* owned) {
    struct Breed {
        int type;
        std::vector<int> colors;
    };
    std::vector<Breed> breeds;
    for (int breed = 0; breed < static_cast<int>(CatType::Count); ++breed) {
        if (std::find(NotOpenTypes.begin(), NotOpenTypes.end(), static_cast<CatType>(breed)) != NotOpenTypes.end())
            continue;
        auto row = AnimalColorSetting::Get(AnimalColorSetting::Index(Animal::Cat, breed));
        if (!row) continue;
        Breed candidates{row->_animalType, {}};
        for (int j = 0; j < static_cast<int>(row->_colorList.size()); ++j)
            if (!Owns(owned, row->_animalType, j)) candidates.colors.push_back(j);
        // A breed with no colour left must stay out, because the draw below picks an index into
        // colors and needs at least one entry.
        if (!candidates.colors.empty()) breeds.push_back(std::move(candidates));
    }
    std::vector<AnimalColorSaveData> result;
    for (int n = limit; n > 0 && !breeds.empty(); --n) {
        // With two breeds holding 8 and 1 colours, each breed has a chance of 1/2 on the first
        // draw, so a given colour of the first has 1/16 and the single colour of the second has
        // 1/2.
        int b = engine::Random::Range(0, static_cast<int>(breeds.size()));
        Breed& breed = breeds[static_cast<size_t>(b)];
        int c = engine::Random::Range(0, static_cast<int>(breed.colors.size()));
        result.emplace_back(Animal::Cat, breed.type, breed.colors[static_cast<size_t>(c)]);
        // The colour goes before the breed: breed is a reference into breeds, and erasing that
        // entry ends its use.
        breed.colors.erase(breed.colors.begin() + c);
        if (breed.colors.empty()) breeds.erase(breeds.begin() + b);
    }
    return result;
}

void UserData::LotteryAnimalColorFirst(int count) {
    UserDataStatic().firstAnimalColorLotteryResult = LotteryAnimalColorInner(count, nullptr);
}

// Null until LotteryAnimalColorFirst has run; a draw that found nothing gives an empty list
// instead. The pointer leads into the static state, so a later first draw changes what it shows.
const std::vector<AnimalColorSaveData>* UserData::FirstAnimalColorLotteryResult() {
    auto& result = UserDataStatic().firstAnimalColorLotteryResult;
    return result ? &*result : nullptr;
}

std::vector<AnimalColorSaveData> UserData::LotteryAndSaveAnimalColorInGame() {
    int bones = PlayerRecord().gachaBone;
    if (bones <= 0) return {};
    std::vector<AnimalColorSaveData> drawn = LotteryAnimalColorInner(bones, &PlayerRecord().animalColorDataList);
    for (const auto& colour : drawn) SetAnimalColorData(colour);
    // Only colours really drawn are paid for: with 5 bones and 3 colours left, 3 are drawn and 2
    // bones remain.
    PlayerRecord().gachaBone -= static_cast<int32_t>(drawn.size());
    return drawn;
}

// The span views the live list. SetAnimalColorData may append and move the storage, so fetch the
// span again after such a call.
std::span<const AnimalColorSaveData> UserData::GetAnimalColorDataList() { return PlayerRecord().animalColorDataList; }

// A colour already held is overwritten where it stands, new mark included, so saving it again adds
// no second entry and keeps the list order.
void UserData::SetAnimalColorData(const AnimalColorSaveData& data) {
    auto& list = PlayerRecord().animalColorDataList;
    for (auto& held : list) {
        if (SameColour(held, data._animal, data._type_in_animal, data._color_index)) {
            held = data;
            return;
        }
    }
    list.push_back(data);
}

void UserData::SetAnimalColorNewOff(Animal animal, int typeInAnimal, int colorIndex) {
    for (auto& held : PlayerRecord().animalColorDataList) {
        if (SameColour(held, animal, typeInAnimal, colorIndex)) {
            held.SetNewDisable();
            return;
        }
    }
}

}  // namespace Morvane

#pragma once
// AnimalDataAccessor: owns one pet's record in memory. The player record holds one per pet,
// shared so that features can keep weak handles to a pet that may be given away.
#include <cstdint>
#include <memory>

#include "save/AnimalSaveData.h"

namespace Morvane {

class AnimalDataAccessor : public SaveDataAccessor<AnimalSaveData> {
public:
    AnimalDataAccessor() = default;
    explicit AnimalDataAccessor(const AnimalSaveData& data) : SaveDataAccessor(data) {}

    int32_t Id() const { return _data.id; }

protected:
    int64_t _prevDiffMin = -1;  // minutes of the previous play-time care update
};

using AnimalDataAccessorPtr = std::shared_ptr<AnimalDataAccessor>;

}  // namespace Morvane

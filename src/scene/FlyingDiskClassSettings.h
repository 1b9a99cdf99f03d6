#pragma once
// The disc competition's classes, from beginner to master; the competition argument carries one.
#include <cstdint>

namespace Morvane {

class FlyingDiskClassSettings {
public:
    enum class FlyingDiskClass : int32_t { BEGINNER = 0, AMATUER = 1, SEMIPROFESSIONAL = 2, PROFESSIONAL = 3, MASTER = 4 };
    static constexpr int CLASS_COUNT = 5;
};

}  // namespace Morvane

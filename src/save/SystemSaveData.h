#pragma once
// SystemSaveData: the device settings of the system file (36 bytes): volumes, screen
// resolution and quality, accepted terms and privacy versions, tutorial repetition and the voice
// noise threshold. A block shorter than 36 bytes is damaged.
#include <functional>

#include "core/SaveDataInterfaces.h"

namespace Morvane {

constexpr int MAX_VOLUME_VALUE = 10;

struct SystemSaveData {
    static constexpr int SIZE = 36;
    int32_t _seVolume = 10;
    int32_t _bgmVolume = 10;
    int32_t _voiceVolume = 10;
    int32_t _resolutionValue = 2;
    int32_t _qualityValue = 7;
    int32_t _termsOfServiceVersion = 0;
    int32_t _privacyPolicyVersion = 0;
    int32_t _tutorialSetting = 1;
    float _voiceNoiseAdjust = -1;

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    SystemSaveData Clone() const { return *this; }
    bool operator==(const SystemSaveData&) const = default;
};

class SystemSaveDataAccessor : public SaveDataAccessor<SystemSaveData> {
public:
    // -144 dB for 0, else 20 log10(linear * defaultVolume / 10).
    static float Linear2Decibel(int linear, float defaultVolume);
    // The mixer parameters "BGMVolume" (factor 0.6), "SEVolume" and "AnimalVolume" (factor 1)
    // from the saved levels.
    void SetVolume() const;
    // The saved resolution step (through the resolution applier) and the rendering quality level.
    void SetScreenSettings() const;

    // Who applies a resolution step: the screen-settings subsystem sets it when it registers.
    using ResolutionApplier = std::function<void(int step)>;
    static void SetResolutionApplier(ResolutionApplier applier);
};

}  // namespace Morvane

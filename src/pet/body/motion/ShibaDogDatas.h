#pragma once
// ShibaDogDatas: the measured speeds of the pet's walk animations and the measures of its jumps,
// for a model of scale 1. The walk table links the animator's "Speed" value (row i belongs to
// 0.1 + i / 100) to the ground speed the walk-run blend covers; the locomotion asks for metres per
// second, takes the nearest row's value and plays the animation faster or slower by the rest.
// The rule: every lookup takes the model scale (the pet's lossy scale x) and converts world
// metres to table metres itself; the tables are one set shared by every pet.
#include <vector>

namespace Morvane {

class ShibaDogDatas {
public:
    struct WalkData {
        WalkData(float s, bool e) : speed(s), enabled(e) {}
        WalkData(const WalkData&) = default;
        float speed;   // metres per second at scale 1
        bool enabled;  // a steady row: the pet may keep walking at it
    };
    struct JumpData {
        JumpData() : JumpData(0, 0, 0, 0) {}
        JumpData(float v, float t, float r, float h) : value(v), time(t), range(r), height(h) {}
        JumpData(const JumpData&) = default;
        JumpData& operator=(const JumpData&) = default;
        bool IsNone() const { return value == 0 && time == 0 && range == 0 && height == 0; }
        float value;   // the animator's "JumpHeight"
        float time;    // seconds
        float range;   // metres
        float height;  // metres
    };

    static const std::vector<WalkData> m_WalkData;   // 91 rows
    static const std::vector<JumpData> m_PounceData;  // 1 row
    static const std::vector<JumpData> m_JumpData;    // 11 rows
    static constexpr float _allowArea = 0.03f;        // height tolerance of every jump lookup

    static float GetMpsFromValue(float value);
    static float GetSpeedScale(float value, float mps);
    static int BinarySearchFromMps(float mps, bool& stayEnabled);
    static int ComeNearStayEnable(int index, float mps);
    // `scale` goes in as the model scale and comes back as the play-speed factor.
    static float GetValueFromMps(float mps, float& scale, bool stay);
    static float GetStopMomentum(float scale);

    static int JustJumpValuePounce(float range, float time, float scale);
    static int JustJumpValuePounce(float range, float time, float height, float scale);
    static int JustJumpValueHigh(float range, float time, float height, float scale, float& jumpValue);
    static JumpData GetJumpDataFromHeight(float height, float scale);
    static JumpData GetJumpDataFromHeightOver(float height, float scale);
    static JumpData GetPounceDataFromHeight(float height, float scale);
    static bool CheckHeightArea(float height, float scale, bool superJump);

private:
    static bool Matches(const JumpData& row, float height, float scale);
};

}  // namespace Morvane

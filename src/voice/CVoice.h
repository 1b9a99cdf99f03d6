#pragma once
// The voice comparison: CVoice reduces a recording (mono samples at 44100 Hz, normalised so the
// loudest is 1) to voiced blocks of dots and scores two reduced recordings against each other
// with a rate between 0 and 1. A dot is a sample after which the magnitude drops; a run of
// `noiseContinue` quiet dots (below `noise`) closes a block, which is trimmed of its trailing
// quiet dots and dropped when fewer than `noiseVert` remain. Two blocks are aligned on their
// highest dots and every pair of dots walked outward from there scores for a similar spacing
// and a similar value; two voices score the blocks of the shorter one against the longer one in
// time order.
// The rules: the block still open when the recording ends is kept as it is (trailing quiet dots,
// any size); the running best block rate carries over from one block to the next; the rate is
// divided by the longer voice's block count, so a difference in blocks costs. Pure computation:
// no engine object, no shared state (it runs on the analysis thread).
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Morvane {

class CBlock {
public:
    struct SDot {
        SDot(int i_index, float f_value) : index(i_index), value(f_value) {}
        int index;
        float value;
    };

    void RegisterDot(int index, float value);
    // Drops the trailing quiet dots; clears the block when fewer than noiseVert remain.
    // Whether the block still holds dots.
    bool RemoveNoise(float noise, int noiseVert);
    void Clear();
    int DotsCount() const { return static_cast<int>(_dots.size()); }
    const std::vector<SDot>& Dots() const { return _dots; }
    // The highest dot's position in Dots(), -1 while there is none.
    int HighestIndex() const { return _highest; }

    // The block with fewer dots is block0 (this one only when it has strictly fewer).
    float Comp(const CBlock& block, glm::vec2 rates, glm::vec2 maxs) const;
    // block0 must have no more dots than block1.
    static float Comp(const CBlock& block0, const CBlock& block1, glm::vec2 rates, glm::vec2 maxs);

    std::string ToString() const;

private:
    std::vector<SDot> _dots;  // in sample order
    int _highest = -1;
};

class CVoice {
public:
    CVoice() : CVoice(0.0f, 0, 0) {}
    CVoice(float noise, int noiseVert, int noiseContinue);

    // The dot extraction over a whole recording.
    static CVoice Analize(const std::vector<float>& samples, float noise, int noiseVert, int noiseContinue);

    void Reset();
    void RegisterDot(int index, float value);
    void Terminate();

    const std::vector<CBlock>& Blocks() const { return _blocks; }

    // The voice with fewer blocks is voice0 (this one when it has fewer or as many).
    float Comp(const CVoice& voice, glm::vec2 rates, glm::vec2 maxs) const;
    // voice0 must have no more blocks than voice1.
    static float Comp(const CVoice& voice0, const CVoice& voice1, glm::vec2 rates, glm::vec2 maxs);

    std::string ToString() const;

private:
    std::vector<CBlock> _blocks;
    float _noise;
    int _noiseVert;
    int _noiseContinue;
    int _tmpNoiseContinue = 0;
    bool _isNoisy = false;
};

}  // namespace Morvane

#pragma once
// Stand-in for the engine-wide release of assets nothing references and the full garbage
// collection: with shared ownership nothing is left to free, so both only count their calls,
// which is what callers and tests can observe.
namespace engine {

class AssetMemory {
public:
    static void UnloadUnusedAssets() { ++State().unloads; }
    static void CollectGarbage() { ++State().collections; }
    static int UnloadUnusedAssetsCount() { return State().unloads; }
    static int CollectGarbageCount() { return State().collections; }
    static void Reset() { State() = {}; }

private:
    struct Counters {
        int unloads = 0;
        int collections = 0;
    };
    static Counters& State() {
        static Counters counters;
        return counters;
    }
};

}  // namespace engine

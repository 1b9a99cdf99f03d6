#pragma once
// AnalyticsDataFile: the app counters counted since the last merge, and their carry-over file
// "analytics.data" in the persistent folder. Gameplay code updates the counters under the
// app-record lock (Update); the save writer's thread merges them into the file after every
// save-file write (SaveAnalyticsData). The rule that matters: nothing counted is lost or counted
// twice. The merge copies and zeroes the counters under the lock, adds the file's counts, and
// replaces the file atomically; if that fails the file is unchanged, so only the copy taken from
// memory goes back into the counters for the next merge.
#include <functional>
#include <string>

#include "core/analytics/AnalyticsAppData.h"

namespace Morvane {

class AnalyticsDataFile {
public:
    static std::string FilePath();  // <persistent>/analytics.data

    // Runs `change` on the app counters under the app-record lock.
    static void Update(const std::function<void(AnalyticsAppData&)>& change);
    static AnalyticsAppData Snapshot();

    // The merge; safe on any thread, one merge at a time (the save thread runs one job at a time).
    static void SaveAnalyticsData();
    // The file's record; all zero for a missing, unreadable or malformed file. Never logs.
    static AnalyticsAppData ReadData(const std::string& path);

    static void Reset();  // counters back to zero
};

}  // namespace Morvane

/*
 * Keeps one process-wide counter record behind a mutex and merges it into a file on request.
 * Counts gather through Update; a save takes them out, adds the file's totals and writes the sum.
 */
#include "core/analytics/AnalyticsDataFile.h"

#include <mutex>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "core/AtomicFile.h"

namespace Morvane {
namespace {

struct AppRecord {
    std::mutex mutex;  // the app-record lock
    AnalyticsAppData data;
};

AppRecord& Record() {
    static AppRecord r;
    return r;
}

}  // namespace

std::string AnalyticsDataFile::FilePath() { return engine::Paths::PersistentDataPath() + "/analytics.data"; }

// change runs with the lock held, so it must not call back into a function here that takes the
// lock: std::mutex is not recursive.
void AnalyticsDataFile::Update(const std::function<void(AnalyticsAppData&)>& change) {
    auto& r = Record();
    std::lock_guard lock(r.mutex);
    change(r.data);
}

AnalyticsAppData AnalyticsDataFile::Snapshot() {
    auto& r = Record();
    std::lock_guard lock(r.mutex);
    return r.data;
}

void AnalyticsDataFile::Reset() {
    auto& r = Record();
    std::lock_guard lock(r.mutex);
    r.data = {};
}

AnalyticsAppData AnalyticsDataFile::ReadData(const std::string& path) {
    Bytes bytes;
    std::string error;
    if (!AtomicFile::Read(path, bytes, error)) return {};
    try {
        return AnalyticsAppData::FromJson(nlohmann::json::parse(bytes.begin(), bytes.end()));
    } catch (const std::exception&) {
        return {};
    }
}

void AnalyticsDataFile::SaveAnalyticsData() {
    auto& r = Record();
    AnalyticsAppData taken;
    {
        // Taking and clearing under one lock leaves counts that arrive during the file work for
        // the next save.
        std::lock_guard lock(r.mutex);
        if (!r.data.CheckHaveData()) return;
        taken = r.data;
        r.data = {};
    }
    const std::string path = FilePath();
    AnalyticsAppData merged = taken;
    if (AtomicFile::Exists(path)) merged.Combine(ReadData(path));
    std::string text = merged.ToJsonText();
    std::string error;
    if (AtomicFile::Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error)) {
        engine::Log::Info("Analytics データを保存した。");
        return;
    }
    engine::Log::Error("analytics merge failed: " + error);
    std::lock_guard lock(r.mutex);
    // Puts back taken, not merged, whose file totals would then be counted twice: 3 taken and 2
    // counted meanwhile give 5.
    r.data.Combine(taken);
}

}  // namespace Morvane

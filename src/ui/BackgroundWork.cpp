/*
 * Answers three nested questions by reading live counters, keeping no state: transfers are part of
 * off-thread work, and that is part of all pending work.
 */
#include "ui/BackgroundWork.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundleOperations.h"
#include "engine/FileWrite.h"
#include "engine/MainThread.h"
#include "engine/WebRequest.h"
#include "engine/WorkerThreads.h"
#include "save/SaveData.h"

namespace Morvane {

bool TransfersInFlight() { return engine::WebRequest::InFlight() > 0; }

bool OffThreadWorkRunning() {
    return TransfersInFlight() || !SaveData::JobsIdle() || engine::FileWrite::InFlight() > 0 ||
           AssetBundles::AssetBundleOpenFromFileOperation::ReadsRunning() > 0 || engine::WorkerThreads::WorkInFlight() > 0;
}

// Adds what advances on the main thread, so this can be true while OffThreadWorkRunning is false.
bool BackgroundWorkPending() {
    return OffThreadWorkRunning() || engine::MainThread::Pending() > 0 ||
           AssetBundles::AssetBundleManager::InProgressOperationCount() > 0 || AssetBundleLoader::PendingDeliveryCount() > 0;
}

}  // namespace Morvane

/*
 * Sets the CDN flag, which ends up false unless the remote parameter reads as true.
 */
#include "download/DownloadAssetBundleUtils.h"
#include "content/remote/RemoteParametersUtility.h"

namespace Morvane {

void CloudStorageUtils::Setup() {
    bool value = false;
    _useCdn = RemoteParametersUtility::TryGetBool("ASSET_CDN_ENABLE", value) && value;
}

}  // namespace Morvane

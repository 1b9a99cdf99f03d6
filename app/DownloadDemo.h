#pragma once

namespace app {

// The boot content download against the default content server; 0 when it finished.
int RunDownloadDemo();

}  // namespace app

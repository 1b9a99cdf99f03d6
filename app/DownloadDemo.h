#pragma once

namespace app {

class DemoDevice;

// The boot content download against the default content server; 0 when it finished.
int RunDownloadDemo(DemoDevice& device);

}  // namespace app

// transfer_service: the stand-in save-transfer service on 127.0.0.1 for playing a transfer
// between two device folders by hand or from the action-script tests.
//   transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N]
//                    [--upload-error N]
// --port 0 takes a free port; --port-file writes the port taken, once it listens;
// --code-lifetime-ms sets how long a code lives (7 days); --upload-error answers every upload
// with that error code. It serves until it is sent SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "transfer_service/TransferService.h"

namespace {
int Usage() {
    std::cerr << "usage: transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N] "
                 "[--upload-error N]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 8790;
    std::string portFile;
    transferservice::TransferService::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--port") port = std::atoi(argv[i + 1]);
        else if (flag == "--port-file") portFile = argv[i + 1];
        else if (flag == "--chunk-chars") options.downloadChunkChars = static_cast<size_t>(std::max(1, std::atoi(argv[i + 1])));
        else if (flag == "--code-lifetime-ms") options.lifetime = std::chrono::milliseconds(std::max(1, std::atoi(argv[i + 1])));
        else if (flag == "--upload-error") options.uploadError = std::atoi(argv[i + 1]);
        else return Usage();
    }
    if ((argc - 1) % 2 != 0) return Usage();
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // the server's threads inherit the mask
    transferservice::TransferService service(options, port);
    if (!service.Running()) {
        std::cerr << "transfer_service: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    if (!portFile.empty()) {
        const std::string part = portFile + ".part";
        std::ofstream(part) << service.Port() << "\n";
        std::rename(part.c_str(), portFile.c_str());
    }
    std::cout << "transfer service on " << service.Endpoint() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}

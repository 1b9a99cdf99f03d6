// transfer_service: the stand-in save-transfer service on 127.0.0.1 for playing a transfer
// between two device folders by hand or from the action-script tests.
//   transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N]
//                    [--upload-error N] [--fault FUNCTION:KIND]... [--late-ms N]
// --port 0 takes a free port; --port-file writes the port taken, once it listens;
// --code-lifetime-ms sets how long a code lives (7 days); --upload-error answers every upload
// with that error code; each --fault makes one request of FUNCTION (a function name such as
// cat-migration-complete) fail, in the order given: KIND is 500, dropped, malformed, empty,
// wrong-echo, not-found or late (answered after --late-ms, 3000 by default). It serves until it
// is sent SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "transfer_service/TransferService.h"

namespace {
using transferservice::Fault;

int Usage() {
    std::cerr << "usage: transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N] "
                 "[--upload-error N] [--fault FUNCTION:KIND]... [--late-ms N]\n";
    return 2;
}

// FUNCTION:KIND of --fault; none when either part is unknown.
std::optional<std::pair<std::string, Fault>> ParseFault(const std::string& text) {
    static const std::pair<const char*, Fault> kinds[] = {
        {"500", Fault::Status500},   {"dropped", Fault::Dropped},       {"malformed", Fault::Malformed},
        {"empty", Fault::EmptyObject}, {"wrong-echo", Fault::WrongEcho}, {"not-found", Fault::NotFound},
        {"late", Fault::Late}};
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string function = text.substr(0, colon), kind = text.substr(colon + 1);
    bool known = false;
    for (const char* name : transferservice::TransferService::kFunctions) known = known || function == name;
    for (const auto& [name, fault] : kinds)
        if (known && kind == name) return std::make_pair(function, fault);
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 8790;
    std::string portFile;
    transferservice::TransferService::Options options;
    std::vector<std::pair<std::string, Fault>> faults;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--port") port = std::atoi(argv[i + 1]);
        else if (flag == "--port-file") portFile = argv[i + 1];
        else if (flag == "--chunk-chars") options.downloadChunkChars = static_cast<size_t>(std::max(1, std::atoi(argv[i + 1])));
        else if (flag == "--code-lifetime-ms") options.lifetime = std::chrono::milliseconds(std::max(1, std::atoi(argv[i + 1])));
        else if (flag == "--upload-error") options.uploadError = std::atoi(argv[i + 1]);
        else if (flag == "--late-ms") options.lateAnswer = std::chrono::milliseconds(std::max(0, std::atoi(argv[i + 1])));
        else if (auto fault = flag == "--fault" ? ParseFault(argv[i + 1]) : std::nullopt) faults.push_back(*fault);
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
    for (const auto& [function, fault] : faults) service.AddFault(function, fault);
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

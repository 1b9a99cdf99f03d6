// transfer_service: the stand-in save-transfer service on 127.0.0.1 for playing a transfer
// between two device folders by hand or from the action-script tests.
//   transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N]
//                    [--upload-error N] [--fault FUNCTION:KIND]... [--late-ms N]
// --port 0 takes a free port; --port-file writes the port taken, once it listens;
// --code-lifetime-ms sets how long a code lives (7 days); --upload-error answers every upload
// with that error code; each --fault makes one request of FUNCTION (a function name such as
// cat-migration-complete) fail, in the order given: KIND is 500, dropped, malformed, empty,
// wrong-echo, not-found or late (answered after --late-ms, 3000 by default). It serves until it
// is sent SIGINT or SIGTERM. An unknown option or a value out of its range is refused in one line
// naming it (exit 2); a port already in use, a port file that cannot be written too (exit 1).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StandInService.h"
#include "options/OptionValue.h"
#include "transfer_service/TransferService.h"

namespace {
using tooloptions::WholeNumber;
using transferservice::Fault;

constexpr const char* kUsage =
    "usage: transfer_service [--port N] [--port-file FILE] [--chunk-chars N] [--code-lifetime-ms N] "
    "[--upload-error N] [--fault FUNCTION:KIND]... [--late-ms N]";

int Refuse(const std::string& why, bool withUsage = false) {
    return tooloptions::Refuse("transfer_service", why, withUsage ? kUsage : nullptr);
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
// Why 127.0.0.1:`port` cannot be listened on, as the system says it (": Address already in use"),
// found by trying it once more; empty when that try succeeds.
std::string ListenRefusal(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return std::string(": ") + std::strerror(errno);
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool listens = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(probe, 1) == 0;
    const int error = errno;
    close(probe);
    return listens ? std::string() : std::string(": ") + std::strerror(error);
}
}  // namespace

int main(int argc, char** argv) {
    int port = 8790;
    std::string portFile;
    transferservice::TransferService::Options options;
    std::vector<std::pair<std::string, Fault>> faults;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        // Each option takes one value: a number in its range, a file, or FUNCTION:KIND.
        auto number = [&](long long least, long long most) -> std::optional<long long> {
            if (i + 1 >= argc) return std::nullopt;
            return WholeNumber(argv[i + 1], least, most);
        };
        auto wrong = [&](const std::string& wants) {
            if (i + 1 >= argc) return Refuse(flag + " needs " + wants);
            return Refuse(flag + " takes " + wants + ", not '" + argv[i + 1] + "'");
        };
        if (flag == "--port") {
            const auto value = number(0, 65535);
            if (!value) return wrong("a port number from 0 (any free port) to 65535");
            port = static_cast<int>(*value);
        } else if (flag == "--port-file") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return wrong("a file");
            portFile = argv[i + 1];
        } else if (flag == "--chunk-chars") {
            const auto value = number(1, 1ll << 30);
            if (!value) return wrong("a count of characters from 1 to 1073741824");
            options.downloadChunkChars = static_cast<size_t>(*value);
        } else if (flag == "--code-lifetime-ms") {
            const auto value = number(1, 1ll << 40);
            if (!value) return wrong("a number of milliseconds, 1 or more");
            options.lifetime = std::chrono::milliseconds(*value);
        } else if (flag == "--upload-error") {
            const auto value = number(0, INT_MAX);
            if (!value) return wrong("an error code, 0 (none) or more");
            options.uploadError = static_cast<int>(*value);
        } else if (flag == "--late-ms") {
            const auto value = number(0, 3600000);
            if (!value) return wrong("a number of milliseconds from 0 to 3600000");
            options.lateAnswer = std::chrono::milliseconds(*value);
        } else if (flag == "--fault") {
            auto fault = i + 1 < argc ? ParseFault(argv[i + 1]) : std::nullopt;
            if (!fault) return wrong("FUNCTION:KIND (a function such as cat-migration-complete; KIND 500, dropped, "
                                     "malformed, empty, wrong-echo, not-found or late)");
            faults.push_back(*fault);
        } else {
            return Refuse("unknown option '" + flag + "'", true);
        }
    }
    const sigset_t signals = standin::BlockStopSignals();
    transferservice::TransferService service(options, port);
    if (!service.Running()) {
        std::cerr << "transfer_service: cannot listen on 127.0.0.1:" << port << ListenRefusal(port) << "\n";
        return 1;
    }
    for (const auto& [function, fault] : faults) service.AddFault(function, fault);
    if (!portFile.empty() && !standin::WritePortFile("transfer_service", portFile, service.Port())) return 1;
    std::cout << "transfer service on " << service.Endpoint() << std::endl;
    standin::WaitForStop(signals);
    return 0;
}

// content_service: a stand-in content server on 127.0.0.1, serving a folder over HTTP (the
// build's content_server folder, say) for playing the content download against faults.
//   content_service --root DIR [--port N] [--port-file FILE] [--fault PATH:KIND]...
// --port 0 (the default) takes a free port; --port-file writes the port taken, once it listens;
// each --fault makes the next request of PATH (below the root, such as
// fennigo-content/dev/MorvaneSPClientCat/Android/Catalog/1.0.0/catalog.json) fail, in the order
// given: KIND is 500, 404, dropped (the connection closed half-way through the body) or
// truncated. It serves until it is sent SIGINT or SIGTERM. An unknown option or a value it
// cannot take is refused in one line naming it (exit 2); a port it cannot listen on or a port
// file it cannot write ends it with exit 1.
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StandInService.h"
#include "options/OptionValue.h"
#include "content_service/LoopbackServer.h"

namespace {
using contentservice::Fault;

constexpr const char* kUsage = "usage: content_service --root DIR [--port N] [--port-file FILE] [--fault PATH:KIND]...";

int Refuse(const std::string& why, bool withUsage = false) {
    return tooloptions::Refuse("content_service", why, withUsage ? kUsage : nullptr);
}

// PATH:KIND of --fault; none when the path is empty or the kind unknown.
std::optional<std::pair<std::string, Fault>> ParseFault(const std::string& text) {
    static const std::pair<const char*, Fault> kinds[] = {
        {"500", Fault::Status500}, {"404", Fault::Status404}, {"dropped", Fault::Dropped}, {"truncated", Fault::Truncated}};
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    for (const auto& [name, fault] : kinds)
        if (text.substr(colon + 1) == name) return std::make_pair(text.substr(0, colon), fault);
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root, portFile;
    std::vector<std::pair<std::string, Fault>> faults;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        const bool given = i + 1 < argc && argv[i + 1][0] != '\0';
        auto wrong = [&](const std::string& wants) {
            if (i + 1 >= argc) return Refuse(flag + " needs " + wants);
            return Refuse(flag + " takes " + wants + ", not '" + argv[i + 1] + "'");
        };
        if (flag == "--root") {
            if (!given) return wrong("a folder");
            root = argv[i + 1];
        } else if (flag == "--port") {
            const auto value = i + 1 < argc ? tooloptions::WholeNumber(argv[i + 1], 0, 65535) : std::nullopt;
            if (!value) return wrong("a port number from 0 (any free port) to 65535");
            port = static_cast<int>(*value);
        } else if (flag == "--port-file") {
            if (!given) return wrong("a file");
            portFile = argv[i + 1];
        } else if (flag == "--fault") {
            auto fault = i + 1 < argc ? ParseFault(argv[i + 1]) : std::nullopt;
            if (!fault) return wrong("PATH:KIND (KIND 500, 404, dropped or truncated)");
            faults.push_back(*fault);
        } else {
            return Refuse("unknown option '" + flag + "'", true);
        }
    }
    if (root.empty()) return Refuse("--root names the folder to serve", true);
    const sigset_t signals = standin::BlockStopSignals();
    contentservice::LoopbackServer server(root, 0, port);
    if (!server.Running()) {
        std::cerr << "content_service: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    for (const auto& [path, fault] : faults) server.AddFault(path, fault);
    if (!portFile.empty() && !standin::WritePortFile("content_service", portFile, server.Port())) return 1;
    std::cout << "content service on " << server.Endpoint() << " serving " << root << std::endl;
    standin::WaitForStop(signals);
    return 0;
}

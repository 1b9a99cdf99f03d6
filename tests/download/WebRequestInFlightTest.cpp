#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/WebRequest.h"

namespace {

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

}  // namespace

// The count of transfers still running: up on Send, down when a transfer ends however it ends
// (answered, failed, or given up by dropping the request).
TEST(WebRequest, InFlightCountsSentTransfersUntilTheyEnd) {
    const auto root = std::filesystem::temp_directory_path() / "fennigo-inflight";
    std::filesystem::create_directories(root);
    std::ofstream(root / "body.txt") << "hello";
    downloadtest::LoopbackServer server(root.string());
    server.AddFault("stalled.txt", downloadtest::Fault::Stalled);
    std::ofstream(root / "stalled.txt") << "a body that never arrives";
    ASSERT_EQ(engine::WebRequest::InFlight(), 0);

    auto stalled = engine::WebRequest::Get(server.Endpoint() + "stalled.txt");
    auto answered = engine::WebRequest::Get(server.Endpoint() + "body.txt");
    auto missing = engine::WebRequest::Get(server.Endpoint() + "missing.txt");
    EXPECT_EQ(engine::WebRequest::InFlight(), 0);  // nothing sent yet
    for (auto* r : {&stalled, &answered, &missing}) (*r)->Send();
    ASSERT_TRUE(WaitFor([&] { return answered->isDone() && missing->isDone(); }));
    EXPECT_EQ(answered->TakeBody(), "hello");
    EXPECT_EQ(missing->result(), engine::WebRequest::Result::ProtocolError);
    EXPECT_EQ(engine::WebRequest::InFlight(), 1);  // the stalled one
    EXPECT_FALSE(stalled->isDone());

    stalled.reset();  // aborts the transfer
    EXPECT_TRUE(WaitFor([] { return engine::WebRequest::InFlight() == 0; }));
    std::filesystem::remove_all(root);
}

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "content_service/LoopbackServer.h"
#include "download/DownloadAssetBundleUtils.h"
#include "engine/FileWrite.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "support/TestEnvironment.h"

namespace {

// The transfers run on their own thread: waits for them, however long a busy machine takes (one
// that never ends is the test's time-out).
void WaitFor(const std::function<bool()>& done) {
    while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A served folder holding "abc.bin" behind a loopback server, and a folder for the body files.
struct BodyFiles {
    std::filesystem::path served = std::filesystem::path(testsupport::TestFolder()) / "served";
    std::filesystem::path saved = std::filesystem::path(testsupport::TestFolder()) / "saved";
    contentservice::LoopbackServer server{Serve(served, saved)};

    static std::string Serve(const std::filesystem::path& served, const std::filesystem::path& saved) {
        std::filesystem::create_directories(served);
        std::filesystem::create_directories(saved);
        std::ofstream(served / "abc.bin") << "abc";
        return served.string();
    }
    // The served file `name` fetched into the body file `target`, at most `limit` bytes, once done.
    std::shared_ptr<engine::WebRequest> Fetch(const std::string& name, const std::filesystem::path& target,
                                              std::uint64_t limit = 100) {
        auto request = engine::WebRequest::Get(server.Endpoint() + name);
        request->SetMaxBodyBytes(limit);
        request->SetBodyFile(target.string());
        request->Send();
        WaitFor([&] { return request->isDone(); });
        return request;
    }
};

}  // namespace

// The count of transfers still running: up on Send, down when a transfer ends however it ends
// (answered, failed, or given up by dropping the request).
TEST(WebRequest, InFlightCountsSentTransfersUntilTheyEnd) {
    const auto root = std::filesystem::path(testsupport::TestFolder()) / "server";
    std::filesystem::create_directories(root);
    std::ofstream(root / "body.txt") << "hello";
    contentservice::LoopbackServer server(root.string());
    server.AddFault("stalled.txt", contentservice::Fault::Stalled);
    std::ofstream(root / "stalled.txt") << "a body that never arrives";
    ASSERT_EQ(engine::WebRequest::InFlight(), 0);

    auto stalled = engine::WebRequest::Get(server.Endpoint() + "stalled.txt");
    auto answered = engine::WebRequest::Get(server.Endpoint() + "body.txt");
    auto missing = engine::WebRequest::Get(server.Endpoint() + "missing.txt");
    EXPECT_EQ(engine::WebRequest::InFlight(), 0);  // nothing sent yet
    for (auto* r : {&stalled, &answered, &missing}) (*r)->Send();
    WaitFor([&] { return answered->isDone() && missing->isDone(); });
    EXPECT_EQ(answered->TakeBody(), "hello");
    EXPECT_EQ(missing->result(), engine::WebRequest::Result::ProtocolError);
    EXPECT_EQ(engine::WebRequest::InFlight(), 1);  // the stalled one
    EXPECT_FALSE(stalled->isDone());

    stalled.reset();  // aborts the transfer
    WaitFor([] { return engine::WebRequest::InFlight() == 0; });  // the abort ends it
    std::filesystem::remove_all(root);
}

// A body file: written beside its target with the digest of what arrived, in place only once
// kept; removed when the request goes unkept or the transfer fails or is cut off.
TEST(WebRequest, ABodyFileIsDigestedAndGoesInPlaceOnlyWhenKept) {
    namespace fs = std::filesystem;
    BodyFiles files;
    const fs::path& saved = files.saved;
    const std::vector<std::uint8_t> md5OfAbc = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                                0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    auto kept = files.Fetch("abc.bin", saved / "kept.bin", 100);
    ASSERT_EQ(kept->result(), engine::WebRequest::Result::Success);
    EXPECT_EQ(kept->TakeBody(), "");
    EXPECT_EQ(kept->downloadedBytes(), 3u);
    EXPECT_EQ(kept->bodyMd5(), md5OfAbc);
    EXPECT_FALSE(fs::exists(saved / "kept.bin"));
    EXPECT_TRUE(kept->KeepBodyFile());
    kept.reset();
    std::ifstream in(saved / "kept.bin");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");

    files.Fetch("abc.bin", saved / "dropped.bin", 100).reset();
    auto missing = files.Fetch("missing.bin", saved / "missing.bin", 100);
    EXPECT_EQ(missing->result(), engine::WebRequest::Result::ProtocolError);
    EXPECT_FALSE(missing->KeepBodyFile());
    auto cut = files.Fetch("abc.bin", saved / "cut.bin", 2);
    EXPECT_TRUE(cut->bodyTooLarge());
    auto unwritable = files.Fetch("abc.bin", saved / "no-folder" / "x.bin", 100);
    EXPECT_EQ(unwritable->result(), engine::WebRequest::Result::ConnectionError);
    EXPECT_TRUE(unwritable->bodyWriteFailed());
    missing.reset();
    cut.reset();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(saved)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"kept.bin"});
}

// A body or a file that meets a full disk keeps the system's reason, which tells it apart from
// other failures; the download says so on the terminal once, however often its retry meets it.
TEST(WebRequest, AWriteThatMeetsAFullDiskSaysSo) {
    namespace fs = std::filesystem;
    BodyFiles files;
    const fs::path& saved = files.saved;
    fs::create_symlink("/dev/full", saved / "full.bin.part");
    auto request = files.Fetch("abc.bin", saved / "full.bin");
    EXPECT_TRUE(request->bodyWriteFailed());
    EXPECT_TRUE(engine::DeviceIsFull(request->error())) << request->error();

    fs::create_symlink("/dev/full", saved / "list.json.part");
    std::string why;
    EXPECT_FALSE(engine::FileWrite::WriteNow((saved / "list.json").string(), "{}", &why));
    EXPECT_TRUE(engine::DeviceIsFull(why)) << why;
    EXPECT_FALSE(fs::exists(saved / "list.json"));

    std::string other;
    EXPECT_FALSE(engine::FileWrite::WriteNow((saved / "no-folder" / "x.json").string(), "{}", &other));
    EXPECT_FALSE(engine::DeviceIsFull(other)) << other;

    testing::internal::CaptureStderr();
    Morvane::DownloadAssetBundleUtils::ReportWriteFailure(other);
    Morvane::DownloadAssetBundleUtils::ReportWriteFailure(why);
    Morvane::DownloadAssetBundleUtils::ReportWriteFailure(request->error());
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string line = "fennigo: the disk is full, so the downloaded content cannot be stored (" + why + "): free some space on it\n";
    EXPECT_NE(told.find(line), std::string::npos) << told;
    EXPECT_EQ(told.find("the disk is full"), told.rfind("the disk is full")) << told;  // once
}

// A server that takes longer to answer than the stall guard allows: a request without a time-out
// of its own is cut as a stalled transfer, one with a longer time-out gets its answer.
TEST(WebRequest, TheStallGuardCutsOnlyRequestsWithoutATimeOutOfTheirOwn) {
    const auto root = std::filesystem::path(testsupport::TestFolder()) / "slow";
    std::filesystem::create_directories(root);
    std::ofstream(root / "answer.txt") << "late";
    contentservice::LoopbackServer server(root.string(), 2500);
    engine::Settings::Set("http.low_speed_seconds", 1);

    auto guarded = engine::WebRequest::Get(server.Endpoint() + "answer.txt");
    auto patient = engine::WebRequest::Get(server.Endpoint() + "answer.txt");
    patient->SetTimeout(60);
    guarded->Send();
    patient->Send();
    WaitFor([&] { return guarded->isDone() && patient->isDone(); });
    EXPECT_EQ(guarded->result(), engine::WebRequest::Result::ConnectionError);
    EXPECT_EQ(patient->result(), engine::WebRequest::Result::Success) << patient->error();
    EXPECT_EQ(patient->TakeBody(), "late");
    std::filesystem::remove_all(root);
}

/*
 * Walks random bytes through upload, inquiry, download and completion, then compares what came
 * back with what was sent. Each step is a coroutine started by its button: it builds one request
 * from the member fields, hands it to SendUntilEnded, and stores the reply's values in the fields
 * that the next step reads. The backup code comes from the upload, the download id and divide
 * count from the inquiry, so the steps depend on their order. StatusText is built from the same
 * fields.
 */
#include "debug/SaveDataMigrationSampleScene.h"

#include <cstdio>
#include <memory>

#include "engine/ComponentRegistry.h"
#include "engine/Encoding.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "transfer/SaveDataMigrationApi.h"

namespace Morvane {
using namespace SaveDataMigration;

namespace {

// Counts Base64 characters, not bytes: 10240 bytes give 13656 with padding. Data that is present
// but has no bytes shows "size:0", not "[EMPTY]".
std::string SizeLine(const std::optional<std::vector<std::uint8_t>>& data) {
    return data ? "size:" + std::to_string(engine::Encoding::Base64Encode(*data).size()) : "[EMPTY]";
}

std::string LocalDateTime(const engine::CivilTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// Sends the request until a reply ends the step: a success (handed to `onSuccess`), or "not
// found" where that ends it; every other failure is logged and sent again a second later.
// The caller keeps the request and the action alive while it awaits this (they are taken by
// reference: GCC 12 mishandles class-type coroutine parameters built from braced lists).
template <class Api>
engine::Routine SendUntilEnded(const typename Api::Request& request, bool notFoundEnds,
                               const std::function<void(const typename Api::Response&)>& onSuccess) {
    for (;;) {
        // Declared inside the loop, so each attempt starts with a fresh reply. The callback writes
        // to it by reference, which works because it lives in the coroutine's frame across the
        // wait.
        typename Api::Response reply;
        co_await Api::Send(request, [&reply](typename Api::Response r) { reply = std::move(r); });
        if (IsSuccess(reply)) {
            onSuccess(reply);
            co_return;
        }
        const auto failure = SaveDataMigrationSampleScene::OnFailure(reply, notFoundEnds);
        engine::Log::Error(failure.log);
        // There is no limit on attempts: a failure that keeps coming back keeps the step running,
        // and its closing lines are not reached.
        if (!failure.retry) co_return;
        engine::WaitSeconds pause(1.0);
        co_await pause;
    }
}

}  // namespace
std::string SaveDataMigrationSampleScene::StatusText() const {
    std::string text = "LocalData:" + SizeLine(m_LocalData) + "\n";
    text += "Inqured size:" + std::to_string(m_DataSize) + "\n";
    text += "BackupCode:" + (m_BackupCode.empty() ? std::string("[EMPTY]") : m_BackupCode) + "\n";
    text += "DownloadedData:" + SizeLine(m_DownloadedData) + "\n";
    // The line appears once both sets of data exist, and compares them byte by byte.
    if (m_LocalData && m_DownloadedData) text += std::string("Status:") + (*m_LocalData == *m_DownloadedData ? "OK" : "NG");
    return text;
}

// Network and HTTP failures return at once, so their codes are never compared with the service's
// own. An application "not found" ends the step when notFoundEnds is true; with false, the same
// code falls through to the general message and is retried.
SaveDataMigrationSampleScene::Failure SaveDataMigrationSampleScene::OnFailure(const ResponseBase& reply, bool notFoundEnds) {
    const std::string code = std::to_string(reply.error_code);
    switch (reply.result_category) {
        case ResultCategory::Network:
            return {"network error -----------------\ncode:" + code + "\nerror:" + reply.error_string, true};
        case ResultCategory::Http:
            return {"http error -----------------\ncode:" + code + "\nerror:" + reply.error_string, true};
        case ResultCategory::Application:
            break;
    }
    if (notFoundEnds && reply.error_code == SaveDataMigration::ErrorCode::ERROR_NOT_FOUND)
        return {"セーブデータが見つからなかった...コード間違い、期限切れなど", false};
    return {"エラー code[" + code + "]\ndetail[" + reply.error_string + "]", true};
}

// The text does not follow the fields by itself, so a step that changes them has to call this
// afterwards.
void SaveDataMigrationSampleScene::Refresh() {
    if (m_StatusText) m_StatusText->text(StatusText());
}

void SaveDataMigrationSampleScene::Start() {
    // The generate button is left out, as it is the entry to the chain. Unassigned buttons are
    // skipped.
    for (auto* button : {&m_UploadButton, &m_InquireButton, &m_DownloadButton, &m_CompleteButton})
        if (*button) (*button)->interactable(false);
    Refresh();
    // The listeners are held by the buttons and may run after this component is gone, so they test
    // the reference before using it.
    engine::Ref<SaveDataMigrationSampleScene> self(this);
    if (m_GenerateButton) m_GenerateButton->onClick.AddListener([self] { if (self) self->Generate(); });
    if (m_UploadButton) m_UploadButton->onClick.AddListener([self] { if (self) self->StartRoutine(self->Upload()); });
    if (m_InquireButton) m_InquireButton->onClick.AddListener([self] { if (self) self->StartRoutine(self->Inquire()); });
    if (m_DownloadButton) m_DownloadButton->onClick.AddListener([self] { if (self) self->StartRoutine(self->Download()); });
    if (m_CompleteButton) m_CompleteButton->onClick.AddListener([self] { if (self) self->StartRoutine(self->Complete()); });
}

void SaveDataMigrationSampleScene::Generate() {
    engine::Log::Info("generate data");
    std::vector<std::uint8_t> data(kDataSize);
    for (auto& b : data) b = static_cast<std::uint8_t>(engine::Random::Range(0, 255));
    // Replaces only the local side. If an earlier download is still held, the status compares it
    // with the new bytes until the next download.
    m_LocalData = std::move(data);
    engine::Log::Info("data : " + engine::Encoding::Base64Encode(*m_LocalData));
    Refresh();
    if (m_UploadButton) m_UploadButton->interactable(true);
}

engine::Routine SaveDataMigrationSampleScene::Upload() {
    engine::Log::Info("upload start");
    // Built once, before the first attempt: generating new data during a retry does not change
    // what this upload sends.
    const UploadApi::Request request{m_LocalData.value_or(std::vector<std::uint8_t>{}), ""};
    const std::function<void(const UploadApi::Response&)> stored = [this](const UploadApi::Response& reply) {
        // The code is the key to the uploaded data: shown on the screen, not logged.
        engine::Log::Info("success -------------------\nexpire_time:" + LocalDateTime(reply.ExpireDate()));
        m_BackupCode = reply.backup_code;
        m_ExpireTime = reply.expire_time;
    };
    // Passing false makes "not found" an ordinary failure here, which is logged and retried.
    co_await SendUntilEnded<UploadApi>(request, false, stored);
    engine::Log::Info("upload end");
    Refresh();
    if (m_InquireButton) m_InquireButton->interactable(true);
}

engine::Routine SaveDataMigrationSampleScene::Inquire() {
    engine::Log::Info("inquire start");
    // Each inquiry gets a new id, set before the request is built so that its retries carry the
    // same one. Download and Complete send this id again, so another inquiry changes what they
    // send.
    m_DownloadUuid = engine::Encoding::NewUuid();
    const InquireApi::Request request{m_BackupCode, "", m_DownloadUuid};
    const std::function<void(const InquireApi::Response&)> stored = [this](const InquireApi::Response& reply) {
        // Written on success only; after "not found" the size and divide count of an earlier
        // inquiry remain, or 0 without one.
        m_DataSize = reply.data_size;
        m_DownloadDivideCount = reply.divide_count;
        engine::Log::Info("success -------------------\ndata size:" + std::to_string(reply.data_size));
    };
    co_await SendUntilEnded<InquireApi>(request, true, stored);
    engine::Log::Info("inquire end");
    Refresh();
    if (m_DownloadButton) m_DownloadButton->interactable(true);
}

engine::Routine SaveDataMigrationSampleScene::Download() {
    engine::Log::Info("download start");
    const DownloadApi::Request request{m_BackupCode, "", m_DownloadUuid, m_DownloadDivideCount};
    const std::function<void(const DownloadApi::Response&)> stored = [this](const DownloadApi::Response& reply) {
        engine::Log::Info("success -------------------\ndata size:" + std::to_string(reply.data.size()));
        m_DownloadedData = reply.data;
    };
    co_await SendUntilEnded<DownloadApi>(request, true, stored);
    engine::Log::Info("download end");
    Refresh();
    if (m_CompleteButton) m_CompleteButton->interactable(true);
}

engine::Routine SaveDataMigrationSampleScene::Complete() {
    engine::Log::Info("complete start");
    // Takes the same code, id and divide count as the download, so no new inquiry should run
    // between the two steps.
    const CompleteApi::Request request{m_BackupCode, "", m_DownloadUuid, m_DownloadDivideCount};
    const std::function<void(const CompleteApi::Response&)> ended = [](const CompleteApi::Response&) {
        engine::Log::Info("success -------------------\n");
    };
    co_await SendUntilEnded<CompleteApi>(request, false, ended);
    engine::Log::Info("complete end");
    Refresh();
}

void SaveDataMigrationSampleScene::Register() {
    using C = SaveDataMigrationSampleScene;
    engine::ComponentRegistry::Register<C>("SaveDataMigrationSampleScene")
        .Field("m_GenerateButton", &C::m_GenerateButton)
        .Field("m_UploadButton", &C::m_UploadButton)
        .Field("m_InquireButton", &C::m_InquireButton)
        .Field("m_DownloadButton", &C::m_DownloadButton)
        .Field("m_CompleteButton", &C::m_CompleteButton)
        .Field("m_StatusText", &C::m_StatusText);
}

}  // namespace Morvane

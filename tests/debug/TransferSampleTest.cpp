/*
 * Checks the save-transfer sample scene in two parts: the status text, built from fields the first
 * test fills step by step, and the static failure handler, which turns a response and a flag into
 * a log text and a retry decision.
 */
#include <gtest/gtest.h>

#include "debug/SaveDataMigrationSampleScene.h"
#include "engine/GameObject.h"

using namespace Morvane;
using namespace Morvane::SaveDataMigration;

TEST(SaveDataMigrationSampleScene, TheStatusTextShowsWhatEachStepLeft) {
    auto* sample = engine::GameObject::Create("Sample")->AddComponent<SaveDataMigrationSampleScene>();
    EXPECT_EQ(sample->StatusText(), "LocalData:[EMPTY]\nInqured size:0\nBackupCode:[EMPTY]\nDownloadedData:[EMPTY]\n");
    sample->m_LocalData = std::vector<std::uint8_t>(10240, 7);
    sample->m_BackupCode = "0000000001";
    sample->m_DataSize = 10240;
    // The size shown is not the 10240 bytes stored but their padded base64 length: 3414 groups of
    // up to three bytes, at four characters each, give 13656.
    EXPECT_EQ(sample->StatusText(), "LocalData:size:13656\nInqured size:10240\nBackupCode:0000000001\nDownloadedData:[EMPTY]\n");
    sample->m_DownloadedData = sample->m_LocalData;
    EXPECT_EQ(sample->StatusText().substr(sample->StatusText().rfind('\n') + 1), "Status:OK");
    (*sample->m_DownloadedData)[10239] = 8;
    EXPECT_EQ(sample->StatusText().substr(sample->StatusText().rfind('\n') + 1), "Status:NG");
    // What remains is an exact prefix of the local data, so the lengths have to be compared too.
    sample->m_DownloadedData->pop_back();
    EXPECT_EQ(sample->StatusText().substr(sample->StatusText().rfind('\n') + 1), "Status:NG");
}

TEST(SaveDataMigrationSampleScene, FailuresAreLoggedAndSentAgainExceptNotFoundWhereItEnds) {
    ResponseBase network{ResultCategory::Network, 0, "no connection"};
    EXPECT_EQ(SaveDataMigrationSampleScene::OnFailure(network, true).log, "network error -----------------\ncode:0\nerror:no connection");
    EXPECT_TRUE(SaveDataMigrationSampleScene::OnFailure(network, true).retry);
    ResponseBase http{ResultCategory::Http, 503, "Service Unavailable"};
    EXPECT_EQ(SaveDataMigrationSampleScene::OnFailure(http, false).log, "http error -----------------\ncode:503\nerror:Service Unavailable");
    ResponseBase notFound{ResultCategory::Application, 2001, "not found"};
    auto ends = SaveDataMigrationSampleScene::OnFailure(notFound, true);
    EXPECT_FALSE(ends.retry);
    EXPECT_EQ(ends.log, "セーブデータが見つからなかった...コード間違い、期限切れなど");
    auto upload = SaveDataMigrationSampleScene::OnFailure(notFound, false);  // the upload and completion go on
    EXPECT_TRUE(upload.retry);
    EXPECT_EQ(upload.log, "エラー code[2001]\ndetail[not found]");
}

#pragma once
// SaveDataMigrationSampleScene: a developer scene (scene "SaveDataMigrationSample") that runs the
// four requests of the save-transfer service one at a time on random data, touching no save
// file, and shows the results as text. Each button starts one step; the next button becomes
// usable when the step has ended. A network, HTTP or service error is logged and the same
// request sent again a second later; "not found" (2001) ends the inquiry or download step.
// The rule: the transfer code is shown on the screen but never written to the log.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ResponseBase.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class SaveDataMigrationSampleScene : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "SaveDataMigrationSample";
    static constexpr size_t kDataSize = 10240;

    engine::Ref<engine::Button> m_GenerateButton, m_UploadButton, m_InquireButton, m_DownloadButton, m_CompleteButton;
    engine::Ref<engine::Text> m_StatusText;

    std::optional<std::vector<std::uint8_t>> m_LocalData;
    std::int64_t m_DataSize = 0;
    std::string m_BackupCode;
    std::int64_t m_ExpireTime = 0;
    std::optional<std::vector<std::uint8_t>> m_DownloadedData;
    std::string m_DownloadUuid;
    std::int32_t m_DownloadDivideCount = 0;

    // The status text of the current fields.
    std::string StatusText() const;
    // What a reply that is not a success does: the error line to log and whether to send again
    // (false: the step ends). `notFoundEnds` for the inquiry and the download.
    struct Failure {
        std::string log;
        bool retry = true;
    };
    static Failure OnFailure(const SaveDataMigration::ResponseBase& reply, bool notFoundEnds);

    static void Register();

protected:
    void Start() override;

private:
    void Generate();
    void Refresh();
    engine::Routine Upload();
    engine::Routine Inquire();
    engine::Routine Download();
    engine::Routine Complete();
};

}  // namespace Morvane

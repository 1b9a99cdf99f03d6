#pragma once
// SaveDataMigrationController: the transfer screens' behaviour on the object "TakeOverCode"
// (package "ui_takeovercode"), and their entry points:
//   - the start-up, on a device without a user save: CheckStartAsDownloadRestart (an
//     interrupted download resumes at the size inquiry), else StartAsFirstMigrationConfirm (the
//     question whether to restore a save from another device);
//   - the title, after the saves have loaded: CheckStartAsRestart (an upload in progress or done,
//     a download interrupted, or the completion of an applied package still owed to the service);
//   - the room's settings menu: StartAsOptionWindow (giving a save away or taking one over).
// Each loads the template and continues at once; the screens call the callback once when they
// finish and their object goes. The rule: the work files decide the resumes, and a template
// that fails to load calls the callback at once, so no caller waits forever.
#include <functional>
#include <memory>
#include <string>

#include "core/WaitingBehaviour.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

namespace Morvane {

class SaveDataMigrationController : public WaitingBehaviour {
public:
    using FSMClass = SaveDataMigrationControllerFSM;
    static constexpr const char* kPackageName = "ui_takeovercode";
    static constexpr const char* kTemplateName = "TakeOverCode";
    static constexpr const char* kObjectName = "SaveDataMigration";  // the instance's name

    engine::Ref<SaveDataMigrationUIParam> _param;

    ~SaveDataMigrationController() override;

    static void StartAsOptionWindow(std::function<void()> onBack);
    static void StartAsFirstMigrationConfirm(std::function<void()> onFinish);
    // True (screens opening) when the upload work file exists and reads, or as below, or else
    // when the completion work file exists.
    static bool CheckStartAsRestart(std::function<void()> onFinish);
    // True (screens opening) when the download work file exists.
    static bool CheckStartAsDownloadRestart(std::function<void()> onFinish);
    static void StartFSMWithMode(FSMClass::OpenMode mode, bool maskEnable, std::function<void()> onFinish);

    FSMClass* fsm() const { return _fsm.get(); }
    // The notice window's layout: one frame later, the scroll content as high as the text, at the top.
    void StartLayout(SaveDataMigrationUIParam::AttentionWindow& window);

    static void RegisterType();

protected:
    void Update() override;

private:
    std::unique_ptr<FSMClass> _fsm;
};

}  // namespace Morvane

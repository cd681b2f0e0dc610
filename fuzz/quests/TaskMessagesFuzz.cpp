// Random runs of server messages through the ten task decoders: each message a length byte then the
// message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the list (15000), the removal (15001), the fortune (15002), the clearing
// (15004), the accept answers (19520, 20113, 20116) and the camp messages (20114, 20115, 20117) each
// read or fail as malformed data on the model the messages before left, never a crash or a
// sanitizer report. After each message the model is asked about its tasks and the first held task
// is started and advanced, with the clock moving so that the steps' routines run. Every input meets
// a fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Tasks 1 to 12 of every type 1 to 12 over the two built conditions and one without an executor,
// some with an end NPC the monster table lacks, and the parameters the model reads.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        std::string tasks;
        for (int id = 1; id <= 12; ++id) {
            const int condition = id % 3 == 0 ? 795 : id % 3 == 1 ? 716 : 702;
            tasks += "<R id=\"" + std::to_string(id) + "\" taskType=\"" + std::to_string(id) + "\" taskMode=\"" +
                     std::to_string(id % 8) + "\" taskCondition=\"" + std::to_string(condition) +
                     "\" taskCondtionNum=\"" + std::to_string(id % 4) + "\" para1=\"" + std::to_string(id) +
                     "\" endNpcId=\"" + std::to_string(id % 2 ? 100 : 101) + "\" isAutoExec=\"" +
                     std::to_string(id % 2) + "\" showFinish=\"" + std::to_string(id % 2) + "\" orderNum=\"" +
                     std::to_string(12 - id) + "\" changeResource=\"" + (id == 1 ? "x" : "") + "\"/>";
        }
        return WriteTableFolder("task_messages", StaticDataManager::kNormalBundle,
                                {{"Config/Normal/NewTask.xml", "<RECORDS>" + tasks + "</RECORDS>"},
                                 {"Config/Normal/NewMonster.xml",
                                  R"(<RECORDS><R id="100" name="a" sceneId="1"/></RECORDS>)"},
                                 {"Config/Normal/SystemParam.xml",
                                  R"(<RECORDS><R id="153" param="702|716"/><R id="366" param="0"/></RECORDS>)"}});
    }();
    return folder;
}

struct World {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        host::BundleRegistry::SetFolder(Tables());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<NewTaskProxy>());
        const CommandManager::Registration decoders[] = {&Message::TaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    NewTaskProxy* tasks = world.facade.RetrieveProxy<NewTaskProxy>();
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        const std::vector<IQuestTask*> held = tasks->GetInteractiveTasks(TaskMode::All, true);
        for (IQuestTask* task : held) {
            task->GetConditionProcess();
            task->GetRenderGoName();
            tasks->GetITriggerTaskByEndNpcID(100);
        }
        tasks->IsCamouflageState();
        tasks->GetPersonLuckFortuneVO().GetCurrentActiveIndex();
        if (held.empty()) continue;
        const std::int32_t id = held.front()->GetID();
        try {
            tasks->StartTriggerTaskItemImpl(*held.front(), true);
            tasks->Move2NextTriggerAndExecute(id);
            tasks->Move2PrevTriggerAndExecute(id);
            tasks->Move2NextTriggerAndExecute(id);
        } catch (const std::exception&) {
            // A task table error (no executor class, a missing NPC) aborts the start, as it would.
        }
        world.clock.Advance(0.5);
        world.engine.Step();
    }
    return 0;
}

// Random runs of server messages through the quest and rumour decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the list (15000), the removal (15001), the fortune (15002), the
// clearing (15004), the ventures (17600), the venture choice and the new venture (17601, 17602), the
// hearsay list, query and choice (17700, 17701, 17703), the corridor's boss (19515), the accept
// answers (19520, 20113, 20116) and the camp messages (20114, 20115, 20117) each read or fail as
// malformed data on the models the messages before left, never a crash or a sanitizer report. After
// each message the models are asked about their tasks and rumours, the first held task is started
// and advanced, and the clock moves so that the steps' routines run and ventures run out. Every
// input meets a fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorMessage.h"
#include "features/quests/rumor/RumorPrices.h"
#include "features/quests/rumor/RumorProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Tasks 1 to 12 of every type 1 to 12 over the two built conditions and one without an executor,
// some with an end NPC the monster table lacks; hearsays 1 to 6, the even ones pointing to an NPC
// the monster table lacks; the parameters the models read, the prices with one entry that is no
// point and amount.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        std::string tasks;
        for (int id = 1; id <= 12; ++id) {
            const int condition = id % 3 == 0 ? 795 : id % 3 == 1 ? 716 : 702;
            tasks += "<R id=\"" + std::to_string(id) + "\" taskType=\"" + std::to_string(id) +
                     "\" taskMode=\"" + std::to_string(id % 8) + "\" taskCondition=\"" +
                     std::to_string(condition) + "\" taskCondtionNum=\"" + std::to_string(id % 4) +
                     "\" para1=\"" + std::to_string(id) + "\" endNpcId=\"" +
                     std::to_string(id % 2 ? 100 : 101) + "\" isAutoExec=\"" + std::to_string(id % 2) +
                     "\" showFinish=\"" + std::to_string(id % 2) + "\" orderNum=\"" +
                     std::to_string(12 - id) + "\" changeResource=\"" + (id == 1 ? "x" : "") + "\"/>";
        }
        std::string hearsay;
        for (int id = 1; id <= 6; ++id)
            hearsay += "<R id=\"" + std::to_string(id) + "\" name=\"h\" disposition=\"" +
                       std::to_string(id % 3) + "\" cwNpcId=\"" + std::to_string(id % 2 ? 100 : 200) +
                       "\" cwContent=\"c\" headPic=\"p\"/>";
        return WriteTableFolder(
            "task_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/NewTask.xml", "<RECORDS>" + tasks + "</RECORDS>"},
             {"Config/Normal/Hearsay.xml", "<RECORDS>" + hearsay + "</RECORDS>"},
             {"Config/Normal/NewMonster.xml", R"(<RECORDS><R id="100" name="a" sceneId="1"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="153" param="702|716"/><R id="366" param="0"/><R id="465" param="1"/>)"
              R"(<R id="478" param="1|5,1|x,1|20"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        GameApp::serverSecond.store(100000);
        facade.RegisterProxy(std::make_unique<NewTaskProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<RumorProxy>());
        const CommandManager::Registration decoders[] = {&Message::TaskMessage::RegisterDecoders,
                                                         &Message::RumorMessage::RegisterDecoders,
                                                         &Message::EndlessMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    NewTaskProxy* tasks = world.facade.RetrieveProxy<NewTaskProxy>();
    RumorProxy* rumors = world.facade.RetrieveProxy<RumorProxy>();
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
        for (const auto& rumor : rumors->GetSortedRumSvos(true)) rumors->GetRumorByNpcId(rumor->Po->cwNpcId);
        for (const auto& slot : rumors->ListRumorV2) {
            rumors->GetRumorV2ByNpcId(slot->Po->cwNpcId);
            rumors->GetV2SvoByIndex(slot->Index);
            if (const auto price = RumorPrice::Entry(slot->Index)) price->Shown();
        }
        rumors->HasActiveV2Svo();
        if (held.empty()) {
            world.clock.Advance(0.5);
            world.engine.Step();
            continue;
        }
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

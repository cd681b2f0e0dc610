// Random table texts through the quest rows' readings: the input is split at NUL bytes into a
// task's para2 and para3 (the point of a walk, the camp activity point), tuning parameter 153 (the
// conditions that show progress), 352 (the camp PvP activities), 366 (the disguise scene), the
// main-line task's knightIslandRate (the island progress bar), the bounty's para2 entries (its
// points by kind), 123 (the school NPC of each clan), 302 (the endless corridor's maps), 402 (the
// maps of the camp battle NPC), 478 (the hearsay prices), a level-rush unlock's icon and its name
// and description ("a|b" pairs) and a choice task's two choices. Each is read as the model, its
// executors (their checked readers, the sect errand's clan entry, the place task's "x|z"), the
// quick-use window's "item|caption", the task panel's bar and cells, the NPC menus, the hearsay
// prices and the level-rush cell read it, never a crash or a sanitizer report. Every input meets a
// fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/executors/TaskRowTexts.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcMenuText.h"
#include "features/quests/panel/MainLineTaskProcess.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/quickuse/TaskQuickUseMediator.h"
#include "features/quests/records/BreakPo.h"
#include "features/quests/rumor/RumorPrices.h"
#include "features/quests/windows/LevelRushItem.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// One task of each built condition and a bounty; the texts are written into their rows and the
// parameters in place. The NPCs are the sect's envoy (menu 13) and the camp battle's (menu 50);
// maps 1001 and 1002 are what parameter 402 may name.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "quest_params", StaticDataManager::kNormalBundle,
        {{"Config/Normal/NewTask.xml",
          R"(<RECORDS><R id="1" taskType="1" taskMode="1" taskCondition="716" taskCondtionNum="2" para1="5" endNpcId="0" changeResource="x" HuoDongID="0" knightIslandRate="" para2="" isShowTask="1"/>)"
          R"(<R id="2" taskType="5" taskMode="1" taskCondition="795" para1="0" HuoDongID="7"/>)"
          R"(<R id="3" taskType="5" taskMode="1" taskCondition="702" taskCondtionNum="100" para1="300001" isShowTask="1"/>)"
          R"(<R id="4" taskType="2" taskMode="1" taskCondition="719" para1="0"/>)"
          R"(<R id="5" taskType="2" taskMode="1" taskCondition="760" para1="1001"/></RECORDS>)"},
         {"Config/Normal/NewMonster.xml",
          R"(<RECORDS><R id="212000101" name="师门使者" sceneId="1001" function="13"/>)"
          R"(<R id="212000102" name="阵营使者" sceneId="1001" function="50"/></RECORDS>)"},
         {"Config/Normal/GameSystem.xml", R"(<RECORDS><R id="5101" openLv="1"/></RECORDS>)"},
         {"Config/Normal/Scene.xml",
          R"(<RECORDS><R id="1001" name="新手村" mapLv="1"/><R id="1002" name="江南" mapLv="200"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="123" param=""/><R id="153" param=""/><R id="302" param=""/><R id="352" param=""/>)"
          R"(<R id="366" param=""/><R id="402" param=""/><R id="478" param=""/></RECORDS>)"}});
    return folder;
}

class Probe : public NewTaskFinishCondi {
public:
    explicit Probe(std::int32_t id) : NewTaskFinishCondi(id) {}
};

std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t index = 0;
    for (std::size_t i = 0; i < size && index < count; ++i) {
        if (data[i] == 0)
            ++index;
        else
            texts[index] += static_cast<char>(data[i]);
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    host::BundleRegistry::SetFolder(Tables());
    std::string error;
    host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<NewTaskProxy>());
    facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
    NewTaskProxy* tasks = facade.RetrieveProxy<NewTaskProxy>();
    const std::vector<std::string> texts = Texts(data, size, 14);
    StaticDataManager& tables = StaticDataManager::Instance();
    NewTaskPo* row = tables.GetStaticData<NewTaskPo>(1);
    NewTaskPo* bounty = tables.GetStaticData<NewTaskPo>(3);
    const std::int32_t ids[] = {153, 352, 366, 123, 302, 402, RumorPrice::kParam};
    std::vector<SystemParamPo*> params;
    for (std::int32_t id : ids) params.push_back(tables.GetStaticData<SystemParamPo>(id));
    if (!row || !bounty || std::find(params.begin(), params.end(), nullptr) != params.end()) std::abort();
    row->para2 = texts[0];
    row->para3 = texts[1];
    params[0]->param = texts[2];
    params[1]->param = texts[3];
    params[2]->param = texts[4];
    row->knightIslandRate = texts[5];
    bounty->para2 = texts[6];
    params[3]->param = texts[7];
    params[4]->param = texts[8];
    params[5]->param = texts[9];
    params[6]->param = texts[10];
    RoleInfoProxy* role = facade.RetrieveProxy<RoleInfoProxy>();
    role->roleBaseInfo().level = 100;
    role->roleBaseInfo().clan = size % 4;
    std::vector<TaskVO> list(3);
    list[0].SetId(1);
    list[1].SetId(2);
    list[2].SetId(3);
    for (TaskVO& task : list) task.status = 1;
    tasks->OnResponseUpdateTaskList(list);
    for (IQuestTask* task : tasks->GetInteractiveTasks(TaskMode::All, true)) task->GetConditionProcess();
    tasks->IsCamouflageState();
    for (int index = 0; index < 4; ++index) tasks->RequestAccpetPVP(static_cast<std::uint8_t>(index));
    Probe probe(1);
    try {
        probe.Run2PointAction();
    } catch (const std::exception&) {
    }
    try {
        probe.Run2CampActivityPointAction();
    } catch (const std::exception&) {
    }
    // The bar reads the held main-line task's progress as it is shown and refreshed.
    host::GameObject& holder = host::GameObject::Create("m_MainLine");
    holder.AddComponent<host::RectTransform>();
    MainLineTaskProcess& bar = holder.AddComponent<MainLineTaskProcess>();
    clock.Advance(0.02);
    engine.Step();
    bar.Refresh();
    for (int i = 0; i < 3; ++i) {
        clock.Advance(0.3);
        engine.Step();
    }
    try {
        MultiNewTaskRewardItem::PointsText(bounty->para2, 7, bounty->taskCondtionNum);
    } catch (const std::exception&) {
        // A malformed entry is a table error the cell logs.
    }
    for (std::int32_t scene : {1001, 1002}) {
        ScenePo current;
        current.id = scene;
        SceneController::curScenePo = current;
        OpenNpcDialogVO::IsWuXianHuiLang();
    }
    SceneController::curScenePo.reset();
    for (std::int32_t npc : {212000101, 212000102}) OpenNpcDialogVO(npc, 0).GetClickActions();
    // The checked readers of the executors over the same texts, every separator and place.
    for (const char separator : {'|', ','}) {
        for (std::size_t index = 0; index < 3; ++index) {
            try {
                TaskRowTexts::IntAt(1, "para2", texts[0], separator, index);
                TaskRowTexts::FloatAt(1, "para3", texts[1], separator, index);
            } catch (const std::runtime_error&) {
                // A part missing or not a number: the table error the step stops with.
            }
        }
    }
    // The sect errand reads parameter 123 at the clan; the place task its point from para2.
    if (NewTaskPo* place = tables.GetStaticData<NewTaskPo>(5)) place->para2 = texts[0];
    for (const std::int32_t id : {4, 5}) {
        try {
            NewTaskFinishCondi::Get(id)->TriggerFunction();
        } catch (const std::runtime_error&) {
        }
    }
    // The quick-use window's "item id|caption".
    TaskQuickUseMediator quickUse;
    NewTaskPo useRow;
    useRow.para3 = texts[1];
    quickUse.SetInfo(useRow);
    // The hearsay prices: each slot's query and the refresh, as the talk window shows them.
    for (std::int32_t entry = 0; entry <= RumorPrice::kRefreshEntry + 1; ++entry)
        if (const std::optional<RumorPrice> price = RumorPrice::Entry(entry)) price->Shown();
    // A level-rush unlock's "atlas|sprite" and "name|description" as its cell draws them.
    auto unlock = std::make_shared<BreakPo>();
    unlock->breakTask = "1";
    unlock->breakIcon = texts[11];
    unlock->breakDes = texts[12];
    host::GameObject& cellObject = host::GameObject::Create("LevelRushItem");
    cellObject.AddComponent<host::RectTransform>();
    cellObject.AddComponent<LevelRushItem>().SetData(unlock);
    // The choice task's two choices as the dialog splits them for its buttons.
    if (NewTaskPo* choice = tables.GetStaticData<NewTaskPo>(2)) {
        choice->para2 = texts[13];
        StringUtil::Split(choice->para2, '|');
        try {
            NewTaskFinishCondi::Get(2)->TriggerFunction();
        } catch (const std::runtime_error&) {
        }
    }
    NewTaskFinishCondi::Reset();
    return 0;
}

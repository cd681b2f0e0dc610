// Random table texts through the quest rows' readings: the input is split at NUL bytes into a
// task's para2 and para3 (the point of a walk, the camp activity point), tuning parameter 153 (the
// conditions that show progress), 352 (the camp PvP activities) and 366 (the disguise scene). Each
// is read as the model and its executors read it, never a crash or a sanitizer report. Every input
// meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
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

// One task of each built condition; the texts are written into its row and the parameters in place.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "quest_texts", StaticDataManager::kNormalBundle,
        {{"Config/Normal/NewTask.xml",
          R"(<RECORDS><R id="1" taskType="1" taskMode="1" taskCondition="716" taskCondtionNum="2" para1="5" endNpcId="0" changeResource="x" HuoDongID="0"/>)"
          R"(<R id="2" taskType="5" taskMode="1" taskCondition="795" para1="0" HuoDongID="7"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="153" param=""/><R id="352" param=""/><R id="366" param=""/></RECORDS>)"}});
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
    NewTaskProxy* tasks = facade.RetrieveProxy<NewTaskProxy>();
    const std::vector<std::string> texts = Texts(data, size, 5);
    StaticDataManager& tables = StaticDataManager::Instance();
    NewTaskPo* row = tables.GetStaticData<NewTaskPo>(1);
    SystemParamPo* p153 = tables.GetStaticData<SystemParamPo>(153);
    SystemParamPo* p352 = tables.GetStaticData<SystemParamPo>(352);
    SystemParamPo* p366 = tables.GetStaticData<SystemParamPo>(366);
    if (!row || !p153 || !p352 || !p366) std::abort();
    row->para2 = texts[0];
    row->para3 = texts[1];
    p153->param = texts[2];
    p352->param = texts[3];
    p366->param = texts[4];
    std::vector<TaskVO> list(2);
    list[0].SetId(1);
    list[1].SetId(2);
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
    return 0;
}

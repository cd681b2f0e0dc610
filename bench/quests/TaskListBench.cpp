// A task list (15000) of 50 tasks read through the task decoder into the task model, an executor
// made for each task, the HUD task panel rebuilt with a cell per task and the panel's start routine
// of each new task run out, then the list cleared (15004): against the same road for a list of 10
// tasks, run five times, so that both sides handle 50 tasks per iteration and their ratio is the
// cost per task at 50 over that at 10.
//
// Second pair: the same 50 tasks decoded, merged into the model and given their executors, without
// the panel, against only reading the message's bytes into its wire record: the ratio is what the
// model and the executors cost over the reading.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ObjectPoolCacheable.h"
#include "bench/BaselineRatioReporter.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/panel/NewTaskMiniMediator.h"
#include "features/quests/panel/NewTaskMiniPanel.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/MultiSizeCellPoolSeams.h"
#include "ui/list/MultiSizeVerticalListRender.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kLarge = 50;
constexpr int kSmall = 10;
constexpr int kFirstId = 30001;

// Fifty rows shown in the common mode: a main line, branches of the walk-and-talk condition and
// every fifth one a choice, each ending at one of two NPCs, in a shuffled order.
void WriteTables() {
    static const bool written = [] {
        std::string rows;
        for (int i = 0; i < kLarge; ++i) {
            const std::string id = std::to_string(kFirstId + i);
            rows += "<R id=\"" + id + "\" name=\"任务" + id +
                    "\" taskDesc=\"寻找村民\" taskMode=\"1\" taskType=\"" + (i == 0 ? "1" : "2") +
                    "\" taskCondition=\"" + (i % 5 == 4 ? "795" : "716") +
                    "\" taskCondtionNum=\"1\" para1=\"" + (i % 5 == 4 ? "3" : id) +
                    "\" para2=\"\" isAutoExec=\"0\" endNpcId=\"" + (i % 2 ? "212000101" : "212000102") +
                    "\" orderNum=\"" + std::to_string((i * 37) % kLarge) +
                    "\" isShowTask=\"1\" knightIslandRate=\"zj1|30\" changeResource=\"\"/>";
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "task_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        host::BundleWriter writer;
        writer.Add("Config/Normal/NewTask.xml", "<RECORDS>" + rows + "</RECORDS>");
        writer.Add("Config/Normal/NewMonster.xml",
                   R"(<RECORDS><R id="212000101" name="村长" sceneId="1001"/>)"
                   R"(<R id="212000102" name="村民" sceneId="1001"/></RECORDS>)");
        writer.Add(
            "Config/Normal/SystemParam.xml",
            R"(<RECORDS><R id="145" param="0"/><R id="153" param="702|703"/><R id="366" param="1010"/>)"
            R"(<R id="382" param="7"/><R id="463" param="100"/></RECORDS>)");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

// 15000's body: an int16 count, then per task its id, quality, condition, status (1: running),
// finished count and step, each a varint.
std::vector<std::uint8_t> TaskList(int count) {
    ByteArray out;
    out.WriteShort(static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(kFirstId + i))
            .WriteRawVarint32(1)
            .WriteRawVarint32(0);
        out.WriteRawVarint32(1).WriteRawVarint32(0).WriteRawVarint32(0);
    }
    return out.ToArray();
}

// The client around the task model: a hero out of battle in a loaded scene, the task panel bound
// to its mediator and drawing from the asset pools.
struct Client {
    // The asset pools the panel's cells come from, as the start-up fills them.
    SeamOverride pools;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    NewTaskProxy* tasks = nullptr;
    NewTaskMiniPanel* panel = nullptr;

    Client() {
        WriteTables();
        MultiSizeCellPoolSeams& pool = MultiSizeCellPoolSeams::Instance();
        pools.Set(pool.Get, [](CacheVars kind, host::GameObject& parent) -> host::GameObject& {
            return ObjectPoolCacheable::Get(kind, parent);
        });
        pools.Set(pool.Put,
                  [](CacheVars kind, host::GameObject& object) { ObjectPoolCacheable::Put(kind, &object); });
        TaskCellPools::RegisterComponents();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<NewTaskProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
        tasks = facade.RetrieveProxy<NewTaskProxy>();
        facade.RegisterMediator(std::make_unique<NewTaskMiniMediator>());
        auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        controller.setHero(&hero);
        SceneController::loadingFinished = true;
        panel = &host::GameObject::Create("NewTaskMiniPanel").AddComponent<NewTaskMiniPanel>();
        facade.SendNotification(NotificationConstant::UI_SHOW_NEWTASKMINIBOX,
                                host::Handle<host::Component>(panel));
        Step(0.1);
    }
    ~Client() { NewTaskFinishCondi::Reset(); }
    void Step(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }

    // One list through the road; the number of cells the panel drew.
    std::size_t Road(std::vector<std::uint8_t>& bytes) {
        ByteArray list = ByteArray::Borrow(bytes);
        Message::TaskMessage::GetTaskList(list);
        std::size_t steps = 0;
        for (IQuestTask* task : tasks->GetInteractiveTasks(TaskMode::All, true)) {
            steps += static_cast<std::size_t>(NewTaskFinishCondi::Get(task->GetID())->ActionCount());
            benchmark::DoNotOptimize(task->GetConditionProcess());
        }
        benchmark::DoNotOptimize(steps);
        const std::size_t drawn = panel->m_MultiList->GetDataProvider().size();
        // The start routines wait out the hero's battle check and the mode switch, then find the
        // list gone.
        std::vector<std::uint8_t> none;
        ByteArray clear = ByteArray::Borrow(none);
        Message::TaskMessage::ClearAllTask(clear);
        for (const auto& executor : NewTaskFinishCondi::Registered())
            NewTaskFinishCondi::Delete(executor->GetTaskID());
        for (int i = 0; i < 4; ++i) Step(0.3);
        return drawn;
    }
};

void Run(benchmark::State& state, int size, int rounds) {
    Client client;
    std::vector<std::uint8_t> bytes = TaskList(size);
    std::size_t drawn = 0;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round) drawn = client.Road(bytes);
    if (drawn != static_cast<std::size_t>(size))
        state.SkipWithError("the panel drew the wrong number of cells");
    state.SetItemsProcessed(state.iterations() * size * rounds);
}

void BM_TaskListOf50(benchmark::State& state) { Run(state, kLarge, 1); }
BENCHMARK(BM_TaskListOf50)->Unit(benchmark::kMicrosecond);

void BM_TaskListOf10FiveTimes(benchmark::State& state) { Run(state, kSmall, kLarge / kSmall); }
BENCHMARK(BM_TaskListOf10FiveTimes)->Unit(benchmark::kMicrosecond);

// The model and executors only: decoded, merged, an executor per task, then cleared.
void BM_TaskListDecodedMergedAndExecuted(benchmark::State& state) {
    SeamOverride none;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    WriteTables();
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<NewTaskProxy>());
    NewTaskProxy* tasks = facade.RetrieveProxy<NewTaskProxy>();
    std::vector<std::uint8_t> bytes = TaskList(kLarge);
    std::size_t held = 0;
    for (auto _ : state) {
        ByteArray list = ByteArray::Borrow(bytes);
        Message::TaskMessage::GetTaskList(list);
        std::size_t steps = 0;
        for (const auto& task : tasks->TaskList())
            steps += static_cast<std::size_t>(NewTaskFinishCondi::Get(task->GetID())->ActionCount());
        benchmark::DoNotOptimize(steps);
        held = tasks->TaskList().size();
        tasks->OnResponseClearAllTasks();
        NewTaskFinishCondi::Reset();
    }
    // Only the first row is a main-line task, so the model keeps every task of the list.
    if (held != static_cast<std::size_t>(kLarge))
        state.SkipWithError("the model held the wrong number of tasks");
    state.SetItemsProcessed(state.iterations() * kLarge);
}
BENCHMARK(BM_TaskListDecodedMergedAndExecuted)->Unit(benchmark::kMicrosecond);

// The same bytes read into the wire record alone.
void BM_TaskListBytesReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = TaskList(kLarge);
    for (auto _ : state) {
        ByteArray list = ByteArray::Borrow(bytes);
        const Message::TaskListRecord record = Message::TaskListRecord::Read(list);
        benchmark::DoNotOptimize(record.tasks.data());
        if (record.tasks.size() != static_cast<std::size_t>(kLarge)) state.SkipWithError("short read");
    }
    state.SetItemsProcessed(state.iterations() * kLarge);
}
BENCHMARK(BM_TaskListBytesReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_TaskListOf50", "BM_TaskListOf10FiveTimes"},
                                  {"BM_TaskListDecodedMergedAndExecuted", "BM_TaskListBytesReadAlone"}});
}

// Thirty frames of the client with the skill window open on its practice page (which rebuilds
// every cell once in them, on the 30th frame), against thirty frames with the window closed: the
// HUD over a scene in both, and how many times the second the first costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillRootView.h"
#include "features/skills/window/practice/SkillPracticeView.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/RegisterHudClasses.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"
#include "world/scene/SceneController.h"

namespace {

// Thirty steps of a thirtieth of a second make one second on the manual clock, long enough to hold
// one rebuild of the page's cells. A smaller number would leave some iterations without a rebuild.
constexpr int kFrames = 30;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    // The current facade is reached through global state, so it is cleared here before the object
    // goes. A later Client then does not start with a pointer to a destroyed one.
    ~BenchFacade() override { ClearCurrent(this); }
};

// Six practice rows in three groups with their attributes, the caps and the level-up window's
// parameters, the level rows' practice experience.
void WriteTables() {
    // Runs once per process, however many Clients are built, since the tables are the same for
    // both benchmarks.
    static const bool written = [] {
        std::string rows;
        std::string attributes;
        for (int id = 1; id <= 6; ++id) {
            // Integer division pairs the ids: 1 and 2 give step 1, 3 and 4 give step 2, 5 and 6
            // give step 3. The points needed, (step - 1) * 5, are then 0, 5 and 10.
            const int step = (id + 1) / 2;
            rows += "<R id=\"" + std::to_string(id) + "\" step=\"" + std::to_string(step) + "\" atbId=\"" +
                    std::to_string(id) + "\" addAtb=\"100\" stepNeedPoint=\"" +
                    std::to_string((step - 1) * 5) + "\"/>";
            // The attribute ids repeat the practice ids, so each atbId written above finds its
            // row.
            attributes += "<R id=\"" + std::to_string(id) + "\" name=\"属性\" isPercent=\"0\"/>";
        }
        std::string levels;
        // Experience grows by 50 a level, from 50 at level 1 to 5,000 at level 100; the role's
        // level 30 has 1,500.
        for (int lv = 1; lv <= 100; ++lv)
            levels +=
                "<R id=\"" + std::to_string(lv) + "\" trainSkillExp=\"" + std::to_string(lv * 50) + "\"/>";
        WriteBenchTables(
            "practice_tab_bench",
            {
                {"Config/Normal/TrainSkills.xml", "<RECORDS>" + rows + "</RECORDS>"},
                {"Config/Normal/Attribute.xml", "<RECORDS>" + attributes + "</RECORDS>"},
                {"Config/Normal/NewLvConfig.xml", "<RECORDS>" + levels + "</RECORDS>"},
                {"Config/Normal/SystemParam.xml",
                 R"(<RECORDS><R id="8" param="1|5,40|10"/><R id="9" param="1|3"/><R id="10" param="1|2"/>)"
                 R"(<R id="11" param="1|10,60|60"/><R id="22" param="110001|110002|110003"/>)"
                 R"(<R id="23" param="100006|100,100002|2000"/><R id="24" param="5"/><R id="25" param="20"/>)"
                 R"(</RECORDS>)"},
            });
        return true;
    }();
    (void)written;
}

// The HUD from the package's templates over a scene, the practice at level 10 with two points
// committed, and the skill window's mediator with its practice page.
struct Client {
    // The members are built in this order and destroyed in reverse: the facade goes first, then
    // the engine, then the clock that the engine was given.
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;

    // The order counts: tables and template root come first, then the screen root and scene
    // objects, then the proxies, and the mediators last. The HUD is opened only when the role, the
    // copper and the practice state are filled in, so its first frames already show them.
    Client() {
        host::Log::ResetForTests();
        WriteTables();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        RegisterHudScreenComponents();
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        // Keeps the kit through scene changes, as it belongs to no single map.
        engine.Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        host::GameObject& map = host::GameObject::Create("10");
        host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        // The proxies have to be registered before the lines below, which reach them through
        // Current() and use the result without a null test.
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<SkillProxy>());
        facade.RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade.RegisterMediator(std::make_unique<SkillRootMediator>());
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = 30;
        role.clan = 1;
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::COPPER, 1000000, 1000000);
        TrainVO& train = SkillProxy::Current()->trainSkillsVO;
        train.m_trainLevel = 10;
        // One entry, id 1 with 2 points. Row 1 is in the first group, whose need is 0 points, so
        // the entry fits the table.
        train.curTrainSkillList = {{1, 2}};
        facade.SendNotification(NotificationConstant::MAIN_UI_OPEN);
        auto* hud = facade.RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
        // The view is tested before initFinish is called on it, since it may still be null in the
        // first frames. The wait ends as soon as the HUD is ready and gives up after 300 frames,
        // ten seconds of manual time.
        for (int i = 0; i < 300 && !(hud->View() && hud->View()->initFinish()); ++i) Frame();
    }
    // The only place where time moves. Setup and measurement both go through it, so all frames
    // have the same length.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    // Opens the window on its practice page; false when it did not open.
    bool OpenPracticePage() {
        facade.SendNotification(NotificationConstant::SHOW_SKILLS_UI, std::vector<std::int32_t>{4});
        auto* window = facade.RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME);
        // Waits for two things in turn, the window's view and then the practice page inside it,
        // with the same limit of 300 frames.
        for (int i = 0; i < 300 && !(window->View() && window->View()->skillPracticeView); ++i) Frame();
        // Ten further frames move the work of opening out of the measured part; the benchmark with
        // the window closed runs ten as well.
        for (int i = 0; i < 10; ++i) Frame();
        auto* page =
            window->View() ? dynamic_cast<SkillPracticeView*>(window->View()->skillPracticeView) : nullptr;
        // A page that exists can still be hidden by an inactive parent, so activity is asked of
        // the whole hierarchy. Six cells are expected because the table has six practice rows;
        // changing that count in WriteTables means changing it here.
        return page && page->GetGameObject().ActiveInHierarchy() && page->Cells().size() == 6;
    }
};

void BM_ThirtyFramesWithThePracticePage(benchmark::State& state) {
    Client client;
    // Without this test a window that failed to open would be timed as an ordinary HUD, and the
    // ratio would look excellent.
    if (!client.OpenPracticePage()) {
        state.SkipWithError("the skill window did not open on its practice page");
        return;
    }
    // One iteration is a full block of 30 frames, so the time reported is per block and not per
    // frame. With a rebuild every 30th frame, a block holds one wherever in the cycle it starts.
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) client.Frame();
}
BENCHMARK(BM_ThirtyFramesWithThePracticePage)->Unit(benchmark::kMicrosecond);

// Builds the same Client, HUD and scene included, but never sends the notification that shows the
// skill window. What remains is the cost that both variants share.
void BM_ThirtyFramesWithTheWindowClosed(benchmark::State& state) {
    Client client;
    for (int i = 0; i < 10; ++i) client.Frame();
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) client.Frame();
}
BENCHMARK(BM_ThirtyFramesWithTheWindowClosed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The open page is divided by the closed window, so a ratio of 1 would mean that the page adds
    // nothing. The names must stay equal to those of the two functions.
    return RunWithBaselineRatios(
        argc, argv, {{"BM_ThirtyFramesWithThePracticePage", "BM_ThirtyFramesWithTheWindowClosed"}});
}

// A frame of the client with the skill window open on its slot upgrade panel at role level 100
// (each frame the panel checks what it shows against the models, and the window's layout groups
// what they placed against their children), against the same frame with the window closed: the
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
#include "features/skills/SkillProxy.h"
#include "features/skills/window/CombatSkillsView.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillRootView.h"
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

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

// Level rows 1 to 100 with their slot costs, clan 1's six slots and six skills.
void WriteTables() {
    static const bool written = [] {
        std::string levels;
        for (int lv = 1; lv <= 100; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" skillUpCostSilver=\"" + std::to_string(lv * 100) +
                      "\" skillUpCostExperience=\"" + std::to_string(lv * 10) + "\" skillUpMax=\"" +
                      std::to_string(lv) + "\"/>";
        std::string seats;
        std::string skills;
        for (int seat = 1; seat <= 6; ++seat) {
            seats += "<R id=\"" + std::to_string(100 + seat) + "\" career=\"1\" seat=\"" +
                     std::to_string(seat) + "\" name=\"技能\" needLv=\"1\" upEffect=\"1|5,2|3,3|1\"/>";
            skills += "<R id=\"" + std::to_string(10100 + seat) +
                      "\" name=\"技\" icon=\"skill\" skillType=\"1\" career=\"1\" needLv=\"1\" "
                      "showInterface=\"1\"/>";
        }
        WriteBenchTables(
            "skill_window_bench",
            {
                {"Config/Normal/NewLvConfig.xml", "<RECORDS>" + levels + "</RECORDS>"},
                {"Config/Normal/SkillSeat.xml", "<RECORDS>" + seats + "</RECORDS>"},
                {"Config/Normal/NewSkill.xml", "<RECORDS>" + skills + "</RECORDS>"},
                {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="329" param="20|200"/></RECORDS>)"},
            });
        return true;
    }();
    (void)written;
}

// The HUD from the package's templates over a scene, the skill model at role level 100 with its
// five shown slots at level 1, and the skill window's mediator.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;

    Client() {
        host::Log::ResetForTests();
        WriteTables();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        RegisterHudScreenComponents();
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine.Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        host::GameObject& map = host::GameObject::Create("10");
        host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<SkillProxy>());
        facade.RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade.RegisterMediator(std::make_unique<SkillRootMediator>());
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = 100;
        role.clan = 1;
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::EXPERIENC, 100000, 100000);
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::COPPER, 1000000, 1000000);
        SkillProxy::Current()->listSkills = std::vector<SkillSlotVo>{
            {1, 1, 10101}, {2, 1, 10102}, {3, 1, 10103}, {4, 1, 10104}, {5, 1, 10105}, {6, 0, 0}};
        facade.SendNotification(NotificationConstant::MAIN_UI_OPEN);
        auto* hud = facade.RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
        for (int i = 0; i < 300 && !(hud->View() && hud->View()->initFinish()); ++i) Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    // Opens the window on its combat page's upgrade panel; false when it did not open.
    bool OpenUpgradePanel() {
        facade.SendNotification(NotificationConstant::SHOW_SKILLS_UI);
        auto* window = facade.RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME);
        for (int i = 0; i < 300 && !(window->View() && window->View()->combatSkillsView); ++i) Frame();
        for (int i = 0; i < 10; ++i) Frame();
        return window->View() && window->View()->combatSkillsView &&
               window->View()->combatSkillsView->isShowSlotUpgradeView;
    }
};

void BM_FrameWithTheUpgradePanelAtLevel100(benchmark::State& state) {
    Client client;
    if (!client.OpenUpgradePanel()) {
        state.SkipWithError("the skill window did not open on its upgrade panel");
        return;
    }
    for (auto _ : state) client.Frame();
}
BENCHMARK(BM_FrameWithTheUpgradePanelAtLevel100)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheWindowClosed(benchmark::State& state) {
    Client client;
    for (int i = 0; i < 10; ++i) client.Frame();
    for (auto _ : state) client.Frame();
}
BENCHMARK(BM_FrameWithTheWindowClosed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_FrameWithTheUpgradePanelAtLevel100", "BM_FrameWithTheWindowClosed"}});
}

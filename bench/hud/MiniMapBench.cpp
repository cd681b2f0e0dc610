// One redraw of the minimap among 300 characters (projection, the window test, the mark rules and
// the pooled images), against a plain pass projecting the same 300 positions, in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ScenePo.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/minimap/MainUIMiniMapViewMediator.h"
#include "hud/minimap/MiniMapSeams.h"
#include "ui/util/Util_ZAD.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks start from the same spiral of positions, one as players in a scene and the other
// as bare vectors. The redraw benchmark writes a scene table of one row, loads it, places the hero
// and the players, hands the minimap view to its mediator by a notification and times refreshView.
// The plain one does only the projection and the window test. Much of the set-up lives in
// process-wide objects, which are reset after the facade is gone.
constexpr int kCharacters = 300;
// The plain pass repeats the map size, base point, staff, angle and the 500 by 500 picture size by
// hand, so a change here has to be made there too.
constexpr const char* kScene =
    R"(<R id="1" name="竹林" type="1" pkType="0" miniMap="map" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="60" funtionClose="0" hiddenButtonList=""/>)";

class MiniMapFacade : public host::Facade {
public:
    // Called from this class's own constructor, where the InitializeView override below is already
    // in force; from a base constructor it would not be reached.
    MiniMapFacade() { InitializeFacade(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<MainUIMiniMapViewMediator>()); }
};

// The positions of the characters: a spiral around the hero, most of them inside the window.
std::vector<glm::vec3> Positions() {
    std::vector<glm::vec3> positions;
    for (int i = 0; i < kCharacters; ++i) {
        const float angle = 0.37f * static_cast<float>(i);
        // The radius grows by 0.2 per character to 29.8 and starts again at index 150. Index 10
        // lies 2 units out at 3.7 radians, while 0 and 150 both lie exactly on the hero.
        const float radius = 0.2f * static_cast<float>(i % 150);
        positions.emplace_back(100 + radius * std::cos(angle), 0.5f, 100 + radius * std::sin(angle));
    }
    return positions;
}

// The scene table of one row in a normal bundle of a folder of the run's own.
bool WriteScene(const fs::path& folder) {
    fs::create_directories(folder);
    host::BundleRegistry::SetFolder(folder);
    host::BundleWriter writer;
    writer.Add("Config/Normal/Scene.xml",
               std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>") + kScene + "</RECORDS>");
    std::string error;
    // True only if the bundle was written and then loaded; after a failed write no load is tried.
    return writer.Write(folder / StaticDataManager::kNormalBundle, error) &&
           host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
}

void BM_MiniMapRedrawAt300Characters(benchmark::State& state) {
    SeamOverride seams;
    const fs::path folder = fs::temp_directory_path() / ("bench_minimap_" + std::to_string(::getpid()));
    host::ManualClock clock;
    host::Engine engine(clock);
    // Has to succeed before the scene row is fetched, since that result is dereferenced without a
    // test.
    if (!WriteScene(folder)) {
        state.SkipWithError("no scene table");
        return;
    }
    host::Resources::Instance().SetRoot(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
    // The scene's picture as the resource manager holds it once loaded.
    const std::string key = std::string(ResourcesMgr::SPRITE_BUNDLE_NAME_SUFFIX) + "map";
    // The key ends in the picture name from the scene row's miniMap. Putting the sprite in by hand
    // spares the redraw a load.
    ResourcesMgr::getInstance().sprites[key] = host::Sprite{key, "map"};
    // The team question gets the same answer for all 300 characters, so it does not depend on team
    // data.
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    {
        // The block ends the facade's life, and its mediator's with it, before the shared state
        // below is reset.
        MiniMapFacade facade;
        auto* mediator = facade.RetrieveMediator<MainUIMiniMapViewMediator>(MainUIMiniMapViewMediator::NAME);
        // A copy of row 1 becomes the current scene before the scene controller and the minimap
        // are created.
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(1);
        host::GameObject& sceneObject = host::GameObject::Create("SceneController");
        SceneController& scene = sceneObject.AddComponent<SceneController>();
        host::GameObject& heroObject = host::GameObject::Create("hero");
        Hero& hero = heroObject.AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        // The centre of the spiral, and the same point from which the plain pass takes its centre.
        heroObject.GetTransform().SetPosition({100, 0, 100});
        scene.setHero(&hero);
        int id = 1000;
        for (const glm::vec3& position : Positions()) {
            host::GameObject& object = host::GameObject::Create("player");
            Player& player = object.AddComponent<Player>();
            player.characterVo = std::make_shared<CharacterVo>();
            player.characterVo->id = id;
            // The increment comes after both uses, so id and roleId are equal for each player:
            // 1000 for the first, 1299 for the last.
            player.characterVo->roleId = id++;
            player.characterVo->type = 3;
            object.GetTransform().SetPosition(position);
            scene.addCharacter(player);
        }
        auto layout = host::Resources::Instance().LoadTemplate("UI/MainUI/RightTop");
        if (!layout) {
            state.SkipWithError("no RightTop template");
            return;
        }
        MainUIMiniMapView* view = layout->Instantiate(nullptr).GetComponent<MainUIMiniMapView>();
        // The mediator receives the view through this notification, so it has to come before the
        // first refresh.
        facade.SendNotification("MAIN_UI_SHOW_MINI_MAP", host::Handle<MainUIMiniMapView>(view));
        // One refresh outside the timing fills the image pool, so the loop measures redraws that
        // reuse images.
        mediator->refreshView();
        for (auto _ : state) {
            mediator->refreshView();
            benchmark::DoNotOptimize(view->List_Icon_Use().size());
        }
        // Reports how many marks the last redraw used, which shows how much of the crowd was
        // really drawn.
        state.counters["marks"] = static_cast<double>(view->List_Icon_Use().size());
        state.SetItemsProcessed(state.iterations() * kCharacters);
    }
    // These statics outlive the function and would carry this scene into a later run. The bundles
    // are cleared before their folder is deleted.
    SceneController::curScenePo.reset();
    MiniMapSeams::ResetForTests();
    ResourcesMgr::ResetForTests();
    StaticDataManager::ResetForTests();
    host::BundleRegistry::Clear();
    fs::remove_all(folder);
}
BENCHMARK(BM_MiniMapRedrawAt300Characters)->Unit(benchmark::kMicrosecond);

void BM_PlainPassOver300Positions(benchmark::State& state) {
    ScenePo scene;
    scene.mapSize = "250|250";
    scene.miniMapBasePoint = "0|0";
    scene.miniMapStaff = "0|0|0|0";
    scene.lookDownAngle = 60;
    const std::vector<glm::vec3> positions = Positions();
    // The hero's projected point is worked out once, outside the loop. Subtracting it turns each
    // projection into an offset from the hero, which is what InWindow tests.
    const glm::vec2 center = Util_ZAD::GetChangePos01({100, 100}, 500, 500, scene, 0);
    for (auto _ : state) {
        int inside = 0;
        // Each position inside the window adds 1. Handing the count to DoNotOptimize keeps the
        // compiler from removing the pass.
        for (const glm::vec3& p : positions)
            inside += MainUIMiniMapViewMediator::InWindow(
                Util_ZAD::GetChangePos01({p.x, p.z}, 500, 500, scene, p.y) - center);
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_PlainPassOver300Positions)->Unit(benchmark::kMicrosecond);

}  // namespace

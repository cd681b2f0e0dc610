// A later attribute list of all 64 attributes (19000) dispatched to the role model while the role
// window is open on its attribute tab with the detail popup up, against the same list with no
// screen open: what the open screens' refreshes cost on top of the merge.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/screens/attribute/RoleAttributeMediator.h"
#include "role/screens/attribute/RoleDetailMediator.h"
#include "role/screens/RoleTabMediator.h"
#include "ui/screen/UIRoot.h"

#include "AttributeList.h"

namespace {

namespace fs = std::filesystem;

// InitializeFacade runs from this class's own constructor body, where virtual calls already
// resolve to the two overrides below. Called from the base constructor, they would resolve to the
// base versions and the proxies and mediators here would not be registered.
class WindowFacade : public host::Facade {
public:
    WindowFacade() { InitializeFacade(); }

protected:
    void InitializeModel() override {
        RegisterProxy(std::make_unique<RoleInfoProxy>());
        RegisterProxy(std::make_unique<PowerProxy>());
        RegisterProxy(std::make_unique<TitleViewProxy>());
    }
    void InitializeView() override {
        RegisterMediator(std::make_unique<RoleTabMediator>());
        RegisterMediator(std::make_unique<RoleAttributeMediator>());
        RegisterMediator(std::make_unique<RoleDetailMediator>());
    }
};

// The engine, the screen root with the fixture templates, the tables the panel reads and the role.
struct Stage {
    // The process id keeps two runs started side by side out of each other's folder. Stages of one
    // process share the name, so they must not overlap in time; each removes the folder when it
    // ends.
    fs::path folder = fs::temp_directory_path() / ("role_window_bench_" + std::to_string(::getpid()));
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<WindowFacade> facade;
    CommandManager table;

    // The order matters: the bundle is on disk and loaded before the engine starts, the engine
    // exists before the objects are created, and the facade is there before the role is filled and
    // the first list merged. Both variants take this same path up to the openWindow test, so they
    // differ only in the screens.
    explicit Stage(bool openWindow) {
        fs::create_directories(folder);
        host::Resources::Instance().SetRoot(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        host::BundleWriter writer;
        for (const char* name : {"Attribute", "Career"}) {
            const fs::path file =
                fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "config" / "normal" / (std::string(name) + ".xml");
            std::string text;
            if (FILE* in = std::fopen(file.c_str(), "rb")) {
                char buffer[4096];
                // Reads until fread returns 0; a file of 10,000 bytes arrives as 4096, 4096 and
                // 1808, and n keeps the unused tail of the buffer out of the text.
                for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                    text.append(buffer, n);
                std::fclose(in);
            }
            writer.Add("Config/Normal/" + std::string(name) + ".xml", text);
        }
        std::string error;
        writer.Write(folder / StaticDataManager::kNormalBundle, error);
        host::BundleRegistry::SetFolder(folder);
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        engine = std::make_unique<host::Engine>(clock);
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        engine->Scenes().DontDestroyOnLoad(main);
        UIRoot::Build();
        facade = std::make_unique<WindowFacade>();
        RoleInfoProxy& role = *facade->RetrieveProxy<RoleInfoProxy>();
        role.roleBaseInfo().setName("逍遥客");
        role.roleBaseInfo().clan = 1;
        role.roleBaseInfo().level = 30;
        Message::RoleMessage::RegisterDecoders(table);
        // Salt 0 gives the model a full set of 64 pairs, so the timed lists replace held values
        // instead of adding new ones.
        std::vector<std::uint8_t> first = FullAttributeList(0);
        Dispatch(first);
        if (!openWindow) return;
        facade->SendNotification(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, 0);
        auto* panel =
            dynamic_cast<RoleAttributeMediator*>(facade->RetrieveMediator(RoleAttributeMediator::NAME));
        // The view may take several frames to appear. The limit of 300 frames is ten seconds on
        // the manual clock, and it keeps a view that does not come from hanging the run.
        for (int i = 0; i < 300 && !panel->View(); ++i) Frame();
        if (!panel->View()) return;
        // The popup is handed the object it hangs under, which belongs to the panel's view; hence
        // the null test above.
        facade->SendNotification(NotificationConstant::ROLE_ATTRIBUTE_DETAIL_SHOW,
                                 &panel->View()->detailParentObj->GetGameObject());
        Frame();
    }
    // The facade goes before the engine, while the engine's objects still exist. The bundle
    // registry and static data are process-wide, so they are emptied for the next stage, and the
    // folder is deleted last.
    ~Stage() {
        facade.reset();
        engine.reset();
        host::BundleRegistry::Clear();
        StaticDataManager::ResetForTests();
        fs::remove_all(folder);
    }
    // The manual clock moves only here, so it has to advance before the step for the engine to see
    // a thirtieth of a second pass.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
    void Dispatch(std::vector<std::uint8_t>& bytes) {
        ByteArray message = ByteArray::Borrow(bytes);
        MessageDispatch::Dispatch(message, table, MessageDispatch::Hooks{});
    }
};

void Run(benchmark::State& state, bool openWindow) {
    Stage stage(openWindow);
    // Two salts make neighbouring dispatches differ: id 1 goes from 100007 in the first list to
    // 100008, then 100009, then 100008 again. A single repeated list would bring values already
    // held from its second dispatch on.
    std::vector<std::uint8_t> lists[] = {FullAttributeList(1), FullAttributeList(2)};
    std::size_t n = 0;
    // No Frame runs in this loop, so work that the screens leave for the next engine step is
    // outside the measured time.
    for (auto _ : state) stage.Dispatch(lists[n++ % 2]);
    benchmark::DoNotOptimize(stage.facade->RetrieveProxy<RoleInfoProxy>()->GetAttriValueInt(64));
    state.SetItemsProcessed(state.iterations());
}

void BM_Full19000WithWindowAndDetailOpen(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Full19000WithWindowAndDetailOpen)->Unit(benchmark::kMicrosecond);

void BM_Full19000WithNoScreen(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_Full19000WithNoScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

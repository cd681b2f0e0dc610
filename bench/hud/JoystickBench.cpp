// A finger on the HUD's stick, from the press through the hit test, the stick and the HUD
// mediator to the role-control notification, against that notification sent directly. (The
// role-control command that turns it into the hero's move request belongs to combat and stands
// as a placeholder, so the measure ends where the HUD hands over.)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "hud/HudUIPaths.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/RegisterHudClasses.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/scene/SceneController.h"

namespace {

// Counts the role-control notifications it hears.
class MoveEar : public host::Mediator {
public:
    explicit MoveEar(int& heard) : host::Mediator("MoveEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"ROLE_CONTROL_MOVE_START", "ROLE_CONTROL_MOVE_END"};
    }
    void HandleNotification(const host::Notification&) override { ++heard_; }

private:
    int& heard_;
};

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

// The HUD from the package's templates, ready, over a scene, with its mediator and an ear.
struct Hud {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    int heard = 0;
    std::string stick;

    Hud() {
        host::Log::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        RegisterHudScreenComponents();
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine.Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        host::GameObject& map = host::GameObject::Create("10");
        host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        facade.RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade.RegisterMediator(std::make_unique<MoveEar>(heard));
        facade.SendNotification("MAIN_UI_OPEN");
        auto* mediator = facade.RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
        for (int i = 0; i < 300 && !(mediator->View() && mediator->View()->initFinish()); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        if (mediator->View()) stick = mediator->View()->GetGameObject().Path() + "/JoyStick";
    }
};

void BM_PressOnTheStickToTheMoveStart(benchmark::State& state) {
    Hud hud;
    if (hud.stick.empty()) {
        state.SkipWithError("the HUD did not open");
        return;
    }
    for (auto _ : state) {
        host::UiDriver::Press(hud.stick, {20, 10});
        host::UiDriver::Release(hud.stick);
    }
    if (hud.heard != static_cast<int>(state.iterations()) * 2) state.SkipWithError("a move was not reported");
}
BENCHMARK(BM_PressOnTheStickToTheMoveStart);

void BM_TheMoveNotificationsSentDirectly(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        hud.facade.SendNotification("ROLE_CONTROL_MOVE_START");
        hud.facade.SendNotification("ROLE_CONTROL_MOVE_END");
    }
    benchmark::DoNotOptimize(hud.heard);
}
BENCHMARK(BM_TheMoveNotificationsSentDirectly);

}  // namespace

#include "DumpUi.h"

#include <filesystem>
#include <iostream>

#include "ClientOptions.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Resources.h"
#include "host/widgets/WidgetDump.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/BaseUIView.h"

void DumpOpenScreens(std::ostream& out) {
    if (!UIManager::instance()) {
        out << "no screen manager\n";
        return;
    }
    out << "navigation stack (bottom first):";
    const auto stack = UIManager::NavigationStack();
    if (stack.empty()) out << " empty";
    for (BaseUIView* view : stack) out << " " << view->uiAssetName();
    out << "\n";
    for (int value = 0; value <= static_cast<int>(CanvasLayerOption::Loading); ++value) {
        const auto layer = static_cast<CanvasLayerOption>(value);
        host::Canvas* canvas = UIManager::GetCanvasLayer(layer);
        if (!canvas) continue;
        host::GameObject& object = canvas->GetGameObject();
        std::size_t shown = 0;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) shown += object.GetChild(i).ActiveSelf();
        out << "layer " << CanvasLayerName(layer) << " (order " << value << ")"
            << (object.ActiveSelf() ? "" : " hidden") << ": " << shown << " open\n";
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            host::GameObject& screen = object.GetChild(i);
            if (!screen.ActiveSelf()) continue;
            host::DumpWidgetTree(screen, out, 1);
        }
    }
}

int RunDumpUi(const ClientOptions& options) {
    host::WallClock clock;
    host::Engine engine(clock);
    engine.SetTargetFrameRate(30);
    const std::filesystem::path builtIn = std::filesystem::path("fixtures") / "ui";
    if (std::filesystem::is_directory(builtIn)) host::Resources::Instance().SetRoot(builtIn);
    UIRoot::Build();
    host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
    engine.Scenes().DontDestroyOnLoad(kit);
    kit.AddComponent<RenderTextureKit>();

    const double endAt = clock.Now() + options.runSeconds.value_or(1.0);
    engine.Run([&] { return clock.Now() < endAt; });
    DumpOpenScreens(std::cout);
    return 0;
}

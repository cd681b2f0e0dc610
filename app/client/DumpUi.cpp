#include "DumpUi.h"

#include <filesystem>
#include <iostream>

#include "ClientOptions.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenDump.h"
#include "ui/screen/UIRoot.h"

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

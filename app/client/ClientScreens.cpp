#include "ClientScreens.h"

#include <filesystem>

#include "core/loop/MainLoop.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

void BuildClientScreens(host::Engine& engine) {
    const std::filesystem::path builtIn = std::filesystem::path("fixtures") / "ui";
    if (std::filesystem::is_directory(builtIn)) host::Resources::Instance().SetRoot(builtIn);
    UIRoot::Build();
    host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
    engine.Scenes().DontDestroyOnLoad(kit);
    kit.AddComponent<RenderTextureKit>();

    MainLoop::Steps steps;
    steps.floatingTips = &PopTips::update;
    MainLoop::SetSteps(std::move(steps));
}

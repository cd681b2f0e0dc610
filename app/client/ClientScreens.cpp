#include "ClientScreens.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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

bool ScriptScreenLoads(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return host::Resources::Instance().ScriptLoads(text.str(), error);
}

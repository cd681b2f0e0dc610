/*
 * Prepares what the screens rely on: the template folder, the UI root, a kit object kept across
 * scenes and the main loop's floating-tips step. A second entry point hands a file of scripted
 * load behaviour to the same Resources singleton.
 */
#include "ClientScreens.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/loop/MainLoop.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

void BuildClientScreens(host::Engine& engine) {
    const std::filesystem::path builtIn = std::filesystem::path("fixtures") / "ui";
    std::error_code ec;
    // The error_code overload returns false rather than throwing when the folder cannot be
    // examined, so that case also ends in the message.
    if (std::filesystem::is_directory(builtIn, ec)) {
        host::Resources::Instance().SetRoot(builtIn);
    } else {
        // A script that clicks a button a default widget covers fails later without a word why:
        // the user is told once, at start, where the templates were looked for.
        host::UserLines::Say("no screen templates in " + std::filesystem::absolute(builtIn, ec).string() +
                             " (the folder fixtures/ui under the working folder): screens open with "
                             "their default widgets");
    }
    UIRoot::Build();
    host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
    // Without this the kit would go away with the scene it was created in.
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
    // An empty file sets only the fail state of text and yields an empty string.
    text << in.rdbuf();
    return host::Resources::Instance().ScriptLoads(text.str(), error);
}

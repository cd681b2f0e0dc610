/*
 * Parses JSON into a shared, read-only list of root templates and registers builders that
 * instantiate them on each scene load. Folder registration sends each file through the same Parse
 * and Register steps, skipping those that fail.
 */
#include "host/anim/SceneData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/log/Log.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

namespace host {

std::optional<SceneData> SceneData::Parse(std::string_view json, std::string& error) {
    std::optional<std::vector<ModelTemplate>> roots = ModelTemplate::ParseList(json, error);
    if (!roots) return std::nullopt;
    return SceneData(std::make_shared<const std::vector<ModelTemplate>>(std::move(*roots)));
}

void SceneData::Build(Scene& scene) const {
    for (const ModelTemplate& root : *roots_) root.InstantiateIn(scene);
}

void SceneData::Register(SceneManager& scenes, std::string name) const {
    // The lambda holds the shared list, not this object, so it outlives the SceneData, such as the
    // loop-local one in RegisterFolder.
    scenes.RegisterScene(std::move(name), [roots = roots_](Scene& scene) { SceneData(roots).Build(scene); });
}

std::vector<std::string> SceneData::RegisterFolder(SceneManager& scenes,
                                                   const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // Failures land in ec instead of throwing, so a missing folder ends the loop at once.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == ".json" && it->is_regular_file(ec)) files.push_back(path);
    }
    // Directory iteration order is unspecified; sorting makes the registration order repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        std::optional<SceneData> scene = in ? Parse(text.str(), error) : std::nullopt;
        if (!scene) {
            // For a file that did not open, Parse never ran and error is still empty.
            Log::Error("scene " + file.string() + " unreadable: " + (error.empty() ? "cannot read" : error));
            continue;
        }
        // Only the last extension goes: "a.b.json" becomes "a.b".
        const std::string name = file.stem().string();
        scene->Register(scenes, name);
        names.push_back(name);
    }
    return names;
}

}  // namespace host

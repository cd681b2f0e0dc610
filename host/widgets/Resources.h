#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class Template;

// The built-in resources of the application package: screen and cell templates ("UI/Login/
// LoginPanel") and sprite atlases ("SpriteSheet/login_ui"), by resource path.
//
// A resource is looked up in the texts added in memory, then in the extra sources (bundles plug
// in here), then as a file under the root folder: "<root>/<path>.json" for a template,
// "<root>/<path>.atlas" (one sprite name a line) for an atlas. Resource paths are relative and
// never leave the root: a path with "..", "\" or a leading "/" is refused and reads as absent.
class Resources {
public:
    using Source = std::function<std::optional<std::string>(std::string_view path)>;

    static Resources& Instance();
    static void ResetForTests();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }
    void Add(std::string path, std::string text);
    void AddSource(Source source);
    void AddAtlas(std::string path, std::vector<std::string> spriteNames);

    static bool IsSafePath(std::string_view path);

    // The template at the path, parsed once and then shared; nullptr when absent. A template
    // file that does not parse is logged and reads as absent.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // Drops the parsed templates nothing else holds any more; the next load parses its text again.
    // Returns how many went.
    std::size_t UnloadUnusedAssets();
    // How many parsed templates are kept.
    std::size_t LoadedTemplateCount() const { return templates_.size(); }
    // The text of any other resource, "<root>/<path><extension>" on disk ("Materials/Skin", ".mat");
    // nullopt when absent.
    std::optional<std::string> LoadText(std::string_view path, std::string_view extension) const {
        return ReadText(path, extension);
    }
    // The sprite names of the atlas; empty when the atlas is absent.
    std::vector<std::string> LoadAtlas(std::string_view path);
    // How many times an atlas was read (files and memory alike); tests watch caching with it.
    int AtlasReads() const { return atlasReads_; }

    // An asynchronous load: it ends at the next frame step, on the main thread (later when a
    // delay is scripted for its path), as done with the template, or as done and failed (no
    // template at the path, an unreadable one, or a scripted failure) with the reason.
    struct Request {
        bool done = false;
        bool failed = false;
        std::string error;
        std::shared_ptr<const Template> asset;
    };
    std::shared_ptr<Request> LoadTemplateAsync(std::string path);

    // How asynchronous loads of one path go, for tests and trial runs: an extra wait in seconds
    // of real time before the load ends, and whether it then fails.
    struct LoadScript {
        double delaySeconds = 0;
        bool fails = false;
    };
    void ScriptLoad(std::string path, LoadScript script);
    void ClearLoadScripts() { loadScripts_.clear(); }
    // Scripts read from JSON: an object from resource path to {"delay": seconds, "fail": bool}
    // ({"UI/MainUI/RightTop": {"delay": 0.5}, "UI/MainUI/MGZDMiniMap": {"fail": true}}). False,
    // with the reason and nothing scripted, for text of another shape.
    bool ScriptLoads(std::string_view json, std::string& error);

private:
    std::optional<std::string> ReadText(std::string_view path, std::string_view extension) const;

    std::filesystem::path root_;
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<std::string, std::vector<std::string>> atlases_;
    std::vector<Source> sources_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
    std::unordered_map<std::string, LoadScript> loadScripts_;
    int atlasReads_ = 0;
};

}  // namespace host

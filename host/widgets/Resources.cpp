/*
 * Finds resource text by path, parses templates once and simulates slow or failing loads. Reads by
 * path go through IsSafePath and then ReadText, which tries memory, the sources and the disk in
 * that order; LoadTemplate adds a cache of parsed templates on top, and LoadAtlas splits the text
 * into names. LoadTemplateAsync wraps LoadTemplate in a shared Request that Finish fills in, at
 * once, on a posted call or after a scripted wait.
 */
#include "host/widgets/Resources.h"

#include <fstream>
#include <sstream>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/widgets/Template.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {
std::unique_ptr<Resources>& ResourcesSlot() {
    static std::unique_ptr<Resources> instance = std::make_unique<Resources>();
    return instance;
}
}  // namespace

Resources& Resources::Instance() { return *ResourcesSlot(); }

void Resources::ResetForTests() { ResourcesSlot() = std::make_unique<Resources>(); }

void Resources::Add(std::string path, std::string text) {
    // Forgets the template parsed from the former text, so the next load parses the new one;
    // holders of the old template keep it. This must come before the path is moved from.
    templates_.erase(path);
    texts_.insert_or_assign(std::move(path), std::move(text));
}

void Resources::AddSource(Source source) {
    // An empty std::function is dropped here, since calling it in ReadText would throw.
    if (source) sources_.push_back(std::move(source));
}

void Resources::AddAtlas(std::string path, std::vector<std::string> spriteNames) {
    atlases_.insert_or_assign(std::move(path), std::move(spriteNames));
}

// Works on whole parts between slashes: "UI/../x" is refused, while "UI/a..b" passes because no
// part equals "..".
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        // Without a further slash the count is npos, so the last part is the whole rest and is
        // checked before the loop ends.
        const std::string_view part = rest.substr(0, slash);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) return std::nullopt;
    // Memory and sources are asked by the bare path; the extension matters only for the file on
    // disk. An empty text that was found still counts as found and ends the search.
    if (auto it = texts_.find(std::string(path)); it != texts_.end()) return it->second;
    for (const Source& source : sources_) {
        if (auto text = source(path)) return text;
    }
    if (root_.empty()) return std::nullopt;
    // Binary mode hands the bytes on unchanged, so carriage returns survive; LoadAtlas strips them
    // itself.
    std::ifstream in(root_ / (std::string(path) + std::string(extension)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only successes are cached. An absent or unreadable template is looked up again on each call, so
// it can appear later, and an unreadable one is logged each time.
std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    const std::string key(path);
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    std::optional<std::string> text = ReadText(path, ".json");
    if (!text) return nullptr;
    try {
        std::shared_ptr<const Template> parsed = Template::Parse(*text);
        templates_.emplace(key, parsed);
        return parsed;
    } catch (const TemplateError& error) {
        Log::Error("template " + key + " unreadable: " + error.what());
        return nullptr;
    }
}

std::size_t Resources::UnloadUnusedAssets() {
    // A use count of 1 means that the cache is the only holder.
    return std::erase_if(templates_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<std::string> Resources::LoadAtlas(std::string_view path) {
    // Counted before any check, so refused and absent paths raise the count too.
    ++atlasReads_;
    if (!IsSafePath(path)) return {};
    // A list given to AddAtlas wins over any text at the same path.
    if (auto it = atlases_.find(std::string(path)); it != atlases_.end()) return it->second;
    std::optional<std::string> text = ReadText(path, ".atlas");
    if (!text) return {};
    std::vector<std::string> names;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

namespace {

// Settles a request in one go, with done set last. A scripted failure skips the loader, so nothing
// is parsed or cached for it.
void Finish(Resources::Request& request, const std::string& path, bool scriptedFailure) {
    if (scriptedFailure) {
        request.failed = true;
        request.error = "load of " + path + " failed (scripted)";
    } else {
        request.asset = Resources::Instance().LoadTemplate(path);
        if (!request.asset) {
            request.failed = true;
            request.error = "no template at " + path;
        }
    }
    request.done = true;
}

// The parameters are taken by value because the coroutine outlives the call that starts it; its
// shared pointer keeps the request alive even if the caller lets go.
Task FinishLater(std::shared_ptr<Resources::Request> request, std::string path, double seconds, bool fails) {
    co_await WaitForSecondsRealtime{seconds};
    Finish(*request, path, fails);
}

}  // namespace

std::shared_ptr<Resources::Request> Resources::LoadTemplateAsync(std::string path) {
    auto request = std::make_shared<Request>();
    LoadScript script;
    if (auto it = loadScripts_.find(path); it != loadScripts_.end()) script = it->second;
    Engine* engine = Engine::Current();
    // With no engine there is no frame to wait for: the request is already done on return, and a
    // scripted delay is ignored, though a scripted failure still applies.
    if (!engine) {
        Finish(*request, path, script.fails);
        return request;
    }
    if (script.delaySeconds > 0) {
        engine->StartCoroutine(FinishLater(request, std::move(path), script.delaySeconds, script.fails));
        return request;
    }
    // Even an undelayed load is posted instead of finished here, so callers meet the same order of
    // events as with a slow one.
    engine->Post([request, path = std::move(path), fails = script.fails] { Finish(*request, path, fails); });
    return request;
}

void Resources::ScriptLoad(std::string path, LoadScript script) {
    loadScripts_.insert_or_assign(std::move(path), script);
}

bool Resources::ScriptLoads(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value and is reported
    // through error.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "a load script is a JSON object from resource path to its script";
        return false;
    }
    // Entries gather here first, so a bad one in the middle leaves the scripts already in force
    // untouched.
    std::unordered_map<std::string, LoadScript> read;
    for (const auto& [path, entry] : root.items()) {
        if (!IsSafePath(path) || !entry.is_object()) {
            error = "bad load script entry '" + path + "'";
            return false;
        }
        LoadScript script;
        if (auto delay = entry.find("delay"); delay != entry.end()) {
            // The type is tested first, because get<double> throws on a value such as a string.
            // Both 0 and 3600 are accepted.
            if (!delay->is_number() || !(delay->get<double>() >= 0) || delay->get<double>() > 3600) {
                error = "the delay of '" + path + "' is not a number of seconds from 0 to 3600";
                return false;
            }
            script.delaySeconds = delay->get<double>();
        }
        if (auto fail = entry.find("fail"); fail != entry.end()) {
            if (!fail->is_boolean()) {
                error = "the fail of '" + path + "' is not true or false";
                return false;
            }
            script.fails = fail->get<bool>();
        }
        read.insert_or_assign(path, script);
    }
    // Merges into the existing scripts: a path named again is replaced, and other paths keep
    // theirs.
    for (auto& [path, script] : read) ScriptLoad(path, script);
    return true;
}

}  // namespace host

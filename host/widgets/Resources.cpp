#include "host/widgets/Resources.h"

#include <fstream>
#include <sstream>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/widgets/Template.h"

namespace host {

namespace {
std::unique_ptr<Resources>& Slot() {
    static std::unique_ptr<Resources> instance = std::make_unique<Resources>();
    return instance;
}
}  // namespace

Resources& Resources::Instance() { return *Slot(); }

void Resources::ResetForTests() { Slot() = std::make_unique<Resources>(); }

void Resources::Add(std::string path, std::string text) {
    templates_.erase(path);
    texts_.insert_or_assign(std::move(path), std::move(text));
}

void Resources::AddSource(Source source) {
    if (source) sources_.push_back(std::move(source));
}

void Resources::AddAtlas(std::string path, std::vector<std::string> spriteNames) {
    atlases_.insert_or_assign(std::move(path), std::move(spriteNames));
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) return std::nullopt;
    if (auto it = texts_.find(std::string(path)); it != texts_.end()) return it->second;
    for (const Source& source : sources_) {
        if (auto text = source(path)) return text;
    }
    if (root_.empty()) return std::nullopt;
    std::ifstream in(root_ / (std::string(path) + std::string(extension)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

std::vector<std::string> Resources::LoadAtlas(std::string_view path) {
    ++atlasReads_;
    if (!IsSafePath(path)) return {};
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

std::shared_ptr<Resources::Request> Resources::LoadTemplateAsync(std::string path) {
    auto request = std::make_shared<Request>();
    Engine* engine = Engine::Current();
    if (!engine) {
        request->asset = LoadTemplate(path);
        request->done = true;
        return request;
    }
    engine->Post([request, path = std::move(path)] {
        request->asset = Resources::Instance().LoadTemplate(path);
        request->done = true;
    });
    return request;
}

}  // namespace host

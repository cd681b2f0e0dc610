/*
 * Holds the known shaders in one process-wide map, created on first use; the lookups by name go
 * through one search, so an unknown shader reads as unsupported and without tags.
 */
#include "host/scene/ShaderLibrary.h"

#include <utility>

namespace host {

namespace {

std::map<std::string, ShaderInfo, std::less<>>& Shaders() {
    static std::map<std::string, ShaderInfo, std::less<>> shaders;
    return shaders;
}

}  // namespace

void ShaderLibrary::Add(ShaderInfo shader) {
    // The key is a copy, so the stored entry keeps its own name when the shader is moved in.
    // Adding a name again overwrites that entry.
    std::string name = shader.name;
    Shaders()[std::move(name)] = std::move(shader);
}

const ShaderInfo* ShaderLibrary::Find(std::string_view name) {
    auto it = Shaders().find(name);
    return it == Shaders().end() ? nullptr : &it->second;
}

bool ShaderLibrary::IsSupported(std::string_view name) {
    const ShaderInfo* shader = Find(name);
    return shader && shader->supported;
}

std::string ShaderLibrary::Tag(std::string_view name, const std::string& tag) {
    const ShaderInfo* shader = Find(name);
    if (!shader) return {};
    auto it = shader->tags.find(tag);
    return it == shader->tags.end() ? std::string() : it->second;
}

void ShaderLibrary::ResetForTests() { Shaders().clear(); }

}  // namespace host

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace host {

// A shader the content ships: whether this device runs it and its tags ("RenderType" and the
// like, which replacement shaders choose by).
struct ShaderInfo {
    std::string name;
    bool supported = true;
    std::map<std::string, std::string> tags;
};

// The shaders that can be found by name. No shader compiles here: a name that was never added is
// a shader the content does not have.
class ShaderLibrary {
public:
    static void Add(ShaderInfo shader);
    // nullptr for an unknown name.
    static const ShaderInfo* Find(std::string_view name);
    // Known and runnable on this device.
    static bool IsSupported(std::string_view name);
    // The shader's value of the tag; empty when it has none or is unknown.
    static std::string Tag(std::string_view name, const std::string& tag);
    static void ResetForTests();
};

}  // namespace host

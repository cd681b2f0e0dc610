#pragma once

#include <string_view>

// The unqualified name of a class, as the compiler spells it ("AssetLoader" for ::AssetLoader or
// assets::AssetLoader), for names made from a type.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    // gcc: "... [with T = Name; std::string_view = ...]"; clang: "... [T = Name]".
    const std::size_t start = name.find("T = ") + 4;
    name = name.substr(start);
    name = name.substr(0, name.find_first_of(";]"));
    if (const std::size_t scope = name.rfind("::"); scope != std::string_view::npos)
        name = name.substr(scope + 2);
    return name;
}

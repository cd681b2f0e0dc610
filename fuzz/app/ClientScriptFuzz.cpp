// Random input scripts: each reads as steps or as an error naming a line; a step keeps the line
// it came from, and a notify step names one word with at most an integer after it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ClientScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = ClientScript::Parse(text, error);
    if (!script) {
        if (error.rfind("script line ", 0) != 0) __builtin_trap();
        return 0;
    }
    int last = 0;
    for (const ScriptStep& step : script->steps) {
        if (step.line <= last) __builtin_trap();
        last = step.line;
        if (step.kind == ScriptStep::Kind::Notify &&
            (step.text.empty() || step.text.find_first_of(" \t") != std::string::npos))
            __builtin_trap();
        if (step.kind != ScriptStep::Kind::Notify && step.value) __builtin_trap();
    }
    return 0;
}

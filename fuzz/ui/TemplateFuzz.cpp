// Screen templates come from the package and from bundles: any text must either be refused with a
// TemplateError or build an object tree, never crash. Every input meets a fresh process and
// engine, so that a find replays from its one file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FreshProcess.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine(clock);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto parsed = host::Template::Parse(text);
        host::GameObject& made = parsed->Instantiate(nullptr);
        host::Engine::DestroyImmediate(made);
    } catch (const host::TemplateError&) {
    }
    host::Log::Pump();
    return 0;
}

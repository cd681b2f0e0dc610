// Random cell-streaming tables: the first byte splits the input between the scenery table and the
// cells table. Each reads whole or stops as malformed, keeping what it read; never a crash or a
// sanitizer report. Every input meets a fresh process and engine, so that a find replays from its
// one file.

#if CLIENT_DEV_TOOLS

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "world/devtools/MainScene.h"

namespace {

struct World {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    const std::string config(reinterpret_cast<const char*>(data + 1), split);
    const std::string cells(reinterpret_cast<const char*>(data + 1 + split), size - 1 - split);
    host::GameObject& object = host::GameObject::Create("MainScene");
    MainScene& streamer = object.AddComponent<MainScene>();
    streamer.ReadTemplates(config);
    streamer.ReadCells(cells);
    host::Engine::DestroyImmediate(object);
    return 0;
}

#endif

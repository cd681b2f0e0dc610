// Random runs of server messages through the client as the executable builds it: every class of
// the facade registered (its proxies, commands and mediators), every decoder in the command table,
// the screen root that the mediators open their screens on, the realm's table bundle, and the
// demo role told as the realm tells it at its login. Each message is its length in two bytes
// (little-endian), then the message (command id first, then the body), dispatched as the network
// manager does; the manual clock moves a few frames after each, so that the screens a message
// opens load, fill and run their timers. Whatever the bytes, a message reads or is refused as
// malformed: never a crash, a sanitizer report, a frame that does not end or memory without
// bound. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WorldStartup.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/SceneFrames.h"
#include "host/bundle/BundleRegistry.h"
#include "realm/login/RoleFixture.h"
#include "registry/RegisterAllClasses.h"
#include "ui/screen/UIRoot.h"

namespace {

// The tables of the realm's resource host, as a patched package holds them.
const std::filesystem::path kTables =
    std::filesystem::path(CLIENT_BINARY_DIR) / "resources" / "android1_0_6" / "config";

// The demo role's login messages (the record, attributes, powers, balances, titles), read once.
const std::vector<std::vector<std::uint8_t>>& RoleLogin() {
    static const std::vector<std::vector<std::uint8_t>> messages = [] {
        std::string error;
        const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
        if (!demo) __builtin_trap();
        return demo->EntryMessages();
    }();
    return messages;
}

struct World {
    FreshProcess fresh;
    SceneFrames scene;
    World() {
        host::BundleRegistry::SetFolder(kTables);
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        InstallWorldStartup();
        UIRoot::Build();
        ClassCatalog& catalog = ClassCatalog::Instance();
        if (catalog.Size() == 0) RegisterAllClasses(catalog);
        GameFacade& facade = GameFacade::Instance();
        CommandManager::Instance().init(catalog.Decoders());
        facade.intiData();
        for (const std::vector<std::uint8_t>& bytes : RoleLogin()) {
            ByteArray message = ByteArray::Create(bytes);
            MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        }
        scene.Step(2);
    }
    ~World() { FreshProcess::Reset(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchLongMessageRuns(data, size, [&] { world.scene.Step(3); });
    return 0;
}

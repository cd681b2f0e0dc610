// Random runs of server messages through the decoders of another player's equipment: each message
// a length byte then the message (command id first, then the body), dispatched through the command
// table as the network manager does, so that the role query's summary (1100) and the worn piece's
// detail form (1101) each read or fail as malformed data, never a crash or a sanitizer report.
// Every input meets a fresh process, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/net/CommandManager.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<SeeEquipmentProxy>());
        const CommandManager::Registration decoders[] = {&Message::SeeEquipmentMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [] {});
    return 0;
}

// Random messages through the decoders of server errors, texts, clock pushes and the heartbeat
// answer, as the network manager hands them over: a command id (int16) first, then the body. Each
// either reads its fields or fails as malformed data, never a crash or a sanitizer report. The
// seeds carry every id the target dispatches, times near the int64 limits among them. Every input
// meets a fresh process, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/errors/ServerMessage.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "session/errors/ErrorCodeMessage.h"
#include "world/messages/SceneMessage.h"

namespace {

// Notifications go to a bare facade: no feature listens.
struct World {
    FreshProcess fresh;
    QuietFacade facade;
    World() {
        const CommandManager::Registration decoders[] = {&Message::ErrorCodeMessage::RegisterDecoders,
                                                         &Message::ServerMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data, data + size));
    try {
        const CommandManager::Decoder decoder = CommandManager::Instance().Find(message.ReadShort());
        if (decoder != nullptr) decoder(message);
    } catch (const std::exception&) {
    }
    return 0;
}

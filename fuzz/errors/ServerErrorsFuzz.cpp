// Random payloads through the decoders of server errors, texts and clock pushes: each either
// reads its fields or fails as malformed data, never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/errors/ServerMessage.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "session/errors/ErrorCodeMessage.h"
#include "ui/tips/PopTips.h"

namespace {

// Notifications go to a bare facade: no feature listens.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietFacade facade;
    static const bool registered = [] {
        const CommandManager::Registration decoders[] = {&Message::ErrorCodeMessage::RegisterDecoders,
                                                         &Message::ServerMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        return true;
    }();
    (void)registered;
    if (size < 1) return 0;
    // The first byte picks the message; the rest is its body.
    static const std::int32_t kIds[] = {30001, 30006, 1001, 1003, 1005};
    const std::int32_t id = kIds[data[0] % 5];
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        CommandManager::Instance().Find(id)(message);
    } catch (const std::exception&) {
    }
    PopTips::ResetForTests();
    return 0;
}

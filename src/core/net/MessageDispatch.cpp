#include "core/net/MessageDispatch.h"

#include <exception>
#include <optional>

#include "core/net/CommandManager.h"
#include "core/net/ReceiveQueue.h"

namespace {
void Say(const std::function<void(const std::string&)>& sink, const std::string& text) {
    if (sink) sink(text);
}
}  // namespace

std::size_t MessageDispatch::DispatchAll(ReceiveQueue& queue, const CommandManager& table,
                                         const Hooks& hooks) {
    std::size_t taken = 0;
    while (!hooks.keepGoing || hooks.keepGoing()) {
        std::optional<ByteArray> message = queue.TryPop();
        if (!message) break;
        ++taken;
        if (message->Length() < 2) {
            Say(hooks.hostInfo, "丢弃无协议id的消息 长度:" + std::to_string(message->Length()));
            continue;
        }
        const std::int32_t id = message->ReadShort();
        const CommandManager::Decoder decoder = table.Find(id);
        if (decoder == nullptr) continue;
        try {
            decoder(*message);
            if (hooks.decoded) hooks.decoded();
        } catch (const std::exception& failure) {
            Say(hooks.hostInfo, "协议id：" + std::to_string(id) + " 解析异常");
            Say(hooks.hostError, failure.what());
        } catch (...) {
            Say(hooks.hostInfo, "协议id：" + std::to_string(id) + " 解析异常");
            Say(hooks.hostError, "unknown failure");
        }
    }
    return taken;
}

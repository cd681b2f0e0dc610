#include "core/net/MessageDispatch.h"

#include <exception>

#include "core/net/CommandManager.h"
#include "core/net/ReceiveQueue.h"
#include "core/wire/ByteArray.h"

namespace {
void Say(const std::function<void(const std::string&)>& sink, const std::string& text) {
    if (sink) sink(text);
}

// Kept out of the loop below: a message cut short or a failing decoder is rare.
[[gnu::cold, gnu::noinline]] void SayTooShort(std::size_t length, const MessageDispatch::Hooks& hooks) {
    Say(hooks.hostInfo, "丢弃无协议id的消息 长度:" + std::to_string(length));
}
[[gnu::cold, gnu::noinline]] void SayFailed(std::int32_t id, const char* what,
                                            const MessageDispatch::Hooks& hooks) {
    Say(hooks.hostInfo, "协议id：" + std::to_string(id) + " 解析异常");
    Say(hooks.hostError, what);
}

// Inlined into the round's loop: a burst pays no call per message on top of its decoder's.
inline void DispatchOne(ByteArray& message, const CommandManager& table,
                        const MessageDispatch::Hooks& hooks) {
    if (message.Length() < 2) {
        SayTooShort(message.Length(), hooks);
        return;
    }
    const std::int32_t id = message.ReadShort();
    const CommandManager::Decoder decoder = table.Find(id);
    if (decoder == nullptr) return;
    try {
        decoder(message);
        if (hooks.decoded) hooks.decoded();
    } catch (const std::exception& failure) {
        SayFailed(id, failure.what(), hooks);
    } catch (...) {
        SayFailed(id, "unknown failure", hooks);
    }
}

}  // namespace

void MessageDispatch::Dispatch(ByteArray& message, const CommandManager& table, const Hooks& hooks) {
    DispatchOne(message, table, hooks);
}

std::size_t MessageDispatch::DispatchAll(ReceiveQueue& queue, const CommandManager& table,
                                         const Hooks& hooks) {
    std::size_t taken = 0;
    ReceiveBatch batch = queue.TakeSpare();
    // Everything queued is taken at once; what arrives meanwhile is the next round's. Each message
    // is read where it lies in the batch: a decoder holds its buffer only during the call, and the
    // batch is not touched until the round is over.
    while (queue.TakeAll(batch)) {
        for (std::size_t i = 0; i < batch.Count(); ++i) {
            if (hooks.keepGoing && !hooks.keepGoing()) {
                queue.PutBack(batch, i);
                queue.ReturnSpare(std::move(batch));
                return taken;
            }
            ++taken;
            ByteArray message = ByteArray::Borrow(batch.Payload(i));
            DispatchOne(message, table, hooks);
        }
    }
    queue.ReturnSpare(std::move(batch));
    return taken;
}

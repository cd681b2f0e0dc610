// Random order replies: each reads as a record or is refused as malformed, never past its end.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(data, data + size));
    try {
        const Message::OrderCreateRecord record = Message::OrderCreateRecord::Read(msg);
        if (record.orderId.size() + record.ext.size() > size) __builtin_trap();
    } catch (const std::exception&) {
        // a malformed reply: the dispatch loop logs it
    }
    return 0;
}

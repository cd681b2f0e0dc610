// Random order replies: each reads as a record or is refused as malformed, never past its end
// (texts are read as UTF-8, so a record may hold more bytes than the reply: bad bytes widen).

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
        (void)record;
    } catch (const std::exception&) {
        // a malformed reply: the dispatch loop logs it
    }
    return 0;
}

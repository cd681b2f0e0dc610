#include "features/shops/StallVO.h"

#include <stdexcept>

#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/shops/ShopsSeams.h"

namespace wire {

StallItemRecord::Value StallItemRecord::Read(ByteArray& in) {
    if (in.ReadInt() <= 0) return nullptr;
    const auto& read = ShopsSeams::Instance().readItemRecord;
    // Without the item model the record's length is unknown, and so is everything after it.
    if (!read.Filled()) throw WireFormatError("a market item record with no item model to read it");
    return read(in);
}

void StallItemRecord::Write(ByteArray& out, const Value& value) {
    if (value) throw std::invalid_argument("the client writes no item record of a market good");
    out.WriteInt(0);
}

}  // namespace wire

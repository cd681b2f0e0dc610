#pragma once

#include <cstddef>
#include <string>

#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"

// A text field that must be there whole: a count announcing more bytes than the message has left
// is a short message (EndOfDataError), not a shorter text, so that a decoder reads its whole
// record before it changes anything.
inline std::string ReadWholeText(ByteArray& msg) {
    const std::int32_t start = msg.Position();
    const std::int16_t count = msg.ReadShort();
    if (count > 0 && static_cast<std::size_t>(count) > msg.BytesLeft()) {
        msg.SetPosition(start);
        throw EndOfDataError();
    }
    msg.SetPosition(start);
    return msg.ReadString();
}

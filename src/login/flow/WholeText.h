#pragma once

#include <cstddef>
#include <string>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "host/log/Secret.h"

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

// The same text as a record field's kind.
struct WholeText : wire::Text {
    static Value Read(ByteArray& in) { return ReadWholeText(in); }
};

// A whole text that is a secret on our side (a login token): read into a host::Secret, written
// as its value.
struct WholeSecret : wire::Kind<host::Secret, 2> {
    static Value Read(ByteArray& in) { return host::Secret(ReadWholeText(in)); }
    static void Write(ByteArray& out, const Value& value) { out.WriteString(value.Reveal()); }
};

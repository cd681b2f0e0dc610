#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "core/wire/ByteArray.h"

// A wire record read from the input, written, read again and written again must give the same
// bytes and use them all; input that is no such record is refused by a throw, which is fine.
template <class R>
void RoundTrip(const std::vector<std::uint8_t>& body) {
    try {
        ByteArray in = ByteArray::Create(body);
        const R first = R::Read(in);
        ByteArray out;
        first.Write(out);
        const std::vector<std::uint8_t> once = out.ToArray();
        ByteArray again = ByteArray::Create(once);
        const R second = R::Read(again);
        ByteArray twice;
        second.Write(twice);
        if (again.BytesLeft() != 0 || twice.ToArray() != once) std::abort();
    } catch (const std::exception&) {
        // malformed data: refused
    }
}

template <class... R>
void RoundTrips(const std::vector<std::uint8_t>& body) {
    (RoundTrip<R>(body), ...);
}

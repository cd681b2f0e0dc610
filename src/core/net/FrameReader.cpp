#include "core/net/FrameReader.h"

#include <array>

#include "core/wire/ByteUtility.h"

FrameReader::Result FrameReader::Fill(std::span<std::uint8_t> into) {
    std::size_t have = 0;
    while (have < into.size()) {
        const std::ptrdiff_t got = source_(into.subspan(have));
        if (got == 0) return Result::Closed;
        if (got < 0) return Result::Failed;
        have += static_cast<std::size_t>(got);
    }
    return Result::Frame;
}

FrameReader::Result FrameReader::Next(std::vector<std::uint8_t>& payload) {
    std::array<std::uint8_t, 4> header{};
    if (Result result = Fill(header); result != Result::Frame) return result;
    lastLength_ = ByteUtility::getInt(header, false);
    if (lastLength_ < 0 || lastLength_ > maxPayload_) return Result::BadLength;
    payload.assign(static_cast<std::size_t>(lastLength_), 0);
    return Fill(payload);
}

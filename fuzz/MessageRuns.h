#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"

// A fuzz input as a run of server messages: each a length byte, then that many bytes (the command
// id first, then the body; the last one may be cut short), dispatched through the command table as
// the network manager does. `after` runs after each message, to ask the models what the screens ask.
template <class After>
void DispatchMessageRuns(const std::uint8_t* data, std::size_t size, After after) {
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        after();
    }
}

// The same with each message's length in two bytes, little-endian (a whole list of items or tasks
// is longer than a byte can say).
template <class After>
void DispatchLongMessageRuns(const std::uint8_t* data, std::size_t size, After after) {
    std::size_t at = 0;
    while (size - at >= 2) {
        const std::size_t length = data[at] | static_cast<std::size_t>(data[at + 1]) << 8;
        at += 2;
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        after();
    }
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <span>

#include "base/singleton/Singleton.h"
#include "core/net/Opcode.h"

class ByteArray;

// The table from command id to the decoder of that server message. Each decoder class hands its
// routines over through one registration function; the table is built once at start-up and read by
// the network manager's dispatch.
class CommandManager : public Singleton<CommandManager> {
public:
    // A decoder reads one message, positioned just after its command id.
    using Decoder = void (*)(ByteArray& message);
    // One per decoder class: enters each of its decoders with Register.
    using Registration = void (*)(CommandManager& table);

    // Builds the table from the registration functions, in order. A second decoder for an id stops
    // start-up: throws std::logic_error "编号重复:" + id.
    void init(std::span<const Registration> registrations);

    // Enters one decoder; the same duplicate rule as init.
    void Register(Opcode opcode, Decoder decoder);

    // The decoder of the id, or nullptr.
    Decoder Find(std::int32_t id) const {
        if (id >= kLowest && id <= kHighest)
            return flat_ ? (*flat_)[static_cast<std::size_t>(id - kLowest)] : nullptr;
        return FindOutside(id);
    }
    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }
    std::size_t Count() const { return count_; }

private:
    // Command ids travel as int16: those index one flat table, a probe per message. An id outside
    // that range can never arrive, but is kept, so that the table answers what was registered.
    static constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
    static constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
    using Flat = std::array<Decoder, 65536>;

    Decoder FindOutside(std::int32_t id) const;

    std::unique_ptr<Flat> flat_;
    std::map<std::int32_t, Decoder> outside_;
    std::size_t count_ = 0;
};

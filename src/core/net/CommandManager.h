#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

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
    Decoder Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return decoders_.count(id) != 0; }
    std::size_t Count() const { return decoders_.size(); }

private:
    std::unordered_map<std::int32_t, Decoder> decoders_;
};

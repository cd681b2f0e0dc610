#pragma once

#include <cstdint>

// The mark that binds a decoder routine to the command id it decodes.
class Opcode {
public:
    explicit constexpr Opcode(std::int32_t id) : id_(id) {}

    constexpr std::int32_t Id() const { return id_; }
    constexpr void Id(std::int32_t id) { id_ = id; }

private:
    std::int32_t id_;
};

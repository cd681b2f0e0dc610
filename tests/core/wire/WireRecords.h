#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "core/wire/IReadable.h"
#include "core/wire/MessageUtil.h"

// Records shaped like the protocol's, shared by the wire tests, benchmark and fuzz target.

// Two varints, like the shared id-and-number record.
struct WireIdNumber final : IReadable {
    std::int32_t id = 0;
    std::int32_t number = 0;
    void ReadFromByteArray(ByteArray& bytes) override {
        id = bytes.ReadVarint32();
        number = bytes.ReadVarint32();
    }
};

// A team member: a long, a text and an integer list.
struct WireMember : IReadable {
    std::int64_t roleId = 0;
    std::string name;
    std::optional<std::vector<std::int32_t>> skills;
    void ReadFromByteArray(ByteArray& bytes) override {
        roleId = bytes.ReadLong();
        name = bytes.ReadString();
        skills = MessageUtil::ReadIntegerList(bytes);
    }
};

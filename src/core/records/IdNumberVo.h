#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wire/IReadable.h"

// Id-number records read from server messages (each field a varint32) and from the "|" lists of
// the data tables.
struct IdNumberVo : public IReadable {
    IdNumberVo() = default;
    IdNumberVo(std::int32_t p1, std::int32_t p2) : id(p1), num(p2) {}

    std::int32_t id = 0;
    std::int32_t num = 0;

    // "5|10|6|20" gives (5, 10) and (6, 20). Empty text and an odd number of pieces give
    // nullopt; a piece that is not a decimal number throws std::invalid_argument.
    static std::optional<std::vector<IdNumberVo>> create(std::string_view text);

    void ReadFromByteArray(ByteArray& bytes) override;
};

struct IdNumberVo2 : public IReadable {
    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;

    void ReadFromByteArray(ByteArray& bytes) override;
};

struct IdNumberVo3 : public IReadable {
    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    std::int32_t int4 = 0;

    void ReadFromByteArray(ByteArray& bytes) override;
};

struct IdStringVo : public IReadable {
    IdStringVo() = default;
    IdStringVo(std::int32_t _id, std::string _str) : id(_id), str(std::move(_str)) {}

    std::int32_t id = 0;
    std::string str;

    void ReadFromByteArray(ByteArray& bytes) override;
};

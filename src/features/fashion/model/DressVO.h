#pragma once

#include <cstdint>
#include <memory>

struct DressPo;

enum class DressType : std::int32_t { CLOTH = 1, RIDE = 2, WING = 3, WEAPON = 4 };
enum class DressUnLockState : std::int32_t { NONO = 0, WEEK = 1, MONTH = 2, FOREVER = 3 };
enum class DressFrom : std::int32_t { normal = 1, refee = 2 };

// One owned or listed appearance.
struct DressVO {
    std::int32_t dressId = 0;
    std::int32_t dressState = 0;
    std::int32_t dressLockState = 0;
    std::int32_t deadLine = 0;
    const DressPo* po = nullptr;
};
using DressVOPtr = std::shared_ptr<DressVO>;

struct TreasurePointVO {
    std::int32_t level = 0;
    std::int32_t pointNum = 0;
};

#pragma once

#include <cstdint>
#include <limits>

#include "ui/scroll/PickElementData.h"

// One entry of a level wheel; the empty entries that let the first and last levels reach the pin
// hold the smallest int32.
class LevelNumberData : public PickElementData {
public:
    static constexpr std::int32_t kEmpty = std::numeric_limits<std::int32_t>::min();

    explicit LevelNumberData(std::int32_t value = kEmpty) : Value(value) {}

    std::int32_t Value = kEmpty;
};

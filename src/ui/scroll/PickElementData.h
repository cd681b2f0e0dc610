#pragma once

#include <cstdint>

// The base record of a picker wheel entry; only Normal entries can be picked. The team's level
// wheels derive their number records from it.
class PickElementData {
public:
    enum class DataState : int32_t { Up = 0, Normal = 1, Down = 2 };

    explicit PickElementData(DataState state = DataState::Normal) : State(state) {}
    virtual ~PickElementData() = default;

    DataState State;
};

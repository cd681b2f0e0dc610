#pragma once

#include <cstdint>
#include <string_view>

// The changes a decoration reports to the edit history; each is a key of the enumeration-keyed
// bus, so a record travels from the decoration to the history without either knowing the other.
enum class PhotoModificationType : std::int32_t {
    MovePosition = 0,
    Delete = 1,
    Mirror = 2,
    ScaleAndRotate = 3,
    TxtChange = 4,
    CreateNew = 5,
    UseFilter = 6,
    UseEffect = 7,
};

// What the history tells the decorations and the photo screen.
enum class StepModify : std::int32_t {
    Apply = 0,
    Update = 1,
};

std::string_view NotifyKeyName(PhotoModificationType type);
std::string_view NotifyKeyName(StepModify step);

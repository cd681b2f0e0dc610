#pragma once

#include <cstdint>
#include <string_view>

// What the photo decorations tell the photo screen on the enumeration-keyed bus.
enum class TakePhotoNotifiyType : std::int32_t {
    // A text mark's label wants its text edited; the parameter is the label.
    ActiveInput = 0,
};

inline std::string_view NotifyKeyName(TakePhotoNotifiyType) { return "ActiveInput"; }

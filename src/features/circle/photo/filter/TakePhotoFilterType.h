#pragma once

#include <cstdint>

// The photo mode's colour filters; a filter's value is also the id of its decoration row.
enum class TakePhotoFilterType : std::int32_t {
    None = 31000,
    BlackWhite = 31001,
    Cartoon = 31002,
    MagicmirrorThin = 31003,
    MagicmirrorFat = 31004,
    Warm = 31005,
    Gray = 31006,
    Pale = 31007,
    OldMovie = 31008,
    OpenEye = 31009,
    DreamLand = 31010,
    Recall = 31011,
    OldPhoto = 31012,
};

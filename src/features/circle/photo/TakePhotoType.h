#pragma once

#include <cstdint>

// The kinds of the photo mode's items; also the `type` column of the decoration table.
enum class TakePhotoType : std::int32_t {
    Weather = 11,
    SingleAction = 21,
    MultiAction = 22,
    Fanli = 30,
    Filter = 31,
    Effect = 32,
    Frame = 33,
    Ticket = 34,
    Mark = 35,
    Template = 36,
};

#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the photo mode asks of the relations above it, to keep shown the characters the photo
// settings name.
struct PhotoSeams : SeamOwner<PhotoSeams> {
    Seam<bool(std::int64_t roleId)> checkIsLover{this, "checkIsLover", Provider::Marriage};
    Seam<bool(std::int64_t roleId)> checkIfFriend{this, "checkIfFriend", Provider::Friends};
    Seam<bool(std::int64_t roleId)> isGangMember{this, "isGangMember", Provider::Guild};
    Seam<bool(std::int64_t roleId)> isSworn{this, "isSworn", Provider::SwornGroups};
};

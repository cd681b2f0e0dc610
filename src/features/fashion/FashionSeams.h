#pragma once

#include "core/seam/Seam.h"
#include "features/fashion/model/DressViewMessage.h"

// What the fashion model asks of the login road, which it may not include: the account's stored
// role list takes a role's broadcast look, so role selection shows it. Empty: the list keeps the
// look it had.
struct FashionSeams : SeamOwner<FashionSeams> {
    Seam<void(const Message::CurrentDressRecord&)> changeDress{this, "changeDress", Provider::Login};
};

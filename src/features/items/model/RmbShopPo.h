#pragma once

// The mall's rows belong to the shops, whose mall model reads them; the item screens keep their
// old include.
#include "features/shops/RmbShopPo.h"

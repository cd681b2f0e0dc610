#pragma once

#include "features/shops/RmbShopPo.h"
#include "features/shops/mall/MoonShopPo.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// A mall list record: the row, whether it is selected and the image its item tips anchor to.
struct Store_State {
    bool isSelect = false;
    RmbShopPo rmbShopPo;
    host::Handle<host::Image> tipPos;
};

// A month-card shop list record.
struct Moon_Store_State {
    bool isSelect = false;
    MoonShopPo moonShopPo;
    host::Handle<host::Image> tipPos;
};

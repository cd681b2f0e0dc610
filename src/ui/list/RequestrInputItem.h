#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>

#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"
#include "ui/list/MultiSizeVerticalListRender.h"

// One parameter row of the developer request window; the list view tells it its row.
class RequestrInputItem : public LoopItem {
public:
    host::Handle<host::InputField> parameter;
    host::Handle<host::InputField> parameterType;
    int32_t id = 0;

    void ScrollCellIndex(int32_t index) override { id = index; }
};

#endif

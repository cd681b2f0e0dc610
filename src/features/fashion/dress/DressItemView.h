#pragma once

#include <utility>
#include <vector>

#include "features/fashion/model/DressEnums.h"
#include "features/fashion/model/DressVO.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

// The group an appearance cell of the fashion screen stands for: the cell, the group's looks,
// their type and the look a tap on the cell chooses first.
class DressItemView : public host::Component {
public:
    void Set(host::GameObject& cell, std::vector<DressVOPtr> looks, DressType dressType, DressVOPtr first) {
        obj = host::Handle<host::GameObject>(&cell);
        list = std::move(looks);
        type = dressType;
        tempChoose = std::move(first);
    }

    host::Handle<host::GameObject> obj;
    std::vector<DressVOPtr> list;
    DressType type = DressType::CLOTH;
    DressVOPtr tempChoose;
};

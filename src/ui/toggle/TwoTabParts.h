#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

// One entry of a two-level tab list: it remembers the condition it stands for and reports it
// when clicked.
class TwoTabParts : public host::Component {
public:
    std::function<void(int32_t conditionType, int32_t conditionIndex)> chooseTwoTabParts;
    host::Handle<host::Button> TwoTabPartsBtn;
    host::Handle<host::Text> TwoTabPartsText;
    int32_t conditionType = 0;
    int32_t conditionIndex = 0;

    void SetTwoTabName(int32_t type, int32_t index, const std::string& conditionName);

protected:
    void Awake() override;
};

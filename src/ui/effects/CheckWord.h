#pragma once

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// A word box that sizes itself for its label: one line per "|"-separated part, more where a part
// is wider than the label.
class CheckWord : public host::Component {
public:
    host::Handle<host::Text> label;

    void checkLength(const std::string& orginValue);
};

#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// Underlines its text with a child of underscores and makes the text a link.
class UnderLineText : public host::Component {
public:
    host::Handle<host::Text> linkText;

    // Does nothing without a text component.
    void CreateLink(std::function<void()> onClickBtn, float height);
    // The underscores that span a text `width` wide at one underscore `underscoreWidth` wide:
    // rounded to nearest with halves to even, at least one.
    static int UnderscoreCount(float width, float underscoreWidth);

protected:
    void Awake() override;
};

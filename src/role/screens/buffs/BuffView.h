#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "role/BufferVO.h"

namespace host {
class Template;
}

// One icon of the buff row: the sprite of the buff's table icon ("atlas/sprite").
class BuffItemView : public host::Component {
public:
    host::Image* icon = nullptr;

    void showBuffItem(const BufferVO* vo);
    // The icon's sprite of a table icon text; false when the text names none.
    static bool ShowIcon(host::Image& image, const std::string& tableIcon);

protected:
    void Awake() override;
};

// The row of buff icons in the HUD's role box, rebuilt whole from the list it is given; a click
// on an icon runs the handler its owner bound.
class BuffView : public host::Component {
public:
    static constexpr const char* kItemTemplate = "UI/Buff/BuffItemTemplate";

    std::shared_ptr<const host::Template> buffItemTemplate;
    std::function<void()> onBuffAddHandler;

    void showBuff(const std::vector<BufferVO>* list);

protected:
    void Awake() override;
};

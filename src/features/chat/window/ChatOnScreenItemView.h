#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/widgets/WidgetEvent.h"

class ChatOnScreenItemView;

// One text floating across the screen from right to left on its row, until it has passed the left
// edge.
class ChatOnScreenItemView : public host::Component {
public:
    static constexpr float kScreenWidth = 1136;

    std::int32_t speed = 0;
    std::int32_t posY = 0;
    float length = 0;
    host::WidgetEvent<ChatOnScreenItemView&> onMoveOutScreen;

    // speedX in units per second (halved), the text's width, its start and its row.
    void setData(std::int32_t speedX, float width, float x, std::int32_t y);
    // The drawn width of the item's text, pictures included.
    float Measure() const;
    float X() const;

protected:
    void Start() override;
    void Update() override;
};

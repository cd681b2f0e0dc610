#pragma once

#include <cstdint>
#include <functional>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

struct ActivityVO;

// One cell of the week's schedule: the activity's name and open times; a press shrinks it, a click
// opens the activity's details.
class QOVActivityPanelWeekItemView : public host::Component,
                                     public host::IPointerDownHandler,
                                     public host::IPointerUpHandler {
public:
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Week_Item";

    std::function<void(std::int32_t)> itemOnClick;
    std::int32_t id = 0;
    host::Button* button = nullptr;
    host::Text* text_Name = nullptr;
    host::Text* text_Time = nullptr;

    // A cell under the column: from its template when there is one, else built with its two texts.
    static QOVActivityPanelWeekItemView& Create(host::GameObject& column);
    void setTimeData(const ActivityVO& vo);
    // A press shrinks the cell to 0.9 at once; the release brings it back.
    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    // "全天" without an open time, else one "start-end" a line.
    static std::string TimeText(const ActivityVO& vo);
};

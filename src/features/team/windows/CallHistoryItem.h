#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Text;
}

// One recruiting text used before; a tap hands it to the list's select handler.
class CallHistoryItem : public DeclaredCell<CallHistoryItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "CallHistoryItem";

    host::Text* m_Txt = nullptr;
    // The whole row, which a tap selects.
    host::Button* m_BtnRow = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&CallHistoryItem::m_Txt>("m_Txt"),
            Widget<&CallHistoryItem::m_BtnRow>(""),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};

#pragma once

#include <array>
#include <memory>

#include "host/widgets/Graphic.h"
#include "ui/scroll/Picker.h"
#include "ui/view/DeclaredCell.h"

// One level of a wheel: the level in its colour, highlighted while under the pin; an empty entry
// hides itself.
class TeamTargetLevelPickerItem : public DeclaredCell<TeamTargetLevelPickerItem, PickerElement> {
public:
    static constexpr const char* kType = "TeamTargetLevelPickerItem";

    host::Text* m_Text = nullptr;
    host::Image* m_ImageHighLight = nullptr;
    host::Image* m_ImageNormal = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamTargetLevelPickerItem::m_Text>("Text"),
            Widget<&TeamTargetLevelPickerItem::m_ImageHighLight>("m_ImageHighLight"),
            Widget<&TeamTargetLevelPickerItem::m_ImageNormal>("m_ImageNormal"),
        };
    }

    void SetData(std::shared_ptr<PickElementData> data) override;
    void OnPinInHandler(bool in) override;

protected:
    void Awake() override;
};

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// An activity row of the target screen with up to three variant switches. A switch turning on
// chooses its variant and tells the screen through the notifier bus.
class TeamTargetItem : public DeclaredCell<TeamTargetItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamTargetItem";
    static constexpr int kSwitches = 3;

    enum class NotifyType : std::int32_t { UpdateToggle = 0 };

    host::Text* m_TxtName = nullptr;
    host::GameObject* m_GoChoose = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TeamTargetItem::m_TxtName>("m_TxtName"),
            ObjectAt<&TeamTargetItem::m_GoChoose>("m_GoChoose"),
        };
    }
    host::ToggleGroup* m_TGroup = nullptr;
    std::array<host::Toggle*, kSwitches> m_Ts{};
    std::array<host::Text*, kSwitches> m_TxtTs{};

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    void OnSwitch(int index, bool on);
};

std::string_view NotifyKeyName(TeamTargetItem::NotifyType type);

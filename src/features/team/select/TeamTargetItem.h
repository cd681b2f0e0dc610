#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// An activity row of the target screen with up to three variant switches. A switch turning on
// chooses its variant and tells the screen through the notifier bus.
class TeamTargetItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamTargetItem";
    static constexpr int kSwitches = 3;

    enum class NotifyType : std::int32_t { UpdateToggle = 0 };

    host::Text* m_TxtName = nullptr;
    host::GameObject* m_GoChoose = nullptr;
    host::ToggleGroup* m_TGroup = nullptr;
    std::array<host::Toggle*, kSwitches> m_Ts{};
    std::array<host::Text*, kSwitches> m_TxtTs{};

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    void OnSwitch(int index, bool on);
    bool bound_ = false;
};

std::string_view NotifyKeyName(TeamTargetItem::NotifyType type);

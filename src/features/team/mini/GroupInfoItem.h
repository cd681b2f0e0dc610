#pragma once

#include <array>
#include <cstdint>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// The raid-group line of the side panel's team page.
class GroupInfoItem : public DeclaredCell<GroupInfoItem> {
public:
    host::Text* m_TxtInfo = nullptr;
    host::GameObject* m_GoRedPoint = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GroupInfoItem::m_TxtInfo>("m_TxtInfo"),
            ObjectAt<&GroupInfoItem::m_GoRedPoint>("m_GoRedPoint"),
        };
    }

    // "团队 {0}/10" with the number of raid members.
    void SetMemberCount(std::int32_t count);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};

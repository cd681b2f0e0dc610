#pragma once

#include <cstdint>

#include "host/scene/Component.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The raid-group line of the side panel's team page.
class GroupInfoItem : public host::Component {
public:
    host::Text* m_TxtInfo = nullptr;
    host::GameObject* m_GoRedPoint = nullptr;

    void Bind();
    // "团队 {0}/10" with the number of raid members.
    void SetMemberCount(std::int32_t count);

protected:
    void Awake() override { Bind(); }
};

#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// One ranking band: its places and its reward.
class ArrangeRewardItemView : public host::Component {
public:
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/ArrangeItem";

    static ArrangeRewardItemView& On(host::GameObject& row);

    host::Handle<host::Text> m_level;
    host::Handle<host::Text> m_reward;

private:
    void Bind();

    bool bound_ = false;
};

#pragma once

#include "host/scene/Component.h"

namespace host {
class Button;
}  // namespace host

// The operation bar of the main screen's team page: chat, leave, call to follow and the player's
// own following, whose picture tells whether the player follows the captain.
class TeamOperItem : public host::Component {
public:
    static constexpr const char* kAtlas = "team_ui";

    host::Button* m_BtnChat = nullptr;
    host::Button* m_BtnExit = nullptr;
    host::Button* m_BtnCallFollow = nullptr;
    host::Button* m_BtnFollowing = nullptr;

    void Bind();
    void SetFollowEnable(bool value);

protected:
    void Awake() override { Bind(); }

private:
    bool bound_ = false;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Toggle;
}  // namespace host

// Friends and guild members who can be invited, on two tabs.
class TeamInviteMemberPanel : public DeclaredView<TeamInviteMemberPanel> {
public:
    static constexpr const char* kAssetName = "TeamInviteMemberPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamInviteMemberPanel";
    static constexpr const char* kCellPath = "UI/TeamUI/TeamInviteMemberItem";

    // What the invitations are into.
    enum class Plat : std::int32_t { Team = 0, Group = 1 };

    // The tab turned on: 0 friends, 1 guild.
    std::function<void(int)> OnSelect;

    host::Button* m_BtnClose = nullptr;
    host::Toggle* m_TogMyFriend = nullptr;
    host::Toggle* m_TogBanghui = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_DList = nullptr;

    static auto Widgets() {
        using V = TeamInviteMemberPanel;
        return std::array{
            Widget<&V::m_BtnClose>("BG/BtnClose"),
            Widget<&V::m_TogMyFriend>("BG/TogMyFriend"),
            Widget<&V::m_TogBanghui>("BG/TogBanghui"),
        };
    }

    // The list and the tabs' looks and listeners; the friends tab starts on. Once per view.
    void BindParts();

private:
    void OnTab(host::Toggle& toggle, int index, bool on);
    OnceGuard bound_;
};

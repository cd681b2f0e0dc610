#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/friends/FocusParameter.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host

class SocialConnectionsView;

// The social hub: it opens at the tab its caller names, opens and closes the tab windows by their
// notifications (passing the focus on), hides the tabs of locked features, blocks input while a
// tab's window loads, and lights the friends tab's red point for a private message.
class SocialConnectionsMediator : public host::TableMediator<SocialConnectionsMediator> {
public:
    static constexpr const char* NAME = "SocialConnectionsMediator";
    static constexpr std::int32_t kTabs = 4;

    SocialConnectionsMediator();
    ~SocialConnectionsMediator() override;
    static host::InterestTable<SocialConnectionsMediator> Interests();

    std::vector<std::string> m_tabNotifiOpenList;
    std::vector<std::string> m_tabNotifiCloseList;
    std::optional<FocusParameter> m_focused;
    std::vector<std::string> m_titleList;
    std::vector<std::int32_t> m_ostList;
    bool m_locked = false;
    std::int32_t m_curIndex = 0;

    SocialConnectionsView* view() const { return view_.Get(); }

    void ShowSocialConnectionsView(const std::any& body, bool ifShowAddView);
    void OnClickTabToggle(host::GameObject* obj, std::int32_t index, bool isSelected);
    void ClickOnClose();
    void ResetViewPos(bool show);
    void ShowRedPoint(std::int32_t index, bool show);
    void SetSytemOpen();
    void CloseNav();
    void Lock(bool isLock);
    void GetOpenSet();

private:
    void OnOpen(const host::Notification& n);
    void OnOpenAddFriend(const host::Notification& n);
    void OnExtendedShow(const host::Notification& n);
    void OnExtendedHidden();
    void OnPrivateMessage();
    void OnUnlock();
    void Bind(bool ifShowAddView);
    void OnLoaded(SocialConnectionsView& loaded, bool ifShowAddView);
    bool Shown() const;

    host::Handle<SocialConnectionsView> view_;
    std::shared_ptr<SocialConnectionsMediator*> self_;
};

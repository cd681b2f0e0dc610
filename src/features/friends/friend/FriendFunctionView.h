#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

class LatelyListView;
class LinkManView;
class TalkListView;

// The friends tab of the social hub: the recent contacts and the contacts tab, the chat area's
// placeholder, the personal-info button and the add-friend button with the applications' red point.
class FriendFunctionView : public DeclaredView<FriendFunctionView> {
public:
    static constexpr const char* kAssetName = "FriendFunctionView";

    host::Image* m_itemParentNode = nullptr;
    host::Image* m_talkListView = nullptr;
    host::Image* m_noTalkView = nullptr;
    host::Image* m_linkManView = nullptr;
    host::Image* m_latelyListView = nullptr;
    host::Image* m_editGroupView = nullptr;
    host::Image* m_chooseEdit = nullptr;
    host::Button* m_btnPerInfo = nullptr;
    host::Button* m_btnAddFrid = nullptr;
    host::Image* m_redPoint = nullptr;
    host::Image* m_tabNode = nullptr;

    static auto Widgets() {
        using V = FriendFunctionView;
        return std::array{
            Widget<&V::m_itemParentNode>("FriendView/LatelyList/Scroll View/Viewport/Content"),
            Widget<&V::m_talkListView>("FriendView/TalkList"),
            Widget<&V::m_noTalkView>("FriendView/NoTalk"),
            Widget<&V::m_linkManView>("FriendView/LinkMan"),
            Widget<&V::m_latelyListView>("FriendView/LatelyList"),
            Widget<&V::m_editGroupView>("FriendView/EditGroupView"),
            Widget<&V::m_chooseEdit>("FriendView/ChooseEdit"),
            Widget<&V::m_btnPerInfo>("FriendView/ButtonSet/BtnPersonalInfo"),
            Widget<&V::m_btnAddFrid>("FriendView/ButtonSet/BtnAddFriend"),
            Widget<&V::m_redPoint>("FriendView/ButtonSet/BtnAddFriend/RedPoint"),
            Widget<&V::m_tabNode>("FriendView/ButtonSet/ToggleGroup"),
        };
    }

    std::function<void(std::int32_t index)> m_actToggleChanged;
    std::function<void()> m_actPerInfo;
    std::function<void()> m_actAddFrid;
    std::shared_ptr<CommonWidgetData> m_cwd;

    // Binds the widgets, wires the buttons and builds the tab bar on tab 0; once per view.
    void Init();
    void OnClickTabToggle(host::GameObject* obj, std::int32_t index, bool isSelect);
    bool M_SetPointShow() const;
    void M_SetPointShow(bool shown);
    void SetSelectedByIndex(std::int32_t tabIndex);

    // The recent contacts, the contacts by group and the private chat panel.
    LatelyListView& M_LatelyListView();
    LinkManView& M_LinkManView();
    TalkListView& M_TalkListView();
    host::GameObject& M_NoTalkView();
    bool TalkShown() const;
    // The chat panel shown, its placeholder hidden; or the reverse.
    void ShowTalk(bool shown);

private:
    bool initialised_ = false;
};

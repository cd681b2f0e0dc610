#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

struct NewItemPo;
class GiftCellView;
class DynamicInfinityListRenderer;
class GiftRecipientCellView;

// The gift window: the online friends on the left, the popularity gifts (tab 0) or the friend
// gifts with the friendliness preview and a message (tab 1), the count controls and the send button.
// The online friends are a recycling list bound by count: the cells of the rows in view, whatever
// the number of friends, and the choice kept in the window.
class SendGiftsView : public DeclaredView<SendGiftsView> {
public:
    static constexpr const char* kAssetName = "SendGiftsView";
    static constexpr const char* kPath = "UI/SendGifts/SendGiftsView";
    static constexpr std::size_t MaxInputCount = 60;
    static constexpr std::int32_t kSameGenderGift = 104011;
    static constexpr std::int32_t kOtherGenderGifts[] = {104012, 104013};

    host::Image* m_renqiView = nullptr;
    host::Image* m_friendView = nullptr;
    host::Image* m_tabParent = nullptr;
    host::Image* m_operaNum = nullptr;
    host::Button* m_add = nullptr;
    host::Button* m_min = nullptr;
    host::Button* m_countButton = nullptr;
    host::Text* m_countText = nullptr;
    host::Image* m_keyBoardNode = nullptr;
    host::Button* m_close = nullptr;
    host::Button* m_send = nullptr;
    host::ToggleGroup* m_friendList = nullptr;
    host::ToggleGroup* m_renqiList = nullptr;
    host::ToggleGroup* m_friendGiftList = nullptr;
    host::Text* m_friendlyPreview = nullptr;
    host::InputField* m_message = nullptr;
    host::Button* m_face = nullptr;

    static auto Widgets() {
        using V = SendGiftsView;
        return std::array{
            Widget<&V::m_renqiView>("RenqiGiftView"),
            Widget<&V::m_friendView>("FriendGiftView"),
            Widget<&V::m_tabParent>("TabParentNode"),
            Widget<&V::m_operaNum>("OperaNum"),
            Widget<&V::m_add>("OperaNum/Add"),
            Widget<&V::m_min>("OperaNum/Min"),
            Widget<&V::m_countButton>("OperaNum/Count"),
            Widget<&V::m_countText>("OperaNum/Count/Count"),
            Widget<&V::m_keyBoardNode>("KeyBoardNode"),
            Widget<&V::m_close>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_send>("ButtonSet/BtnSend"),
            Widget<&V::m_friendList>("FriendList/Viewport/Content"),
            Widget<&V::m_renqiList>("RenqiGiftView/GiftsList/Viewport/Content"),
            Widget<&V::m_friendGiftList>("FriendGiftView/GiftsList/Viewport/Content"),
            Widget<&V::m_friendlyPreview>("FriendGiftView/GiftsNum/Friendly"),
            Widget<&V::m_message>("FriendGiftView/Message/MessageInput"),
            Widget<&V::m_face>("FriendGiftView/Message/ButtonFace"),
        };
    }

    FriendList m_fvList;
    FriendRef m_selectFv;
    const NewItemPo* m_selectNip = nullptr;
    std::int32_t m_tabIndex = 0;
    std::int32_t m_itemCount = 0;
    std::shared_ptr<CommonWidgetData> m_cwd;
    // Whether the hero and a friend of that gender are of the same gender; set by the mediator.
    std::function<bool(const FriendVO& friendVo)> m_sameGender;
    // The bag count of an item; set by the mediator.
    std::function<std::int32_t(std::int32_t itemId)> m_bagCount;
    std::function<void(const FriendRef& fv, std::int32_t itemId, std::int32_t count)> m_actSend;
    std::function<void(std::int32_t itemId)> m_actShowDetail;
    std::function<void()> m_actFace;
    std::function<void(host::GameObject& node)> m_actKeyboard;
    std::function<void()> m_actClose;
    // Asks for the counts so far of the selected friend and gift.
    std::function<void()> m_actItemPlus;

    // Builds the tab bar and wires the controls; once.
    void Init();
    void ResetValue(const FriendList& list, const FriendRef& target);
    void SelectTab(std::int32_t index);
    void RefreshTab();
    // The cells showing a friend, in the order of the friends they show.
    std::vector<GiftRecipientCellView*> RecipientCells() const;
    static constexpr glm::vec2 kRecipientCell{300, 90};
    static constexpr glm::vec2 kRecipientSpacing{0, 10};
    static constexpr int kRecipientsInView = 5;
    const std::vector<host::Handle<GiftCellView>>& GiftCells(std::int32_t tab) const {
        return gifts_[tab ? 1 : 0];
    }

    // The tab's gift ids: parameter 185 for tab 0, 229 for tab 1.
    static std::vector<std::int32_t> GetGiftStaticData(std::int32_t tab);
    bool SelectionCheck() const;
    // -1 same gender and not the same-gender gift, -2 other genders and not theirs; else the gift's
    // friendliness, with the preview updated.
    std::int32_t CheckAddFriendly();
    void SetCount(std::int32_t count);
    void OnClickAdd();
    void OnClickMin();
    void OnClickCount();
    void SetNum(std::int32_t key);
    void OnClickBtnSend();
    // The message field takes a text or an emotion when both it and the result pass the length.
    void AddMessage(std::int32_t kind, const std::string& token);
    void Close();

private:
    void CreateFriendsCell();
    void CreateItemCell(std::int32_t tab);
    void OnGiftSelected(GiftCellView& cell);
    void OnFriendSelected(const FriendRef& fv);
    DynamicInfinityListRenderer& RecipientList();

    bool initialised_ = false;
    bool built_[2] = {false, false};
    host::Handle<DynamicInfinityListRenderer> recipients_;
    std::vector<host::Handle<GiftCellView>> gifts_[2];
};

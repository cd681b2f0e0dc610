/*
 * Drives the sworn tab: notifications open, refresh and close the view, and a refresh draws either
 * the confirmed group or a short friend list, depending on the record the proxy holds. A refresh
 * with a group also asks the circle for the photo's address; the reply settles the photo buttons,
 * and the bytes fetched from that address are decoded into mTexture, which saving and sharing use.
 * A picture just taken goes straight into mTexture and is uploaded only after the player confirms.
 * Callbacks hold a weak reference to self_ and test it before they touch the mediator.
 */
#include "features/sworn/panel/Panel_SwornMediator.h"

#include <algorithm>
#include <any>

#include <glm/vec3.hpp>

#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "features/friends/friend/FriendVO.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/panel/LoopItem_SwornView.h"
#include "features/sworn/panel/Panel_Show_Sworn.h"
#include "features/sworn/panel/Panel_SwornView.h"
#include "features/sworn/picture/SwornView_Picture.h"
#include "host/capture/Capture.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

// The texture receives a text with the picture's size, not its pixels: 600 by 400 gives "photo
// 600x400". A missing widget or picture leaves what is shown unchanged.
void ShowPhoto(host::RawImage* area, const PhotoTexture& picture) {
    if (area && picture)
        area->texture = "photo " + std::to_string(picture->width) + "x" + std::to_string(picture->height);
}

}  // namespace

// self_ is a shared cell that holds this mediator's address. Callbacks keep weak references to it,
// so they do not extend the mediator's life. proxy stays null when there is no current facade at
// construction, which is why the readers of the record test it.
Panel_SwornMediator::Panel_SwornMediator()
    : TableMediator(NAME), self_(std::make_shared<Panel_SwornMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) proxy = facade->RetrieveProxy<NewSwornProxy>();
    RegisterSwornViews();
}

Panel_SwornMediator::~Panel_SwornMediator() {
    // A callback may already have locked the cell, so its weak reference alone proves nothing.
    // Emptying the cell gives such a callback a null inner pointer, hence the double test of alive
    // and *alive.
    if (self_) *self_ = nullptr;
}

host::InterestTable<Panel_SwornMediator> Panel_SwornMediator::Interests() {
    using M = Panel_SwornMediator;
    return {
        {N::PANEL_SWORN_OPEN, &M::OnOpen},
        {N::PANEL_SWORN_UPDATE, &M::OnUpdate},
        {N::PANEL_SWORN_CLOSE, &M::OnClose},
        {N::TAKE_PHOTO_SUCCESS, &M::OnTakePhoto},
    };
}

Panel_SwornView* Panel_SwornMediator::mView() const { return view_.Get(); }

// Null covers three cases: no proxy, no record, and a record whose IsTrue is not set. The pointer
// does not own the record, so callbacks that run later call this again instead of capturing the
// result.
const NewSwornSVO* Panel_SwornMediator::Confirmed() const {
    const NewSwornSVO* record = proxy ? proxy->GetDataBaseSworn().get() : nullptr;
    return record && record->IsTrue ? record : nullptr;
}

// IsTrue plays no part here, so the leader of an unconfirmed record counts too. ApplyLeaderRule
// therefore tests Confirmed as well.
bool Panel_SwornMediator::IsLeader() const {
    const NewSwornSVO* record = proxy ? proxy->GetDataBaseSworn().get() : nullptr;
    return record && record->IsLeader();
}

// Without user data the result is "0", so the circle requests still carry a server id.
std::string Panel_SwornMediator::ServerId() {
    const auto data = UserPersistentData::Get();
    return std::to_string(data ? data->nSelectedServerId : 0);
}

void Panel_SwornMediator::OnOpen() { ShowView(); }

void Panel_SwornMediator::ShowView() {
    if (mView()) UpdateUI();
    OpenScreenFor<Panel_SwornView>(self_, Panel_SwornView::kPath,
                                   {CanvasLayerOption::Game, false, false, false},
                                   &Panel_SwornMediator::OnLoaded);
}

void Panel_SwornMediator::OnLoaded(Panel_SwornView& loaded) {
    // Preparation and button binding run only for a view not yet held, so a reopened view does not
    // get its handlers bound again. The redraw and the notification below happen on every load
    // callback.
    if (!mView()) {
        view_ = host::Handle<Panel_SwornView>(&loaded);
        loaded.Prepare();
        BindButtons(loaded);
    }
    UpdateUI();
    SendNotification(N::UN_LOCK_SOCIALCONNECTION);
}

void Panel_SwornMediator::BindButtons(Panel_SwornView& view) {
    const std::weak_ptr<Panel_SwornMediator*> self = self_;
    BindButton(view.Btn_Enter, self, &Panel_SwornMediator::OnClickBtn_Enter);
    BindButton(view.Btn_Manage, self, &Panel_SwornMediator::OnClickBtn_Manage);
    BindButton(view.Btn_Modify, self, &Panel_SwornMediator::OnClickBtn_Modify);
    BindButton(view.Btn_Picture, self, &Panel_SwornMediator::OnClickBtn_Picture);
    BindButton(view.Btn_Save, self, &Panel_SwornMediator::OnClickBtn_Save);
    BindButton(view.Btn_Share, self, &Panel_SwornMediator::OnClickBtn_Share);
}

void Panel_SwornMediator::OnUpdate() {
    Panel_SwornView* view = mView();
    // A view that is hidden, itself or through a parent, skips the refresh and may hold old
    // content; ShowView redraws it when the tab is opened again.
    if (view && view->GetGameObject().ActiveInHierarchy()) UpdateUI();
}

void Panel_SwornMediator::OnClose(bool destroy) {
    Panel_SwornView* view = mView();
    if (!view) return;
    UIManager::HideUI(view->uiAssetName(), destroy, false);
    // Clearing the handle makes the next OnLoaded prepare and bind the new view. A view that is
    // only hidden keeps its handle and its bindings.
    if (destroy) view_ = {};
}

void Panel_SwornMediator::UpdateUI() {
    Panel_SwornView* view = mView();
    if (!view) return;
    if (host::GameObject* node = host::GameObject::Find("SocialConnectionsView/SocialViewGroupNode"))
        view->GetGameObject().SetParent(node, false);
    // A local position is relative to the parent, so it is set after the view has moved under the
    // hub's node. If that node is not found, the view stays under its current parent and gets the
    // same offset.
    view->GetGameObject().GetTransform().SetLocalPosition({12, 30, 0});
    if (Confirmed())
        UpdatePanel_HasSworn();
    else
        UpdatePanel_NoSworn();
}

void Panel_SwornMediator::UpdatePanel_HasSworn() {
    Panel_SwornView* view = mView();
    const NewSwornSVO* record = Confirmed();
    if (!view || !record) return;
    view->Panel_HasSworn->SetActive(true);
    view->Panel_NoSworn->SetActive(false);
    // A record without a member list counts as an empty group, which hides the cells instead of
    // reading through null.
    const std::vector<NewSwornSVO::Member> members =
        record->Members ? *record->Members : std::vector<NewSwornSVO::Member>{};
    for (std::size_t i = 0; i < view->List_role.size(); ++i) {
        host::GameObject* cell = view->List_role[i].Get();
        if (!cell) continue;
        // The template fixes the number of cells. With four cells and three members, index 3 fails
        // the test and the last cell is hidden; with five members the fifth is not drawn.
        cell->SetActive(i < members.size());
        if (i < members.size()) SetRole(*cell, members[i].ID, members[i].Idx);
    }
    host::UserLines::Say("sworn: the sworn tab shows the group " + record->GetNameTitle() + " of " +
                         std::to_string(members.size()) + " members");
    // The reply reaches GetPhotoSuc, which sets the photo buttons itself. When it arrives after
    // ApplyLeaderRule, its choice replaces the one made here.
    GetPhoto(record->GroupID);
    ApplyLeaderRule();
}

void Panel_SwornMediator::ApplyLeaderRule() {
    Panel_SwornView* view = mView();
    const NewSwornSVO* record = Confirmed();
    if (!view || !record) return;
    // The buttons need both the lead and a CanImg of exactly 1. They are set in both directions,
    // so a player who loses the lead also loses the buttons on the next refresh.
    const bool shown = IsLeader() && record->CanImg == 1;
    SetShown(view->Btn_Picture, shown);
    SetShown(view->Btn_Modify, shown);
    SetShown(view->Btn_Save, shown);
}

// Mind which widget takes which value: Text_Name shows the seniority title, Text_Lv the player's
// name and Text_Sort the level.
void Panel_SwornMediator::SetRole(host::GameObject& cell, std::int64_t roleId, std::int32_t idx) {
    auto& head = CellWidget<host::Image>(cell, "Image_Head");
    auto& camp = CellWidget<host::Image>(cell, "Image_Camp");
    auto& title = CellWidget<host::Text>(cell, "Text_Name");
    auto& name = CellWidget<host::Text>(cell, "Text_Lv");
    auto& level = CellWidget<host::Text>(cell, "Text_Sort");
    // Camp 0 has no icon and hides the image; camp 2, for example, shows the sprite "camp_2". The
    // image is switched on again for other values because cells are reused between refreshes.
    auto showCamp = [&camp](std::int32_t value) {
        camp.GetGameObject().SetActive(value != 0);
        if (value != 0) camp.sprite = {"SpriteSheet/rank_ui", "camp_" + std::to_string(value)};
    };
    const NewSwornSVO* record = Confirmed();
    const NewSwornSVO::Member* self = record ? record->GetSelf() : nullptr;
    // The friend lookup comes first, and its result can still be the player's own entry, so the id
    // is compared with the record's own member before a title is chosen. The title lookup takes a
    // position one lower than idx: member 1 asks for 0.
    if (FriendRef friendVo = NewSwornProxy::GetFriendVOByRoleID(roleId)) {
        head.sprite = {"SpriteSheet/main_ui", Util_ZAD::GetHeadIconByClan(friendVo->clan)};
        showCamp(friendVo->camp);
        title.text = (self && self->ID == roleId) || !proxy
                         ? std::string("本人")
                         : proxy->GetSwornNameTitle(idx - 1, friendVo->clan);
        name.text = friendVo->name;
        level.text = std::to_string(friendVo->lv);
        return;
    }
    // Not a friend: the player's own entry, drawn from the hero.
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role proxy the cell is filled from a default hero, which overwrites whatever an
    // earlier refresh left in it.
    const RoleBaseInfoVO hero = role ? role->roleBaseInfo() : RoleBaseInfoVO{};
    head.sprite = {"SpriteSheet/main_ui", Util_ZAD::GetHeadIconByClan(hero.clan)};
    showCamp(hero.camp);
    title.text = "本人";
    name.text = hero.name();
    level.text = std::to_string(hero.level);
}

// Friends are counted by asking for one index after another until one is missing. With three
// friends the indices 0, 1 and 2 succeed and 3 ends the loop; with eight the loop stops at five.
void Panel_SwornMediator::UpdatePanel_NoSworn() {
    Panel_SwornView* view = mView();
    if (!view) return;
    view->Panel_HasSworn->SetActive(false);
    view->Panel_NoSworn->SetActive(true);
    // The rows show at most the five closest friends.
    std::size_t friends = 0;
    while (friends < 5 && SwornProxy::GetFriendVO(static_cast<int>(friends))) ++friends;
    host::GameObject& list = view->LoopScrollRect->GetGameObject();
    if (friends == 0) {
        list.SetActive(false);
        view->GO_NOFriend->SetActive(true);
        SetShown(view->Text_Title, false);
        host::UserLines::Say("sworn: the sworn tab shows no friend");
        return;
    }
    list.SetActive(true);
    SetShown(view->Text_Title, true);
    view->GO_NOFriend->SetActive(false);
    // The count has to be in place before RefillCells, which lays out the rows from it.
    view->LoopScrollRect->totalCount = static_cast<std::int32_t>(friends);
    view->LoopScrollRect->RefillCells();
    host::UserLines::Say("sworn: the sworn tab shows " + std::to_string(view->LoopScrollRect->totalCount) +
                         " friends");
}

void Panel_SwornMediator::OnClickBtn_Enter() {
    const NewMonsterPo* npc = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(kSwornNpc);
    // The scene to walk to comes from the NPC's static record, so without that record the click
    // does nothing.
    if (!npc) return;
    SceneController::autoFindRoad(2, npc->sceneId, npc->id, glm::vec3(0), 0, 0, {}, "", false, 0, 0);
}

void Panel_SwornMediator::OnClickBtn_Manage() {
    SendNotification(N::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(kSwornNpc, 0));
}

// The Picture and Modify buttons both end here. The finished picture comes back as
// TAKE_PHOTO_SUCCESS and is handled by OnTakePhoto.
void Panel_SwornMediator::TakePicture() {
    SendNotification(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{TakePhotoPanel::WithoutPreview});
    SendNotification(N::Close_SocialConnectionNav);
}

void Panel_SwornMediator::OnClickBtn_Picture() {
    if (!(proxy && proxy->HasDataBaseSworn())) return;
    // OnTakePhoto shows this button without looking at the lead, so the lead is tested again on
    // the click, and the player is told why nothing happens.
    if (!IsLeader()) {
        PopTips::ShowPopTips("只有老大才可以修改保存图片");
        return;
    }
    TakePicture();
}

void Panel_SwornMediator::OnClickBtn_Modify() {
    const NewSwornSVO* record = Confirmed();
    if (record && record->CanImg != 0) TakePicture();
}

void Panel_SwornMediator::OnClickBtn_Save() {
    const NewSwornSVO* record = Confirmed();
    if (!record || record->CanImg == 0) return;
    const std::weak_ptr<Panel_SwornMediator*> self = self_;
    MessageBox::Show(
        "", "一旦保存将无法重拍，除非有新加入或者退出结义，你确定要这样做吗？",
        [self] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            Panel_SwornMediator& me = **alive;
            // The dialog can stay open while the group or the photo changes. The record and
            // mTexture are therefore read when the player confirms, not when the dialog opens.
            const NewSwornSVO* confirmed = me.Confirmed();
            if (!confirmed) return;
            if (!me.mTexture) {
                PopTips::ShowPopTips("你还没有进行拍照");
                return;
            }
            // The card opens without waiting for the upload. A failed upload is reported by a tip
            // and does not close the card.
            SwornView_Picture::Show(*confirmed, me.mTexture);
            me.SendUploadPhotos(me.mTexture, confirmed->GroupID);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, "确定", "取消", CanvasLayerOption::Overlay,
        false);
}

void Panel_SwornMediator::OnClickBtn_Share() {
    // mTexture holds the latest picture, whether taken or fetched, so a picture that has not been
    // uploaded yet can be shared too.
    if (!mTexture) {
        PopTips::ShowPopTips("你还没有上传照片呢");
        return;
    }
    if (TakePhotoProxy* photos = TakePhotoProxy::Current()) photos->SharePhoto2Cirle(mTexture);
}

void Panel_SwornMediator::OnTakePhoto(const PhotoTexture& picture) {
    Panel_SwornView* view = mView();
    // A picture that arrives while no view is loaded is dropped, and mTexture keeps the previous
    // one.
    if (!view || !picture) return;
    SetShown(view->Btn_Modify, true);
    SetShown(view->Btn_Save, true);
    SetShown(view->Btn_Picture, true);
    ShowPhoto(view->RawImage_Main, picture);
    mTexture = picture;
    host::UserLines::Say("sworn: the group photo is taken");
}

void Panel_SwornMediator::SendUploadPhotos(const PhotoTexture& picture, std::int32_t groupId) {
    if (!picture) return;
    std::vector<std::uint8_t> png = host::Capture::EncodePng(*picture);
    // Each upload gets its own name. The same name is the key in the store and the one the circle
    // is told later, so it is copied into the callback, while the encoded bytes are moved out.
    const std::string photo = CircleProxy::GetGuid();
    const std::string serverId = ServerId();
    const std::weak_ptr<Panel_SwornMediator*> self = self_;
    // The circle may only name a photo the store holds: the post waits for the put.
    AliCloudOSS::Instance().PutObject(photo, std::move(png), [self, groupId, serverId, photo](bool stored) {
        const auto alive = self.lock();
        // If the mediator is gone once the put ends, the chain stops here and the circle is not
        // told the name.
        if (!alive || !*alive) return;
        if (!stored) {
            PopTips::ShowPopTips(LocalizationText::GetText("上传图片失败"));
            host::UserLines::Say("sworn: the group photo was not stored");
            return;
        }
        CircleProxy::SendUploadPhotoSworn(groupId, serverId, photo, [self](bool success) {
            if (const auto again = self.lock(); again && *again) (*again)->UploadPhotosSuc(success);
        });
    });
}

void Panel_SwornMediator::UploadPhotosSuc(bool success) {
    const NewSwornSVO* record = proxy ? proxy->GetDataBaseSworn().get() : nullptr;
    if (!record) return;
    if (!success) {
        PopTips::ShowPopTips(LocalizationText::GetText("上传图片失败"));
        host::UserLines::Say("sworn: the circle refused the group photo");
        return;
    }
    PopTips::ShowPopTips(LocalizationText::GetText("上传图片成功"));
    host::UserLines::Say("sworn: 上传图片成功");
    // Asking for the photo again replaces the local picture with the stored one once it is
    // decoded, and lets GetPhotoSuc settle the buttons.
    GetPhoto(record->GroupID);
    // The body is the group id followed by the address, in the same order as GetPhotoSuc sends it,
    // so a receiver can read both alike.
    if (!record->ImgUrl.empty())
        SendNotification(N::CMD_SWORN_IMG_IN, std::vector<std::any>{record->GroupID, record->ImgUrl});
}

void Panel_SwornMediator::GetPhoto(std::int32_t groupId) {
    const std::weak_ptr<Panel_SwornMediator*> self = self_;
    CircleProxy::SendGetPhotoSwornInfo(groupId, ServerId(), [self](const std::string& addr) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->GetPhotoSuc(addr);
    });
}

void Panel_SwornMediator::ShowBtn_Picture(bool onlyPicture) {
    Panel_SwornView* view = mView();
    // For anyone but the leader the buttons stay as they were, which after GetPhotoSuc means
    // hidden.
    if (!view || !IsLeader()) return;
    SetShown(view->Btn_Picture, true);
    SetShown(view->Btn_Modify, !onlyPicture);
    SetShown(view->Btn_Save, !onlyPicture);
}

// The three photo buttons are hidden first. An empty address means there is no photo yet, and then
// the leader gets Btn_Picture back; with an address they stay hidden and the picture is fetched.
void Panel_SwornMediator::GetPhotoSuc(const std::string& photoAddr) {
    const NewSwornSVO* record = proxy ? proxy->GetDataBaseSworn().get() : nullptr;
    if (!record) return;
    if (Panel_SwornView* view = mView()) {
        SetShown(view->Btn_Picture, false);
        SetShown(view->Btn_Modify, false);
        SetShown(view->Btn_Save, false);
    }
    if (photoAddr.empty()) {
        ShowBtn_Picture(true);
        return;
    }
    if (record->CanImg != 0)
        SendNotification(N::CMD_SWORN_IMG_IN, std::vector<std::any>{record->GroupID, photoAddr});
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) return;
    const std::weak_ptr<Panel_SwornMediator*> self = self_;
    kit->LoadAliyunRes(
        [self](const RenderTextureKit::Bytes& bytes) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->SetTextureInfo(bytes);
        },
        photoAddr);
}

void Panel_SwornMediator::SetTextureInfo(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return;
    // Bytes that are no picture leave the photo as it is.
    PhotoTexture picture = AliCloudOSS::DecodePicture(*bytes);
    if (!picture) {
        DebugUtil::log("sworn: the fetched group photo is no picture", DebugUtil::WARNING);
        return;
    }
    // The picture is kept even when the view is gone, so saving and sharing can use it after a
    // reload.
    mTexture = picture;
    if (Panel_SwornView* view = mView()) ShowPhoto(view->RawImage_Main, picture);
    host::UserLines::Say("sworn: the group photo shows (" + std::to_string(picture->width) + "x" +
                         std::to_string(picture->height) + ")");
}

// Unlike the fetch started by GetPhotoSuc, this path applies the leader rule afterwards, so the
// leader of a group with CanImg 1 sees the buttons beside the new photo.
void Panel_SwornMediator::LoadPhotoSuc(const std::vector<std::uint8_t>& data) {
    SetTextureInfo(data);
    ApplyLeaderRule();
}

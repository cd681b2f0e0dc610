/*
 * Shows the group photo as a card: Show loads the view, gives it a copy of the group record and
 * the picture, and ShowUI fills the title, photo and member slots. After a delay the frame shrinks
 * and rises, and the save and share buttons appear when that move ends. Awake enters the card in
 * Instance, which later calls of Show test. mData has to be set before ShowUI, which otherwise
 * returns at once.
 */
#include "features/sworn/picture/SwornView_Picture.h"

#include <glm/vec3.hpp>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/friends/friend/FriendVO.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "host/capture/Capture.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIManager.h"

namespace {

void SetText(host::GameObject& slot, std::string_view child, const std::string& text) {
    CellWidget<host::Text>(slot, child).text = text;
}

}  // namespace

void SwornView_Picture::Show(const NewSwornSVO& svo, PhotoTexture texture) {
    if (Instance) {
        Instance->GetGameObject().SetActive(true);
        return;
    }
    // Loading finishes later, when the caller's record may have changed or gone, so the callback
    // carries its own copy.
    NewSwornSVO shown = svo;
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Game, false, false, false,
                           [shown, texture](BaseUIView& loaded) {
                               auto* card = dynamic_cast<SwornView_Picture*>(&loaded);
                               if (!card) return;
                               card->mData = shown;
                               card->ShowUI(texture);
                           });
}

void SwornView_Picture::Awake() {
    DeclaredView::Awake();
    Instance = this;
}

void SwornView_Picture::Prepare() {
    // The guard keeps the listeners below from being added twice, which would make one click save
    // or share twice.
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    List_Role.clear();
    for (std::size_t i = 0; i < List_RoleRoot->ChildCount(); ++i)
        List_Role.emplace_back(&List_RoleRoot->GetChild(i));
    List_Role.clear();
    if (List_RoleRoot)
        for (std::size_t i = 0; i < List_RoleRoot->ChildCount(); ++i)
            List_Role.emplace_back(&List_RoleRoot->GetChild(i));
    const host::Handle<SwornView_Picture> self(this);
    // The card is destroyed rather than hidden. That empties Instance, so the next Show loads a
    // new card and can give it another picture.
    Image_Mask->onClick.AddListener([self] {
        if (self) host::Engine::Destroy(self->GetGameObject());
    });
    Btn_Save->onClick.AddListener([self] {
        // photo_ is read at the click, so a listener bound before ShowUI still uses the picture
        // set there. Without a picture the click does nothing.
        if (!self || !self->photo_) return;
        if (TakePhotoProxy* photos = TakePhotoProxy::Current()) photos->SavePhotoInLocalDisk(self->photo_);
    });
    Btn_Share->onClick.AddListener([self] {
        if (!self || !self->photo_) return;
        NotifyFacade(NotificationConstant::SHARE_TO_CIRCLE, self->photo_);
    });
}

// A proxy once found is kept. A failed lookup leaves mProxy null, so the next call tries again.
SwornProxy* SwornView_Picture::Proxy() {
    if (!mProxy)
        if (host::Facade* facade = host::Facade::Current())
            mProxy = dynamic_cast<SwornProxy*>(facade->RetrieveProxy(SwornProxy::NAME));
    return mProxy;
}

void SwornView_Picture::ShowUI(PhotoTexture texture) {
    if (!mData) return;
    // List_RoleRoot has to be resolved before its children can be collected as slots.
    DeclareWidgets();
    // The slots as the template holds them, once it is built.
    List_Role.clear();
    for (std::size_t i = 0; i < List_RoleRoot->ChildCount(); ++i)
        List_Role.emplace_back(&List_RoleRoot->GetChild(i));
    // Step_1 animates from the frame's current state, so each fill starts it at full scale and at
    // the origin.
    Image_BG->GetTransform().SetLocalScale(glm::vec3(1));
    Image_BG->GetTransform().SetLocalPosition(glm::vec3(0));
    photo_ = std::move(texture);
    RawImage_Picture->texture =
        photo_ ? "photo " + std::to_string(photo_->width) + "x" + std::to_string(photo_->height)
               : std::string();
    Text_Title->text = mData->GetNameTitle();
    // Both buttons stay hidden until the move in Step_1 completes.
    Btn_Save->GetGameObject().SetActive(false);
    Btn_Share->GetGameObject().SetActive(false);
    const std::vector<NewSwornSVO::Member> members =
        mData->Members ? *mData->Members : std::vector<NewSwornSVO::Member>{};
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        host::GameObject* slot = List_Role[i].Get();
        if (!slot) continue;
        // Slots beyond the member count are hidden, and members beyond the slot count are not
        // drawn: two members in four slots leave the last two hidden.
        slot->SetActive(i < members.size());
        if (i < members.size()) SetRole(*slot, members[i].ID, members[i].Idx);
    }
    host::UserLines::Say("sworn: the photo card shows " + Text_Title->text);
    StartCoroutine(RevealAfterDelay());
}

void SwornView_Picture::SetRole(host::GameObject& slot, std::int64_t roleid, std::int32_t index) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role proxy own is 0. The branch for the player also tests role, so a member with
    // id 0 is not mistaken for the player.
    const std::int64_t own = role ? role->roleBaseInfo().roleid : 0;
    NewSwornProxy* model = NewSwornProxy::Current();
    auto& career = CellWidget<host::Image>(slot, "Image_Career");
    Proxy();
    if (FriendRef friendVo = SwornProxy::GetFriendVOByRoleID(roleid)) {
        SetText(slot, "Text_Name", friendVo->name);
        // Whether a friend entry is the player is decided from the proxy's current record, not
        // from the copy in mData. Other friends get a title by position, where index 1 asks for 0,
        // and a career icon by clan, so clan 3 gives "Career_3".
        const NewSwornSVO* formed = model ? model->GetDataBaseSworn().get() : nullptr;
        const NewSwornSVO::Member* self = formed ? formed->GetSelf() : nullptr;
        SetText(slot, "Text_Sort",
                self && self->ID == roleid
                    ? std::string("本人")
                    : (model ? model->GetSwornNameTitle(index - 1, friendVo->clan) : ""));
        career.sprite = {"SpriteSheet/main_ui", "Career_" + std::to_string(friendVo->clan)};
    } else if (role && roleid == own) {
        SetText(slot, "Text_Sort", "本人");
        career.sprite = {"SpriteSheet/main_ui", "Career_" + std::to_string(role->roleBaseInfo().clan)};
        SetText(slot, "Text_Name", role->roleBaseInfo().name());
    } else {
        // Neither a friend nor the player: the slot says nothing it does not know.
        SetText(slot, "Text_Name", "");
        SetText(slot, "Text_Sort", "");
        career.sprite = {};
    }
}

// The wait runs as a coroutine, so ShowUI returns at once and the full-size photo stays up for
// Time_Step_1 seconds.
host::Task SwornView_Picture::RevealAfterDelay() {
    co_await host::WaitForSeconds{Time_Step_1};
    Step_1();
}

void SwornView_Picture::Step_1() {
    host::Transform& frame = Image_BG->GetTransform();
    host::TweenManager::Instance().Start(host::Tweens::Scale(frame, glm::vec3(0.75f), Time_Step_2));
    // Copying the current position keeps x and z, so the frame only rises: from the origin it goes
    // to (0, 62.5, 0) while it shrinks to three quarters.
    glm::vec3 to = frame.LocalPosition();
    to.y = 62.5f;
    // A click on the mask can destroy the card while the tween runs, so the completion tests a
    // handle before it touches the buttons.
    const host::Handle<SwornView_Picture> self(this);
    auto move = host::Tweens::LocalMove(frame, to, Time_Step_2);
    // Both tweens last Time_Step_2, so the completion of the move alone can stand for the end of
    // the reveal. It is attached before the tween starts.
    move->OnComplete([self] {
        if (!self) return;
        self->Btn_Save->GetGameObject().SetActive(true);
        self->Btn_Share->GetGameObject().SetActive(true);
    });
    host::TweenManager::Instance().Start(move);
}

/*
 * Shows queued wishes one at a time and plays the effect for an answered wish. The show
 * notification opens the screen; once loaded, the view is filled, wired and labelled, and a
 * refresh only fills it again. The queue belongs to FriendFunctionProxy and its front entry is the
 * one on display, so closing removes that entry before the next is shown. Screen, button and timer
 * callbacks reach the mediator through self_, which the destructor points at null.
 */
#include "features/friends/wish/FriendWishViewMediator.h"

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/FriendsUIPaths.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/friend/FriendTexts.h"
#include "features/friends/wish/FriendWishView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

void Shown(host::Component* widget) {
    if (widget) widget->GetGameObject().SetActive(true);
}
}  // namespace

FriendWishViewMediator::FriendWishViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        friendFunctionProxy = facade->RetrieveProxy<FriendFunctionProxy>(FriendFunctionProxy::NAME);
    UIViewLoader::RegisterView<FriendWishView>(FriendWishView::kAssetName);
}

FriendWishViewMediator::~FriendWishViewMediator() {
    // A callback that has already locked the shared cell then finds null in it instead of a
    // dangling pointer.
    if (self_) *self_ = nullptr;
}

host::InterestTable<FriendWishViewMediator> FriendWishViewMediator::Interests() {
    using M = FriendWishViewMediator;
    return {
        {N::FRIEND_SHOW_WISH_UI, &M::OnShow},
        {N::FRIEND_REFRESH_WISH_UI, &M::InitView},
        {N::FRIEND_CLOSE_WISH_UI, &M::HideUI},
        {N::FRIEND_PLAY_WISH_TEXIAO, &M::PlayTeXiao},
    };
}

void FriendWishViewMediator::OnShow() {
    // The cell has to exist before the screen opens, because the load callback and later the
    // button bindings are tied to it.
    if (!self_) self_ = std::make_shared<FriendWishViewMediator*>(this);
    OpenScreenFor<FriendWishView>(self_, UIType::FriendWishView,
                                  {CanvasLayerOption::Game, false, true, false},
                                  &FriendWishViewMediator::OnLoaded);
}

void FriendWishViewMediator::OnLoaded(FriendWishView& loaded) {
    // The handle comes first: the three Init calls below fetch the view through viewUI() and
    // return early while it is empty.
    viewUI_ = host::Handle<FriendWishView>(&loaded);
    loaded.DeclareWidgets();
    InitView();
    InitUIEvent();
    InitLocalizationText();
}

void FriendWishViewMediator::InitView() {
    FriendWishView* view = viewUI();
    if (!view || !friendFunctionProxy || friendFunctionProxy->m_friendWishVoList.empty()) return;
    view->DeclareWidgets();
    const FriendWishVo& wish = friendFunctionProxy->m_friendWishVoList.front();
    std::string prompt;
    // The type decides what value means. For type 1 it is a level, so a value of 30 puts "30" in
    // txt_level and again in the prompt; for other types it is an item id, used for the cell and
    // the static data row.
    if (wish.type == 1) {
        Shown(view->gb_headInfo);
        view->txt_level->text = std::to_string(wish.value);
        if (const FriendRef wisher = friendFunctionProxy->SearchOneFriendInfo(wish.roldId))
            if (const auto head = KitLite::GetHeadImgage(wisher->clan, 1)) view->img_head->sprite = *head;
        prompt = FormatFriendText(LocalizationText::GetText("Friend_ndhyggsdj"),
                                  {StringUtil::EscapeRichText(wish.roldName), std::to_string(wish.value)});
    } else {
        Shown(view->gb_itemInfo);
        host::GameObject& node = view->ItemCellNode();
        // Empties the node so that a refresh doesn't stack a second cell on the first. Detaching
        // each child lowers ChildCount at once, so the loop ends even if Destroy removes the
        // object later.
        while (node.ChildCount() > 0) {
            host::GameObject& old = node.GetChild(0);
            old.SetParent(nullptr, false);
            host::Engine::Destroy(old);
        }
        FriendsSeams::Instance().makeItemCell(node, wish.value, 0);
        // An id without a static row leaves the prompt empty. With a row, quality 4 selects the
        // text Friend_zz and other qualities Friend_jz. The wisher's name is escaped so that tags
        // typed in it are not read as markup.
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(wish.value)) {
            view->txt_itemName->SetMarkup(
                host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(row->name, row->quality)));
            prompt =
                FormatFriendText(LocalizationText::GetText("Friend_ndhyhdlyjz"),
                                 {StringUtil::EscapeRichText(wish.roldName),
                                  LocalizationText::GetText(row->quality == 4 ? "Friend_zz" : "Friend_jz")});
        }
    }
    view->txt_prompt->text = prompt;
    host::UserLines::Say("friends: wish of " + wish.roldName + (wish.type == 1 ? " (level " : " (item ") +
                         std::to_string(wish.value) + ")");
}

void FriendWishViewMediator::InitUIEvent() {
    FriendWishView* view = viewUI();
    if (!view) return;
    const std::weak_ptr<FriendWishViewMediator*> self = self_;
    // Closing means moving on to the next wish. With two queued, the first click removes the front
    // and InitView shows the second; the next click empties the queue and hides the screen. The
    // check before erase covers a queue emptied while the pop-up was open.
    BindClick(view->btn_close, self, [](FriendWishViewMediator& me) {
        if (!me.friendFunctionProxy) return;
        auto& queue = me.friendFunctionProxy->m_friendWishVoList;
        if (!queue.empty()) queue.erase(queue.begin());
        if (queue.empty())
            me.HideUI();
        else
            me.InitView();
    });
    // Builds the handler for both answer buttons, with type copied into it: 1 throws an egg, 2
    // gives flowers. The handler itself neither removes the wish nor closes the pop-up.
    const auto answer = [](std::int32_t type) {
        return [type](FriendWishViewMediator& me) {
            if (!me.friendFunctionProxy) return;
            me.friendFunctionProxy->SendRoleWishtype(type);
            host::UserLines::Say(type == 1 ? "friends: an egg thrown" : "friends: flowers given");
        };
    };
    BindClick(view->btn_jiDan, self, answer(1));
    BindClick(view->btn_xianHua, self, answer(2));
}

void FriendWishViewMediator::InitLocalizationText() {
    FriendWishView* view = viewUI();
    if (!view) return;
    view->txt_jiDan->SetMarkup(host::Markup::Own(LocalizationText::GetText("Friend_djd")));
    view->txt_xianHua->SetMarkup(host::Markup::Own(LocalizationText::GetText("Friend_sxh")));
}

void FriendWishViewMediator::HideUI() {
    FriendWishView* view = viewUI();
    if (!view) return;
    UIManager::HideUI(view->GetGameObject().Name(), true, true);
    // With the handle cleared, a refresh or a second hide returns early until OnLoaded sets it
    // again.
    viewUI_ = {};
}

void FriendWishViewMediator::PlayTeXiao(const std::string& name) {
    const auto& scene = SceneController::curScenePo;
    // A request is dropped, not queued, outside a scene of type 1 or during the pause. If one
    // plays at 0 s, another at 10 s is lost and one at 31 s plays.
    if (!scene || scene->type != 1 || !isPlayEffect) return;
    isPlayEffect = false;
    if (EffectController* effects = EffectController::instance()) {
        host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect);
        effects->playUIEffect("Assets/Kelvast/Effect/ui", name, layer ? &layer->GetGameObject() : nullptr,
                              glm::vec3(0), true, 1);
    }
    host::UserLines::Say("friends: " + name + " plays");
    // The effect can be asked for before the pop-up was ever opened, so the cell may have to be
    // made here.
    const std::weak_ptr<FriendWishViewMediator*> self =
        self_ ? self_ : (self_ = std::make_shared<FriendWishViewMediator*>(this));
    EasyTimer::Start(kEffectPause, [self] {
        // The timer can outlast the mediator, so both the cell and the pointer in it are checked
        // before the flag is raised.
        if (const auto alive = self.lock(); alive && *alive) (*alive)->isPlayEffect = true;
    });
}

/*
 * Runs the shared currency bar from notifications. OpenViewCount holds the windows that want the
 * bar and CloseViewCount the dialogs that hid it. An opening window gets the bar through
 * ShowNavigation, which prepares it and slides it in; when the last window closes, doFadeAnimation
 * moves it away, fades it and hides the screen. Both animations are built once and then restarted,
 * and each pauses the other first because they move the same height.
 */
#include "hud/navigation/NavigationMediator.h"

#include <memory>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/navigation/NavigationView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

namespace {

// The bar's local height, through its transform while the bar lives.
std::shared_ptr<host::Tween> MoveLocalY(host::Handle<NavigationView> bar, float y, float seconds) {
    auto tween = host::MakeTween<float>([bar] { return bar ? bar->GetTransform().LocalPosition().y : 0.0f; },
                                        [bar](const float& value) {
                                            if (!bar) return;
                                            // Only y is replaced, so x and z keep whatever the
                                            // layout gave them.
                                            glm::vec3 position = bar->GetTransform().LocalPosition();
                                            position.y = value;
                                            bar->GetTransform().SetLocalPosition(position);
                                        },
                                        y, seconds);
    // Ties the tween to the bar's life; the accessors above check the handle as well.
    tween->SetLink([bar] { return static_cast<bool>(bar); });
    return tween;
}

}  // namespace

NavigationMediator::NavigationMediator()
    : TableMediator(NAME), self_(std::make_shared<NavigationMediator*>(this)) {
    // Registration as a data model is what lets the manager call Reset; the destructor takes it
    // back.
    DataModelManager::RegisterDataModel(this);
}

NavigationMediator::~NavigationMediator() {
    *self_ = nullptr;
    // The shared pointer is already cleared at this point, so a callback that still runs finds no
    // mediator.
    mySequence1.Kill();
    mySequence2.Kill();
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<NavigationMediator> NavigationMediator::Interests() {
    using M = NavigationMediator;
    return {
        {NotificationConstant::OPEN_NAVIGATION, &M::onOpen},
        {NotificationConstant::CLOSE_NAVIGATION, &M::onClose},
        {NotificationConstant::MAIN_UI_FORCE_OPEN, &M::onForceOpen},
        {NotificationConstant::SHOW_NAVIGATION, &M::onShow},
        {NotificationConstant::HIDEN_NAVIGATION, &M::onHide},
        {NotificationConstant::CLEARSTATCK, &M::onClearStack},
    };
}

NavigationView* NavigationMediator::View() const { return view_.Get(); }

void NavigationMediator::onOpen(const std::string& name) { ShowNavigation(name); }

void NavigationMediator::onClose(const std::string& name) {
    // With windows A and B open, closing A leaves B in the map and the bar stays; closing B
    // empties it and the bar leaves.
    OpenViewCount.erase(name);
    doFadeAnimation();
}

void NavigationMediator::onForceOpen() {
    // With no window open there is nothing to close, and going on would replay the fade.
    if (OpenViewCount.empty()) return;
    OpenViewCount.clear();
    doFadeAnimation();
}

void NavigationMediator::onShow(const std::string& name) {
    // An empty map means no dialog hid the bar, so a stray show request must not switch it on.
    if (!view_ || CloseViewCount.empty()) return;
    CloseViewCount.erase(name);
    if (CloseViewCount.empty()) view_->GetGameObject().SetActive(true);
}

void NavigationMediator::onHide(const std::string& name) {
    // A name is recorded only if its request actually switches the bar off; one that comes while
    // the bar is inactive changes nothing.
    if (!view_ || !view_->GetGameObject().ActiveSelf()) return;
    CloseViewCount.emplace(name, name);
    view_->GetGameObject().SetActive(false);
}

void NavigationMediator::onClearStack() {
    if (!view_) return;
    OpenViewCount.clear();
    // The bar goes at once here, without the slide and fade.
    view_->GetGameObject().SetActive(false);
}

void NavigationMediator::ShowNavigation(const std::string& name) {
    // The name is captured by value because the callback may run after this call has returned.
    OpenScreenFor<NavigationView>(
        self_, kPath, {CanvasLayerOption::Game, false, false, false},
        [name](NavigationMediator& me, NavigationView& bar) {
            if (!me.view_) me.view_ = host::Handle<NavigationView>(&bar);
            // Taken once, before any animation has moved the bar, with the zero vector meaning not
            // taken yet. A bar laid out at y 300 stores 349: the slide in aims at 349 - 49 = 300
            // and the slide out at 349.
            if (me.StartPos == glm::vec3(0, 0, 0))
                me.StartPos = bar.GetTransform().LocalPosition() + glm::vec3(0, kRise, 0);
            // A name is held once however often its window opens, so a single close releases it.
            me.OpenViewCount.emplace(name, name);
            me.bindButtons(bar);
            if (bar.intrgralText)
                bar.intrgralText->SetMarkup(host::Markup::Own(LocalizationText::GetText("积分商店")));
            host::Image* icons[] = {bar.Icon10002, bar.Icon10003, bar.Icon10004, bar.Icon10005};
            for (int i = 0; i < 4; ++i) {
                if (!icons[i]) continue;
                // The item ids run in step with the icons: i = 2 gives 100004 for Icon10004.
                const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(100002 + i);
                const auto sprite =
                    item ? SpriteLoader::LoadSprite("SpriteSheet/icon", item->icon) : std::nullopt;
                // A missing item or sprite assigns an empty sprite, so no earlier picture is left
                // standing.
                icons[i]->sprite = sprite ? *sprite : host::Sprite{};
            }
            me.doAnimation();
        });
}

void NavigationMediator::bindButtons(NavigationView& bar) {
    BindButton(bar.SliverBtn, self_,
               [](NavigationMediator& me) { me.SendNotification(NotificationConstant::OPEN_AE_SILVER); });
    BindButton(bar.GoldCoinBtn, self_,
               [](NavigationMediator& me) { me.SendNotification(NotificationConstant::OPEN_AE_GOLD); });
    BindButton(bar.GoldIngotBtn, self_, [](NavigationMediator& me) {
        me.SendNotification(NotificationConstant::COMMERCETOTALVIEW_OPEN, std::int32_t{4});
        me.SendNotification(NotificationConstant::ELFVIEW_CLOSE);
    });
    BindButton(bar.integralBtn, self_, [](NavigationMediator& me) {
        me.SendNotification(NotificationConstant::SHOPVIEW_OPEN, std::int32_t{1});
        me.SendNotification(NotificationConstant::ELFVIEW_CLOSE);
    });
}

// Needs StartPos to be set, as the slide's target is fixed when the tween is first built.
void NavigationMediator::doAnimation() {
    if (!view_) return;
    // Pausing the way out also keeps its completion from hiding a bar that has just been reopened.
    mySequence2.Pause();
    // An interrupted or finished fade leaves the alpha below 1, and the slide does not touch it.
    view_->canvasGroup().alpha = 1;
    if (!mySequence1) {
        auto slide = MoveLocalY(view_, StartPos.y - kRise, kSlideSeconds);
        // Without this a finished tween would be discarded and could not be restarted for the next
        // opening.
        slide->SetAutoKill(false);
        slide->Pause();
        mySequence1 = host::TweenManager::Instance().Start(slide);
    }
    mySequence1.Restart();
}

void NavigationMediator::doFadeAnimation() {
    if (!OpenViewCount.empty() || !view_) return;
    mySequence1.Pause();
    if (!mySequence2) {
        host::Handle<NavigationView> bar = view_;
        auto out = std::make_shared<host::Sequence>();
        // Appended steps run one after the other: 0.3 seconds of movement, then 0.3 seconds of
        // fading, 0.6 in all.
        out->Append(MoveLocalY(bar, StartPos.y, kSlideSeconds));
        out->Append(host::MakeTween<float>([bar] { return bar ? bar->canvasGroup().alpha : 0.0f; },
                                           [bar](const float& value) {
                                               if (bar) bar->canvasGroup().alpha = value;
                                           },
                                           0.0f, kSlideSeconds));
        out->SetAutoKill(false);
        out->Pause();
        // The weak pointer keeps the animation from prolonging the shared pointer's life; the
        // callback checks that it still exists, that the mediator does and that the bar does.
        std::weak_ptr<NavigationMediator*> weak = self_;
        out->OnComplete([weak] {
            const auto self = weak.lock();
            if (!self || !*self || !(**self).view_) return;
            UIManager::HideUI((**self).view_->uiAssetName(), false, false);
        });
        mySequence2 = host::TweenManager::Instance().Start(out);
    }
    mySequence2.Restart();
}

void NavigationMediator::Reset() {
    OpenViewCount.clear();
    mySequence1.Kill();
    mySequence2.Kill();
    // Empty handles make the next opening and closing build fresh animations, since the killed
    // ones cannot be restarted. StartPos is kept, so the new ones aim at the same heights.
    mySequence1 = {};
    mySequence2 = {};
}

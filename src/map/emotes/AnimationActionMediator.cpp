#include "map/emotes/AnimationActionMediator.h"

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "map/emotes/AnimationActionView.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr float kPanelDrop = 244;
constexpr float kPanelSeconds = 0.5f;

bool MayPlayFrom(int status) { return status == 0 || status == 1 || status == 6 || status == 7; }

double Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

}  // namespace

AnimationActionMediator::AnimationActionMediator()
    : TableMediator(NAME), self_(std::make_shared<AnimationActionMediator*>(this)) {
    UIViewLoader::RegisterView<AnimationActionView>(AnimationActionView::kAssetName,
                                                    {AnimationActionView::kAssetName});
}

AnimationActionMediator::~AnimationActionMediator() { *self_ = nullptr; }

AnimationActionMediator* AnimationActionMediator::Current() {
    return host::Registered<AnimationActionMediator>();
}

host::InterestTable<AnimationActionMediator> AnimationActionMediator::Interests() {
    using M = AnimationActionMediator;
    return {
        {N::UI_OPEN_ANIMATION_ACTION, &M::OnOpen},
        {N::UI_CLOSE_ANIMATION_ACTION, &M::OnClose},
        {N::PLAY_ANIMATION, &M::OnPlay},
    };
}

void AnimationActionMediator::OnOpen() {
    OpenScreenFor<AnimationActionView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                       &AnimationActionMediator::showView);
}

void AnimationActionMediator::showView(AnimationActionView& view) {
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<AnimationActionMediator*> weak = self_;
    BindClick(view.mask, weak, &AnimationActionMediator::onCloseClick);
    BindClick(view.btnClose, weak, &AnimationActionMediator::onCloseClick);
    PointerClickListener::Bind(host::Handle<host::Button>(view.btnWittyWords), nullptr, [] {});
    PointerClickListener::Bind(host::Handle<host::Button>(view.btnAction), nullptr, [] {});
    BindClick(view.btnSingle, weak, [](AnimationActionMediator& m) {
        m.currActionType = 1;
        m.showActionList();
    });
    PointerClickListener::Bind(host::Handle<host::Button>(view.btnDouble), nullptr,
                               [] { PopTips::ShowPopTips("暂未开放"); });
    if (view.actionItem) view.actionItem->GetGameObject().SetActive(false);
    showActionList();
    host::UserLines::Say("emotes: " + std::string(kPath) + " opens");
}

void AnimationActionMediator::showActionList() {
    AnimationActionView* view = View();
    if (!view || !view->actionListBox || !view->actionItem) return;
    host::GameObject& box = view->actionListBox->GetGameObject();
    while (box.ChildCount() > 0) host::Engine::DestroyImmediate(box.GetChild(box.ChildCount() - 1));
    std::weak_ptr<AnimationActionMediator*> weak = self_;
    for (const ActionPo& row : StaticDataManager::Instance().GetStaticData<ActionPo>()) {
        if (row.type != currActionType) continue;
        host::GameObject& entry = host::GameObject::Instantiate(view->actionItem->GetGameObject(), &box);
        entry.GetTransform().SetLocalPosition(glm::vec3(0));
        entry.SetActive(true);
        entry.SetName(std::to_string(row.id));
        host::GameObject* label = entry.FindChild("TxtName");
        if (!label) {
            label = &host::GameObject::Create("TxtName", &entry);
            host::Template::AddWidget(*label, "Text");
        }
        if (auto* text = label->GetComponent<host::Text>()) text->text = row.name;
        const std::vector<std::string> pic = StringUtil::Split(row.pic, '|');
        if (pic.size() >= 2) {
            host::GameObject* icon = entry.FindChild("ImgAction");
            if (!icon) {
                icon = &host::GameObject::Create("ImgAction", &entry);
                host::Template::AddWidget(*icon, "Image");
            }
            if (auto* image = icon->GetComponent<host::Image>()) {
                const std::string atlas = "SpriteSheet/" + pic[0];
                const auto sprite = SpriteLoader::LoadSprite(atlas, pic[1]);
                image->sprite = sprite ? *sprite : host::Sprite{atlas, pic[1]};
            }
        }
        const std::int32_t id = row.id;
        BindClick(entry.GetComponent<host::Button>(), weak,
                  [id](AnimationActionMediator& m) { m.onPlayActionClick(id); });
    }
}

void AnimationActionMediator::onCloseClick() {
    AnimationActionView* view = View();
    if (view) {
        if (view->btnClose) view->btnClose->interactable = false;
        if (view->mask) view->mask->GetGameObject().SetActive(false);
    }
    NotifyFacade(N::UI_CLOSE_ANIMATION_ACTION);
}

void AnimationActionMediator::OnClose() {
    AnimationActionView* view = View();
    if (!view) return;
    view_ = nullptr;
    const host::Handle<AnimationActionView> closing(view);
    const auto hide = [closing] {
        if (AnimationActionView* shown = closing.Get()) UIManager::HideUI(shown->uiAssetName(), true, false);
    };
    if (!view->actionPanel) {
        hide();
        return;
    }
    host::Transform& panel = view->actionPanel->GetTransform();
    auto drop = host::Tweens::Move(panel, panel.Position() - glm::vec3(0, kPanelDrop, 0), kPanelSeconds);
    drop->OnComplete(hide);
    host::TweenManager::Instance().Start(drop);
}

void AnimationActionMediator::OnPlay(std::int32_t id) { onPlayActionClick(id); }

void AnimationActionMediator::onPlayActionClick(std::int32_t id) {
    const double now = Now();
    if (now - playTime <= kPressSeconds + 1e-9) return;
    playTime = now;
    const ActionPo* row = StaticDataManager::Instance().GetStaticData<ActionPo>(id);
    SceneController* scene = SceneController::instance();
    if (!row || !scene) {
        currActionPo.reset();
        return;
    }
    currActionPo = *row;
    if (SceneController::isInDungeon) {
        PopTips::ShowPopTips("当前场景无法交互动作");
        return;
    }
    Hero* hero = scene->hero();
    if (!hero || !hero->fms || hero->jumpNum != 0 || !MayPlayFrom(hero->fms->currentStatus())) {
        PopTips::ShowPopTips("当前状态下此功能暂不可用");
        return;
    }
    if (host::Animator* animator = hero->animator.Get()) animator->SetInteger("MoveSubType", 0);
    hero->requestDisMountMyHorse();
    NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
    std::weak_ptr<AnimationActionMediator*> weak = self_;
    TweenEffectController::Delay(
        [weak] {
            if (const auto self = weak.lock(); self && *self) (*self)->Play();
        },
        kPlayDelay);
}

void AnimationActionMediator::Play() {
    if (!currActionPo) return;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero || !hero->fms || !hero->characterVo) return;
    hero->fms->changeStatus(kPlayAnimationStatus, true, StatusParameters{std::any(currActionPo->animation)});
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_ACTION,
                                   RequestList{1, hero->characterVo->id, currActionPo->animation});
    host::UserLines::Say("emotes: plays " + currActionPo->name + " (animation " +
                         std::to_string(currActionPo->animation) + ")");
}

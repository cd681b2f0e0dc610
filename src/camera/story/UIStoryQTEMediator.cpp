/*
 * Runs a quick-time event on top of a cutscene. A start notification looks up the event's row and
 * opens the screen, Build makes the buttons, and the view's m_Update drives the countdown and the
 * button effects in real time. A tap and a timeout both go through PlayOut, which plays the click
 * effect and then takes the button off the list. When the list is empty STORY_QTE_END goes out,
 * and its handler resumes the cutscene and closes the screen. Effects load through callbacks, so
 * these hold handles and check them before touching the view or a button.
 */
#include "camera/story/UIStoryQTEMediator.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "camera/EffectController.h"
#include "camera/story/QtePo.h"
#include "camera/story/StoryScreens.h"
#include "camera/story/StoryValues.h"
#include "camera/story/UIStoryQTEView.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneObjectFactory.h"

using N = NotificationConstant;

namespace {

constexpr const char* kAtlas = "SpriteSheet/common_ui";

// Unscaled time, because the game's time scale is lowered while the event waits. Without an engine
// it is a constant 0, so differences between two readings are 0 as well.
float RealNow() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().unscaledTime) : 0.0f;
}

host::Image* ImageOf(host::GameObject& object) { return object.GetComponent<host::Image>(); }

host::Sprite CommonSprite(std::string_view name) {
    // No name gives an empty sprite, not an atlas reference with a blank name.
    if (name.empty()) return {};
    return host::Sprite{kAtlas, std::string(name)};
}

// The sprite of the common atlas on the image, at the sprite's own size.
void ShowSprite(host::Image& image, std::string_view name) {
    image.sprite = CommonSprite(name);
    image.SetNativeSize();
}

constexpr const char* kEffectLayer = "UI_Effect";

// Hangs a loaded effect under the button at local zero on the effect layer; false (and the copy
// destroyed) when the button went while it loaded.
bool HangUnder(const host::Handle<host::GameObject>& button, host::GameObject& copy) {
    host::GameObject* live = button.Get();
    // An object marked for destruction can still be reached through its handle, so both cases are
    // tested.
    if (!live || live->IsDestroyRequested()) {
        host::Engine::Destroy(copy);
        return false;
    }
    copy.SetParent(live, false);
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    ScriptExtension::SetLayerIncludeChildren(copy, kEffectLayer);
    copy.SetActive(true);
    return true;
}

// The click effect's routine: it follows the newest click effect, counting real time, until the
// count reaches the duration of that effect's first particle system; then `done`.
host::Task FollowClickEffect(const host::Handle<host::GameObject>* newest, std::function<void()> done) {
    // Takes a pointer to the handle, not a copy, so that a newer click effect is picked up on the
    // next frame while the count carries on. With a duration of 0.5 and frames of 0.2 the count
    // reaches 0.2, 0.4 and 0.6, and the fourth frame ends the loop.
    float counted = 0;
    float last = RealNow();
    for (;;) {
        // Waiting comes first, so `done` cannot run before a frame has passed.
        co_await host::NextFrame{};
        const host::GameObject* effect = newest ? newest->Get() : nullptr;
        const host::ParticleSystem* system =
            effect ? effect->GetComponentInChildren<host::ParticleSystem>(true) : nullptr;
        // An effect without a particle system has duration 0 and ends on the first frame.
        const float duration = system ? system->duration : 0;
        if (!effect || counted >= duration) break;
        const float now = RealNow();
        // The particles are advanced by hand with real time; on game time they would crawl while
        // the game is slowed.
        if (host::ParticleSystem* advanced = effect->GetComponentInChildren<host::ParticleSystem>(true))
            advanced->Simulate(now - last, true, false);
        counted += now - last;
        last = now;
    }
    if (done) done();
}

}  // namespace

UIStoryQTEMediator::UIStoryQTEMediator()
    : TableMediator(NAME), self_(std::make_shared<UIStoryQTEMediator*>(this)) {
    RegisterStoryScreens();
}

// A callback that still holds a locked copy of self_ reads null from here on and not a dangling
// mediator.
UIStoryQTEMediator::~UIStoryQTEMediator() { *self_ = nullptr; }

host::InterestTable<UIStoryQTEMediator> UIStoryQTEMediator::Interests() {
    return {
        {N::STORY_QTE_START, &UIStoryQTEMediator::OnStart},
        {N::STORY_QTE_END, &UIStoryQTEMediator::OnEnd},
    };
}

void UIStoryQTEMediator::OnStart(std::int32_t id) { showView(id); }

// The resume message goes out even when no screen is open, so the cutscene does not stay paused.
void UIStoryQTEMediator::OnEnd() {
    MessagerMgr::getInstance().sendMessage(std::any(static_cast<const void*>(this)), "STORY_RESUME");
    hideView();
}

// Keeps the row's timing, then opens the screen and builds it in the callback. An event without a
// row opens nothing.
void UIStoryQTEMediator::showView(std::int32_t id) {
    m_QteID = id;
    const QtePo* row = nullptr;
    try {
        row = StaticDataManager::Instance().GetStaticData<QtePo>(id);
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("QtePo 读取失败: ") + error.what(), DebugUtil::ERROR);
    }
    if (!row) {
        DebugUtil::log("QtePo is Null  id is =" + std::to_string(id), DebugUtil::ERROR);
        // With no screen there will be no end notification, so the cutscene must be resumed here.
        MessagerMgr::getInstance().sendMessage(std::any(static_cast<const void*>(this)), "STORY_RESUME");
        return;
    }
    m_isNeedTiming = row->time > 0;
    // The row's time is in milliseconds: 3000 gives 3.0 seconds both left and in total. A time of
    // 0 or less means no limit.
    m_waitTime = m_NeedWaitTime = static_cast<float>(row->time) / 1000.0f;
    // The callback owns a copy of the row and does not depend on the table's pointer.
    const QtePo shown = *row;
    OpenScreenFor<UIStoryQTEView>(self_, kPath, {CanvasLayerOption::Overlay, false, false, false},
                                  [shown](UIStoryQTEMediator& me, UIStoryQTEView& view) {
                                      // Must be set before Build: AddButtonEffect copies view_
                                      // into its load callbacks, and PlayOut returns at once
                                      // without it.
                                      me.view_ = host::Handle<UIStoryQTEView>(&view);
                                      // The view holds the mediator weakly; once it is gone the
                                      // per-frame call does nothing.
                                      const std::weak_ptr<UIStoryQTEMediator*> self = me.self_;
                                      view.m_Update = [self] {
                                          if (const auto alive = self.lock(); alive && *alive)
                                              (*alive)->Update();
                                      };
                                      me.Build(view, shown);
                                  });
}

// Clears what an earlier event left on the view, then makes one button per place and hooks up its
// effect, pictures and click. An event that ends up without buttons is ended here.
void UIStoryQTEMediator::Build(UIStoryQTEView& view, const QtePo& row) {
    view.PrepareTemplate();
    for (auto& button : view.m_Btns)
        if (button) host::Engine::Destroy(*button);
    for (auto& effect : view.m_BtnEffects)
        if (effect) host::Engine::Destroy(*effect);
    view.m_Btns.clear();
    view.m_BtnEffects.clear();
    // The clock restarts here, so the first Update does not count the time before the screen was
    // built.
    m_BtnEffectlastTime = RealNow();
    buttonEffect_ = row.buttonEffects;
    // Kept in a member because taps come after the row passed in is gone.
    clickEffect_ = row.clickEffects;
    const std::vector<glm::vec3> positions = QtePo::getBtnPos(row.buttonPos);
    const std::vector<std::string_view> up = StringUtil::SplitViews(row.buttonClickUpPic, '|');
    const std::vector<std::string_view> down = StringUtil::SplitViews(row.buttonClickDownPic, '|');
    if (!view.m_BtnObj) {
        DebugUtil::log("UIStoryQTEView: no template button", DebugUtil::ERROR);
        // Nothing can be tapped without the template, so the event ends and the cutscene goes on.
        NotifyFacade(N::STORY_QTE_END);
        return;
    }
    const host::GameObject& templ = view.m_BtnObj->GetGameObject();
    // Buttons without a place of their own are not shown: they count as tapped.
    const std::size_t count = std::min(row.buttonCount(), positions.size());
    for (std::size_t i = 0; i < count; ++i) {
        host::GameObject& button = host::GameObject::Instantiate(templ, &view.GetGameObject());
        // The index is the button's identity: PlayOut reads it back from the name to find the
        // button in the list.
        button.SetName(std::to_string(i));
        button.GetTransform().SetLocalPosition(positions[i]);
        AddButtonEffect(button);
        // The countdown ring, shown only when the row names a picture for it; Update sets its
        // fill.
        if (host::GameObject* cd = button.FindChild("CD")) {
            host::Image* ring = ImageOf(*cd);
            if (ring && !row.cdPic.empty()) {
                ShowSprite(*ring, row.cdPic);
                cd->SetActive(true);
            } else {
                cd->SetActive(false);
            }
        }
        if (host::Image* image = ImageOf(button)) ShowSprite(*image, up[i]);
        auto* widget = button.GetComponent<host::Button>();
        // With fewer pressed pictures than buttons, the later ones get an empty pressed sprite.
        if (widget)
            widget->spriteState.pressedSprite = CommonSprite(i < down.size() ? down[i] : std::string_view());
        button.SetActive(true);
        view.m_Btns.emplace_back(&button);
        if (!widget) continue;
        // The click carries a handle, so a click on a button already destroyed is ignored.
        BindButton(widget, self_, [handle = host::Handle<host::GameObject>(&button)](UIStoryQTEMediator& m) {
            if (host::GameObject* live = handle.Get()) m.OnClick(*live);
        });
    }
    if (view.m_Tip) {
        host::GameObject& tip = view.m_Tip->GetGameObject();
        if (!row.noticePic.empty()) {
            ShowSprite(*view.m_Tip, row.noticePic);
            tip.GetTransform().SetLocalPosition(QtePo::getPosByStr(row.picturePos));
            tip.SetActive(true);
        } else {
            tip.SetActive(false);
        }
    }
    // No places means no buttons, and an empty list would otherwise never report its end.
    if (view.m_Btns.empty()) NotifyFacade(N::STORY_QTE_END);
}

// Loads the idle effect for one button. The effect is entered in the view's list, from which
// Update advances it and Build later destroys it.
void UIStoryQTEMediator::AddButtonEffect(host::GameObject& button) {
    if (buttonEffect_.empty()) return;
    const host::Handle<host::GameObject> owner(&button);
    const host::Handle<UIStoryQTEView> shown = view_;
    SceneObjectFactory::createEffect(EffectController::EffectPathFolderUI, buttonEffect_,
                                     [owner, shown](host::GameObject& copy) {
                                         // When the button went during the load, HangUnder has
                                         // already destroyed the copy, so it must not be listed.
                                         if (!HangUnder(owner, copy)) return;
                                         if (UIStoryQTEView* view = shown.Get())
                                             view->m_BtnEffects.emplace_back(&copy);
                                     });
}

void UIStoryQTEMediator::OnClick(host::GameObject& button) {
    host::UserLines::Say("cutscene: quick-time button " + button.Name() + " tapped");
    // A tap has no follow-up; only the timeout passes one, to go on to the next button.
    PlayOut(button, {});
}

// Takes one button out of play: locks it, plays the click effect, then drops it from the list.
// `then` runs only while other buttons are left.
void UIStoryQTEMediator::PlayOut(host::GameObject& button, std::function<void()> then) {
    UIStoryQTEView* view = view_.Get();
    if (!view) return;
    if (auto* widget = button.GetComponent<host::Button>()) {
        // Locked at once, so a second tap during the effect does nothing. Failure also reads this
        // flag to pass over buttons already played.
        widget->interactable = false;
        widget->onClick.RemoveAllListeners();
    }
    // Hides the button, and is the sign by which Update switches off its idle effect.
    if (host::Image* image = ImageOf(button)) image->SetEnabled(false);
    if (view->m_Tip) view->m_Tip->GetGameObject().SetActive(false);
    // Read now, because the button object may be gone when the effect is over; the number is
    // enough to find the entry.
    const std::int32_t name = StoryValues::ToInt(button.Name());
    PlayClickEffect(button, [this, name, then = std::move(then)] {
        UIStoryQTEView* shown = view_.Get();
        if (!shown) return;
        auto& buttons = shown->m_Btns;
        for (auto it = buttons.begin(); it != buttons.end(); ++it) {
            host::GameObject* live = it->Get();
            if (!live || StoryValues::ToInt(live->Name()) != name) continue;
            live->SetActive(false);
            // The erase invalidates the iterator, so the loop must stop here.
            buttons.erase(it);
            break;
        }
        // Of three buttons the first two leave 2 and 1 entries, and the third ends the event. The
        // end handler closes the screen, so `shown` must not be used afterwards.
        if (buttons.empty()) {
            NotifyFacade(N::STORY_QTE_END);
            return;
        }
        if (then) then();
    });
}

// Calls `done` when the effect is over, or straight away, before returning, when the row names no
// click effect. Callers must expect the button list to change during the call.
void UIStoryQTEMediator::PlayClickEffect(host::GameObject& button, std::function<void()> done) {
    if (clickEffect_.empty()) {
        done();
        return;
    }
    // Only one click effect exists at a time. When a second button is tapped, the first one's
    // routine finds the handle empty on its next frame and finishes its button, or follows the new
    // effect if that has loaded by then.
    if (host::GameObject* previous = m_clickEffect.Get()) host::Engine::Destroy(*previous);
    m_clickEffect = {};
    const host::Handle<host::GameObject> owner(&button);
    const host::Handle<UIStoryQTEView> shown = view_;
    ResourcesMgr::getInstance().loadEffectAsync(
        EffectController::EffectPathFolderUI, clickEffect_,
        [this, owner, shown, done = std::move(done)](AssetObject loaded) {
            UIStoryQTEView* view = shown.Get();
            // The screen closed during the load, so there is no button left to finish.
            if (!view) return;
            std::shared_ptr<const host::Template> effect;
            // A text that fails to parse leaves the template null and takes the same way out as a
            // failed load.
            try {
                if (loaded) effect = host::Template::Parse(loaded->text);
            } catch (const std::exception&) {
            }
            // A click effect that cannot be shown still lets its button go, or the event would
            // never end.
            host::GameObject* button = owner.Get();
            if (!effect || !button) {
                done();
                return;
            }
            host::GameObject& copy = effect->Instantiate(button);
            if (!HangUnder(owner, copy)) return;
            // Stored before the routine starts, since the routine reads the effect through this
            // member.
            m_clickEffect = host::Handle<host::GameObject>(&copy);
            view->StartCoroutine(FollowClickEffect(&m_clickEffect, done));
        });
}

// Plays out the buttons left over at the timeout, one per call, and hands itself to PlayOut to be
// called again. With buttons 0, 1 and 2 and 1 already tapped, it plays 0, then 2; button 1
// finishes through its own effect.
void UIStoryQTEMediator::Failure() {
    UIStoryQTEView* view = view_.Get();
    if (!view) return;
    // Played out in list order, each after the click effect of the one before.
    for (const auto& button : view->m_Btns) {
        host::GameObject* live = button.Get();
        if (!live || !live->GetComponent<host::Button>() || !live->GetComponent<host::Button>()->interactable)
            continue;
        host::UserLines::Say("cutscene: quick-time button " + live->Name() + " played out");
        PlayOut(*live, [this] { Failure(); });
        // PlayOut may already have erased an entry from this list, or closed the screen, so the
        // loop must not go on.
        return;
    }
}

// One frame of the event: advances the idle effects, draws the rings, tests the limit and then
// takes the frame's time off.
void UIStoryQTEMediator::Update() {
    UIStoryQTEView* view = view_.Get();
    if (!view) return;
    const float now = RealNow();
    const float dt = now - m_BtnEffectlastTime;
    // The game runs slowed while the event waits; the buttons' effects keep real time, and a
    // tapped button's effect goes.
    for (const auto& held : view->m_BtnEffects) {
        host::GameObject* effect = held.Get();
        if (!effect) continue;
        // HangUnder made the button the effect's parent, so the button's image tells whether it
        // has been tapped.
        host::GameObject* button = effect->Parent();
        const host::Image* image = button ? ImageOf(*button) : nullptr;
        if (image && image->IsEnabled()) {
            if (host::ParticleSystem* system = effect->GetComponentInChildren<host::ParticleSystem>(true))
                system->Simulate(dt, true, false);
        } else {
            effect->SetActive(false);
        }
    }
    if (m_isNeedTiming) {
        for (const auto& button : view->m_Btns) {
            host::GameObject* live = button.Get();
            host::GameObject* cd = live ? live->FindChild("CD") : nullptr;
            if (host::Image* ring = cd ? ImageOf(*cd) : nullptr)
                ring->fillAmount = m_NeedWaitTime > 0 ? m_waitTime / m_NeedWaitTime : 0;
        }
        // Tested before this frame's time is taken off. With 1.0 second and frames of 0.4 the
        // tests see 1.0, 0.6, 0.2 and -0.2, so the fourth call fails the event.
        if (m_waitTime < 0) {
            DebugUtil::log("QTE failed", DebugUtil::INFO);
            host::UserLines::Say("cutscene: quick-time failed");
            // Cleared first, so later frames do not start Failure again while the buttons play
            // out.
            m_isNeedTiming = false;
            Failure();
            // Without a click effect the buttons can all play out inside Failure, which ends the
            // event and closes the screen; `view` is then no longer to be used.
            if (!view_) return;
        }
        m_waitTime -= dt;
    }
    m_BtnEffectlastTime = now;
}

void UIStoryQTEMediator::hideView() {
    UIStoryQTEView* view = view_.Get();
    if (!view) return;
    UIManager::HideUI(view->uiAssetName(), true, false);
    // Emptying the handle turns callbacks still under way for this screen into no-ops, and a
    // second call returns early.
    view_ = {};
}

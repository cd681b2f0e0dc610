/*
 * Drives the gold copy screen from facade notifications. A floor message comes through `OnOpen`, a
 * finished floor through `OnNextFloor` and the won dungeon through `OnWin`; the last two share
 * `StartAnimation`, which sets the texts and a second later hands over to `FirstStep` and the
 * view's own roll. The view ends its roll with the close or the show-pass notification, both
 * handled here. `nextFloor`, `isEnd` and `endData` carry the state between these steps, and a roll
 * needs a view that is already open.
 */
#include "features/dungeons/goldcopy/GoldCopyMediator.h"

#include <glm/glm.hpp>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/ChallengeText.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "features/dungeons/goldcopy/GoldCopyUI.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/TextCopy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;

// The floor line shows for three seconds and fades for two; the roll waits a second before it
// starts, its first copy sliding faster than the closing text's.
constexpr float kFloorShown = 3;
constexpr float kFloorFade = 2;
constexpr float kRollWait = 1;
constexpr float kFirstSlide = 0.1f;

std::string FloorText(std::int32_t floor) {
    return challenge_text::Fill("GoldCopy_dc", std::to_string(floor));
}

void Place(host::Text* text, float x, float y) {
    if (text) text->GetTransform().SetLocalPosition(glm::vec3(x, y, 0));
}

}  // namespace

GoldCopyMediator::GoldCopyMediator() : TableMediator(NAME), self_(std::make_shared<GoldCopyMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) m_Proxy = facade->RetrieveProxy<GoldCopyProxy>();
    UIViewLoader::RegisterView<GoldCopyUI>(GoldCopyUI::kAssetName, {GoldCopyUI::kAssetName});
}

// Empties the shared cell, so a callback still holding it finds a null pointer instead of this
// object.
GoldCopyMediator::~GoldCopyMediator() { *self_ = nullptr; }

host::InterestTable<GoldCopyMediator> GoldCopyMediator::Interests() {
    return {
        {N::ACTIVITY_GOLDCOPY_OPEN_UI, &GoldCopyMediator::OnOpen},
        {N::ACTIVITY_GOLDCOPY_ENTRY_CMD, &GoldCopyMediator::OnEntry},
        {N::ACTIVITY_GOLDCOPY_NEXT_FLOOR, &GoldCopyMediator::OnNextFloor},
        {N::ACTIVITY_GOLDCOPY_WIN, &GoldCopyMediator::OnWin},
        {N::ACTIVITY_GOLDCOPY_CLOSE_UI, &GoldCopyMediator::OnClose},
        {N::ACTIVITY_GOLDCOPY_SHOW_PASS_UI, &GoldCopyMediator::OnShowPass},
    };
}

// Copies the floor out of the pointer, since the view callback may run after the notification has
// ended. A null pointer opens the screen without a floor line.
void GoldCopyMediator::OnOpen(const std::int32_t* floor) {
    std::optional<std::int32_t> shown;
    if (floor) shown = *floor;
    OpenScreenFor<GoldCopyUI>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                              [shown](GoldCopyMediator& m, GoldCopyUI& view) { m.OnViewReady(view, shown); });
}

void GoldCopyMediator::OnEntry() {
    // `m_Proxy` stays null when the constructor found no facade, so the current proxy is looked up
    // as a fallback.
    GoldCopyProxy* proxy = m_Proxy ? m_Proxy : GoldCopyProxy::Current();
    if (proxy) proxy->RequestEnterCopy();
}

void GoldCopyMediator::OnViewReady(GoldCopyUI& view, std::optional<std::int32_t> floor) {
    view.DeclareWidgets();
    view_ = &view;
    Prepare(view);
    std::weak_ptr<GoldCopyMediator*> weak = self_;
    BindClick(view.btn_leave, weak, [](GoldCopyMediator&) {
        host::UserLines::Say("gold copy: the player leaves");
        // The exit request also sends the close notification, so this click reaches `OnClose`
        // through the facade.
        if (GoldCopyProxy* proxy = GoldCopyProxy::Current()) proxy->RequestDungeontExit();
    });
    SetTextOf(view.txt_prompt, LocalizationText::GetText("GoldCopy_tzjs"));
    SetTextOf(view.txt_prompt1, LocalizationText::GetText("GoldCopy_jjqw"));
    SetTextOf(view.txt_animation2, LocalizationText::GetText("Activity_tzjs"));
    if (floor) ShowFloor(view, *floor);
}

void GoldCopyMediator::Prepare(GoldCopyUI& view) {
    s_IsGoldCopyScene = true;
    SetShown(view.gb_result, false);
    SetShown(view.gb_animation, false);
    if (view.cg_curFloor) view.cg_curFloor->alpha = 0;
    if (view.cg_curAnimation) view.cg_curAnimation->alpha = 0;
    SetTextOf(view.txt_floorNextNum, std::string());
}

// The line shows one more than the floor told: 0 gives 1, 4 gives 5.
void GoldCopyMediator::ShowFloor(GoldCopyUI& view, std::int32_t floor) {
    curFloor = floor + 1;
    SetShown(view.gb_animation, false);
    SetTextOf(view.txt_floorNum, challenge_text::Fill("GoldCopy_jybtc", std::to_string(curFloor)));
    host::UserLines::Say("on screen: gold copy " +
                         (view.txt_floorNum ? view.txt_floorNum->text : std::string()));
    if (!view.cg_curFloor) return;
    view.cg_curFloor->alpha = 1;
    // A handle, not the raw pointer, because the hold and the fade take five seconds in which the
    // screen may be destroyed.
    const host::Handle<host::CanvasGroup> group(view.cg_curFloor);
    EasyTimer::Start(
        kFloorShown,
        [group] {
            if (!group) return;
            host::TweenManager::Instance().Start(
                host::Tweens::Fade([group] { return group ? group->alpha : 0.0f; },
                                   [group](float alpha) {
                                       if (group) group->alpha = alpha;
                                   },
                                   0, kFloorFade, host::Handle<host::Object>(group.Get())));
        },
        {}, false, false, host::Handle<host::Component>(&view));
}

void GoldCopyMediator::OnNextFloor(std::int32_t floor) {
    isEnd = false;
    StartAnimation(floor);
}

void GoldCopyMediator::OnWin(const DungeonAccountData* data) {
    if (!data) return;
    // Set before the roll starts, because `FirstStep` passes it to the view, which then settles on
    // the closing text. The result is copied and waits for `OnShowPass`.
    isEnd = true;
    endData = *data;
    // `StartAnimation` adds one more: with `nextFloor` at 5 it is handed 6 and sets `nextFloor` to
    // 7.
    StartAnimation(nextFloor + 1);
}

void GoldCopyMediator::StartAnimation(std::int32_t floor) {
    GoldCopyUI* view = viewUI();
    if (!view) return;
    nextFloor = floor + 1;
    if (view->cg_curAnimation) view->cg_curAnimation->alpha = 1;
    SetShown(view->gb_animation, true);
    // For a finished floor 4, `nextFloor` is 5: the third text shows 5, the first 4 and the fourth
    // 3.
    SetTextOf(view->txt_animation3, FloorText(nextFloor));
    SetTextOf(view->txt_animation1, FloorText(nextFloor - 1));
    for (host::Text* text : {view->txt_animation1, view->txt_animation2, view->txt_animation3})
        Place(text, kRollX, kRollY);
    // The fourth text holds this number just long enough to be copied; the view's `StartAnimation`
    // overwrites it with the next floor, for the settling.
    SetTextOf(view->txt_animation4, FloorText(nextFloor - 2));
    firstCopy_ = nullptr;
    if (view->txt_animation4) {
        host::Text& copy = host::CopyText(*view->txt_animation4);
        Place(&copy, kRollX, kFirstCopyY);
        firstCopy_ = &copy;
    }
    host::UserLines::Say(isEnd ? std::string("on screen: gold copy rolls on to the end of the challenge")
                               : "on screen: gold copy rolls to " + FloorText(nextFloor));
    std::weak_ptr<GoldCopyMediator*> weak = self_;
    EasyTimer::Start(
        kRollWait,
        [weak] {
            if (const auto alive = weak.lock(); alive && *alive) (*alive)->FirstStep();
        },
        {}, false, false, host::Handle<host::Component>(view));
}

void GoldCopyMediator::FirstStep() {
    GoldCopyUI* view = viewUI();
    if (!view) return;
    animationTime = 0.3f;
    curRound = 0;
    // Index 2 starts the view's roll with the third text, as copies of the fourth and the second
    // are sent off here.
    curIndex = 2;
    if (host::Text* copy = firstCopy_.Get()) {
        host::Transform& transform = copy->GetTransform();
        glm::vec3 to = transform.LocalPosition();
        // The copy covers 37 units, from -5 to -42, in 0.1 s; the closing text covers 74, from 32,
        // in 0.3 s.
        to.y = GoldCopyUI::kSlideOutY;
        host::TweenManager::Instance().Start(host::Tweens::LocalMove(transform, to, kFirstSlide));
    }
    view->SlideCopy(view->txt_animation2, GoldCopyUI::kSlideOutY, animationTime);
    view->StartAnimation(curIndex, nextFloor, isEnd);
}

void GoldCopyMediator::OnClose() {
    // Cleared even when no view is open, so the flag cannot outlast the scene.
    s_IsGoldCopyScene = false;
    GoldCopyUI* view = viewUI();
    if (!view) return;
    // Dropped before hiding, so a message arriving from here on finds no view and starts no roll.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, false);
    host::UserLines::Say("gold copy: screen closed");
}

// Sent by the view once the last roll has faded out; without a stored win there is nothing to hand
// on.
void GoldCopyMediator::OnShowPass() {
    if (!endData) return;
    host::UserLines::Say("on screen: gold copy " + LocalizationText::GetText("Activity_tzjs"));
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, *endData);
}

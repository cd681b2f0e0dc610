/*
 * Shows one offer with its cell, name and button text, and counts down on the button for
 * equipment. UpdateView fills it, clicks go out through hideAction and useAction, and a countdown
 * that runs out calls the same useAction as a click. The show and hide animations travel between
 * the backpack button and the resting place, so Init has to record both positions before the view
 * first moves.
 */
#include "features/items/quickuse/QuickUseView.h"

#include <limits>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/UnscaledFade.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kEquipment = 2;
constexpr std::int32_t kCompose = 12;
constexpr std::int32_t kCompanion = 19;
// The item whose offer leads the novice guide's quick-use lesson.
constexpr std::int32_t kGuideItem = 105194;

// Without an engine the time stands at 0, so a countdown takes its first step and then stands
// still.
double Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0.0;
}

const NewItemPo* RowOf(const std::optional<GetItemVo>& offer) {
    if (!offer || !offer->itemVo) return nullptr;
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(offer->itemVo->itemId);
}

// Registering, testing and unregistering all build the target here, so they refer to the same view
// and method.
MainLoop::LoopTarget Countdown(QuickUseView* view) { return MainLoop::Bind(view, &QuickUseView::UpdateTime); }

}  // namespace

void QuickUseView::Init() {
    // UpdateView, PlayUIShowAni and the mediator all call this, but the body must run once:
    // reading startPos again during an animation would record a point on the way as the resting
    // place.
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    host::GameObject& root = GetGameObject();
    host::GameObject* cellObject = root.FindChild("ItemCellView");
    itemCell = cellObject ? cellObject->GetComponent<ItemCellView>() : nullptr;
    if (!itemCell) itemCell = ItemCellView::Create({}, &root);
    canvasGroup();
    // The click handlers hold a handle rather than this, and do nothing once the view is gone or
    // its action is empty.
    host::Handle<QuickUseView> self(this);
    PointerClickListener::Get(btnClose->GetGameObject()).onClick = [self](host::GameObject*) {
        if (QuickUseView* view = self.Get(); view && view->hideAction) view->hideAction();
    };
    PointerClickListener::Get(btnQuickUse->GetGameObject()).onClick = [self](host::GameObject*) {
        if (QuickUseView* view = self.Get(); view && view->useAction) view->useAction();
    };
    startPos = GetTransform().Position();
    if (host::GameObject* bag = MainUIAddtionType::btnBackPackAnchor.Get())
        bagPos = bag->GetTransform().Position();
    else
        bagPos = MainUIAddtionType::btnBackPackPos;
}

void QuickUseView::UpdateView(const GetItemVo& offer) {
    Init();
    useItemVo = offer;
    const NewItemPo* row = RowOf(useItemVo);
    if (!row || !offer.itemVo) return;
    const bool equipment = row->type == kEquipment;
    if (itemCell) {
        itemCell->UpdateItemCellView(offer.itemVo);
        itemCell->UpdateSelect(false);
        // The count is what this gain brought, not the record's total. A gain of 5 shows 5 and the
        // text for using all, while a gain of 1 shows no count.
        if (offer.getItemNum > 1 && !equipment)
            itemCell->setCount(offer.getItemNum);
        else
            itemCell->hiddenCount();
    }
    itemName->text = KitLite::GetItemName(row, offer.itemVo.get());
    if (!equipment) {
        txtQuickUse->text = offer.getItemNum > 1 ? "全部使用" : "使用";
    } else {
        waitSeconds = kWaitSeconds;
        // Minus infinity lets the first UpdateTime pass its one-second test at once, whatever the
        // clock reads.
        m_time = -std::numeric_limits<double>::infinity();
        txtQuickUse->text = "装备(" + std::to_string(kWaitSeconds) + "s)";
        // UpdateTime compares this counter before and after a use to learn whether another piece
        // of equipment was shown meanwhile.
        ++fills_;
        if (!CountingDown()) MainLoop::RegisterLoopTarget(Countdown(this));
    }
    host::UserLines::Say("quick use: " + itemName->text + " [" + txtQuickUse->text + "]");
}

bool QuickUseView::CountingDown() const {
    return MainLoop::IsRegistered(Countdown(const_cast<QuickUseView*>(this)));
}

void QuickUseView::UpdateTime() {
    const double now = Now();
    // Each step writes the number and then lowers it. Starting from 3, the steps write 3, 2 and 1;
    // the one that writes 1 leaves 0 and goes on to the use in the same call.
    if (now - m_time > 1.0) {
        txtQuickUse->text = "装备(" + std::to_string(waitSeconds) + "s)";
        m_time = now;
        --waitSeconds;
    }
    if (waitSeconds >= 1) return;
    host::UserLines::Say("quick use: the countdown ran out");
    const std::uint64_t before = fills_;
    if (useAction) useAction();
    // A use that showed the next piece of equipment keeps the countdown for it.
    if (fills_ == before) StopCountdown();
}

void QuickUseView::StopCountdown() { MainLoop::UnregisterLoopTarget(Countdown(this)); }

void QuickUseView::setAlpha(bool show) {
    // The alpha member is the last settled value, not what a running fade has reached. The show
    // fade is paused because its next step would write over the 0 set below.
    if (!show && alpha == 0) showFade_.Pause();
    canvasGroup().alpha = show ? 1.0f : 0.0f;
    alpha = canvasGroup().alpha;
    if (!show || !useItemVo || !useItemVo->itemVo || useItemVo->itemVo->itemId != kGuideItem) return;
    // A repeated call replaces the pending delay, so the lesson is announced once, half a second
    // after the latest call.
    if (noviceDelay_) noviceDelay_.Kill();
    auto delay = std::make_shared<host::Sequence>();
    delay->AppendInterval(0.5f);
    host::Handle<QuickUseView> self(this);
    // The link ties the delay to the view, so the step is not announced for a view that no longer
    // exists.
    delay->SetLink([self] { return static_cast<bool>(self); }).OnComplete([] {
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{50});
    });
    noviceDelay_ = host::TweenManager::Instance().Start(delay);
}

void QuickUseView::StopTimedActions() { noviceDelay_.Kill(); }

void QuickUseView::PlayUIShowAni() {
    Init();
    // Hide tweens left running would write the same position, scale and alpha as the show. The
    // moves and scales are killed because they are built anew each time; the fade is only paused
    // because it is kept for a restart.
    hideMove_.Kill();
    hideScale_.Kill();
    hideFade_.Pause();
    host::Transform& transform = GetTransform();
    transform.SetPosition(bagPos);
    transform.SetLocalScale(glm::vec3(kSmallScale));
    canvasGroup().alpha = 0;
    showMove_.Kill();
    showScale_.Kill();
    host::TweenManager& tweens = host::TweenManager::Instance();
    showMove_ = tweens.Start(host::Tweens::Move(transform, startPos, kAniSeconds));
    showScale_ = tweens.Start(host::Tweens::Scale(transform, glm::vec3(1), kAniSeconds));
    // The fade is built on the first show and restarted afterwards with its completion handler
    // still attached. Move and scale have to be started before this return.
    if (showFade_) {
        showFade_.Restart();
        return;
    }
    host::Handle<QuickUseView> self(this);
    auto fade = host::Tweens::UnscaledFade([self] { return self ? self->canvasGroup().alpha : 0.0f; },
                                           [self](float value) {
                                               if (self) self->canvasGroup().alpha = value;
                                           },
                                           1.0f, kAniSeconds, self);
    fade->OnComplete([self] {
        if (QuickUseView* view = self.Get()) view->OnUIShowAniEnd();
    });
    showFade_ = tweens.Start(fade);
}

void QuickUseView::OnUIShowAniEnd() {
    canvasGroup().alpha = 1;
    alpha = 1;
    const NewItemPo* row = RowOf(useItemVo);
    if (!row) return;
    if (row->type == kEquipment)
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{5});
    else if (row->subType == kCompose)
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{81});
    else if (row->subType == kCompanion)
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{33});
    // This test stands outside the chain above, so the guide item announces its own step in
    // addition to the one for its kind.
    if (row->id == kGuideItem) NotifyFacade(N::START_DO_NOVICE, std::int32_t{50});
}

// No starting position or scale is set here, so a pop-up closed halfway through its show animation
// leaves from where it is.
void QuickUseView::PlayUIHideAni() {
    showMove_.Kill();
    showScale_.Kill();
    showFade_.Pause();
    host::Transform& transform = GetTransform();
    host::TweenManager& tweens = host::TweenManager::Instance();
    hideMove_.Kill();
    hideScale_.Kill();
    hideMove_ = tweens.Start(host::Tweens::Move(transform, bagPos, kAniSeconds));
    hideScale_ = tweens.Start(host::Tweens::Scale(transform, glm::vec3(kSmallScale), kAniSeconds));
    if (hideFade_) {
        hideFade_.Restart();
        return;
    }
    host::Handle<QuickUseView> self(this);
    auto fade = host::Tweens::UnscaledFade([self] { return self ? self->canvasGroup().alpha : 0.0f; },
                                           [self](float value) {
                                               if (self) self->canvasGroup().alpha = value;
                                           },
                                           0.0f, kAniSeconds, self);
    fade->OnComplete([self] {
        if (QuickUseView* view = self.Get()) view->OnUIHideAniEnd();
    });
    hideFade_ = tweens.Start(fade);
}

void QuickUseView::OnUIHideAniEnd() {
    // Back at its resting place, ready for the next show.
    GetTransform().SetPosition(startPos);
    // PlayUIHideAni left the scale small. Place and size are restored before the base class
    // handles the end of the animation.
    GetTransform().SetLocalScale(glm::vec3(1));
    BaseUIView::OnUIHideAniEnd();
}

// The loop target is bound to this view's pointer, so it has to leave the main loop before the
// view is destroyed.
void QuickUseView::OnDestroy() {
    StopCountdown();
    StopTimedActions();
}

/*
 * Plays the introduction's text groups as a chain of fades in which a completed fade starts the
 * next step. The open notification loads the screen, and once the view is ready its groups, skip
 * button and texts are bound before Start resets the counters and takes the first step. The steps
 * share curIndex and chain_, the latter marking which run a fade belongs to. The end of the chain
 * and a quick second tap both end in Close, which hides the screen and asks for the info panel.
 */
#include "features/dungeons/dragongate/DragonViewMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/dragongate/DragonView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;

}  // namespace

DragonViewMediator::DragonViewMediator()
    : TableMediator(NAME), self_(std::make_shared<DragonViewMediator*>(this)) {
    UIViewLoader::RegisterView<DragonView>(DragonView::kAssetName, {DragonView::kAssetName});
}

// Empties the slot that the callbacks look through, so one that still gets hold of it finds null
// instead of a destroyed mediator.
DragonViewMediator::~DragonViewMediator() { *self_ = nullptr; }

host::InterestTable<DragonViewMediator> DragonViewMediator::Interests() {
    return {{N::DRAGON_OPEN_ANIMATION_UI, &DragonViewMediator::OnOpen}};
}

void DragonViewMediator::OnOpen() {
    OpenScreenFor<DragonView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                              &DragonViewMediator::OnViewReady);
}

void DragonViewMediator::OnViewReady(DragonView& view) {
    view.DeclareWidgets();
    // Has to come before Start, which takes its step count from the groups found here.
    view.BindGroups();
    view_ = &view;
    std::weak_ptr<DragonViewMediator*> weak = self_;
    BindClick(view.btn_jump, weak, &DragonViewMediator::OnJump);
    host::Text* texts[] = {view.txt_text1, view.txt_text2, view.txt_text3, view.txt_text4, view.txt_text5};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (texts[i])
            texts[i]->SetMarkup(
                host::Markup::Own(LocalizationText::GetText("Dragon_prompt" + std::to_string(i + 1))));
    host::UserLines::Say("on screen: dragon gate introduction");
    Start();
}

void DragonViewMediator::Start() {
    const std::vector<std::string> times = DragonProxy::ParamParts(DragonProxy::kTimesParam);
    // An empty parameter leaves animationTime as it was, 5 seconds at first.
    if (!times.empty()) animationTime = StringUtil::ParseFloat(times.front());
    curIndex = 0;
    isOnClick = false;
    ++chain_;
    if (DragonView* view = viewUI()) {
        groupListCount = static_cast<std::int32_t>(view->groupList.size());
        PlayStep();
    }
}

void DragonViewMediator::PlayStep() {
    DragonView* view = viewUI();
    if (!view) return;
    // With four groups the steps 0 to 3 fade and step 4 closes; a view without groups closes on
    // the first step.
    if (curIndex >= groupListCount) {
        Close();
        return;
    }
    const host::Handle<host::CanvasGroup> group = view->groupList[static_cast<std::size_t>(curIndex)];
    if (!group) return;
    std::weak_ptr<DragonViewMediator*> weak = self_;
    const std::uint64_t chain = chain_;
    auto fade = host::Tweens::Fade([group] { return group ? group->alpha : 1.0f; },
                                   [group](float alpha) {
                                       if (group) group->alpha = alpha;
                                   },
                                   1, animationTime, host::Handle<host::Object>(group.Get()));
    // The completion may arrive after the mediator is gone, the screen is closed or a new run has
    // begun, and in those cases it must not move curIndex.
    fade->OnComplete([weak, chain] {
        const auto m = weak.lock();
        if (!m || !*m || (*m)->chain_ != chain || !(*m)->viewUI()) return;
        ++(*m)->curIndex;
        (*m)->PlayStep();
    });
    host::TweenManager::Instance().Start(fade);
}

void DragonViewMediator::OnJump() {
    std::weak_ptr<DragonViewMediator*> weak = self_;
    // The flag lives for two seconds after a tap: a second tap at 1.5 seconds finds it set and
    // skips, one at 3 seconds counts as a first tap again.
    EasyTimer::Start(kDoubleTap, [weak] {
        if (const auto m = weak.lock(); m && *m) (*m)->isOnClick = false;
    });
    if (isOnClick) {
        host::UserLines::Say("dragon gate: the introduction is skipped");
        Close();
    }
    isOnClick = true;
}

void DragonViewMediator::Close() {
    if (DragonView* view = viewUI()) {
        view_ = nullptr;
        // A fade still running now carries an old number, so its completion cannot step on or
        // close again.
        ++chain_;
        UIManager::HideUI(view->uiAssetName(), true, false);
    }
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
}

/*
 * Shows the info panel's clock, its folding body and the two tabs inside it. Prepare binds the
 * toggles and sets the first layout; it is reached from Start and from the mediator, whichever
 * comes first. The toggle handlers switch canvas groups through ShowGroup, while CountDownTime
 * runs a one-second timer that calls UpdateTime. Listeners and timer hold a handle to the view, so
 * a late call after its destruction does nothing.
 */
#include "features/dungeons/panels/MainDungeonPanelInfoView.h"

#include <string>
#include <utility>

#include "features/dungeons/panels/MainDungeonItem.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "util/timer/EasyTimer.h"

namespace {

constexpr const char* kCheatList = "Panel_Show/Panel_Cheat/listContainer/List";

// Pads a single digit with a zero: 7 gives "07", 12 stays "12".
std::string TwoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// For 3725 seconds, 3725 / 60 is 62 and 62 % 60 is 2, with 5 seconds over, so the text is "02:05".
std::string MainDungeonPanelInfoView::ClockText(std::int32_t seconds) {
    return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void MainDungeonPanelInfoView::Start() {
    BaseUIView::Start();
    Prepare();
}

void MainDungeonPanelInfoView::OnDestroy() {
    // The timer is cancelled before the base class tears the view down, so no tick outlives it.
    EasyTimer::Cancel(tick_);
    tick_.reset();
    BaseUIView::OnDestroy();
}

void MainDungeonPanelInfoView::Prepare() {
    if (prepared_) return;
    // Set before the binding, so a second call returns at once and no listener is added twice.
    prepared_ = true;
    DeclareWidgets();
    const host::Handle<MainDungeonPanelInfoView> self(this);
    // Wraps a member handler as a listener that first checks that the view still exists.
    const auto on = [self](void (MainDungeonPanelInfoView::*handler)(bool)) {
        return [self, handler](bool value) {
            if (self) ((*self).*handler)(value);
        };
    };
    Toggle_Time->onValueChanged.AddListener(on(&MainDungeonPanelInfoView::ToggleTimeOnChange));
    Toggle_BattleInfo->onValueChanged.AddListener(on(&MainDungeonPanelInfoView::ToggleBattleInfoOnChange));
    Toggle_Cheat->onValueChanged.AddListener(on(&MainDungeonPanelInfoView::ToggleCheatOnChange));
    // The toggles are set silently and their handlers called by hand, so the layout is applied
    // exactly once whatever state the asset was saved in.
    Toggle_Time->SetIsOnWithoutNotify(false);
    ToggleTimeOnChange(false);
    Toggle_BattleInfo->SetIsOnWithoutNotify(true);
    ToggleBattleInfoOnChange(true);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(BringToFront());
}

host::Task MainDungeonPanelInfoView::BringToFront() {
    co_await host::WaitForSeconds{0.5};
    GetGameObject().SetAsLastSibling();
}

DynamicInfinityListRenderer& MainDungeonPanelInfoView::CheatList() {
    return screen_parts::List(*this, kCheatList, {{360, 60}, {0, 4}, 1, {}, MainDungeonItem::kType});
}

MainDungeonPanelInfoBattlePanelView* MainDungeonPanelInfoView::BattlePanel() {
    // The lookup here lets a caller ask for the page before Prepare has run.
    DeclareWidgets();
    return Panel_BattleInfo ? &MainDungeonPanelInfoBattlePanelView::On(Panel_BattleInfo->GetGameObject())
                            : nullptr;
}

// Hides by transparency and input rather than by deactivating, so the objects stay active while a
// hidden group neither reacts to taps nor blocks them.
void MainDungeonPanelInfoView::ShowGroup(host::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void MainDungeonPanelInfoView::ToggleTimeOnChange(bool bo) {
    ShowGroup(Panel_Show, bo);
    ShowGroup(Panel_Hide, !bo);
    // A negative x scale mirrors the arrow when the body is closed.
    if (Image_Arrow) Image_Arrow->GetTransform().SetLocalScale({bo ? 1.0f : -1.0f, 1, 1});
    // Opening the body brings back the statistics page, whichever tab was showing before.
    if (bo) {
        ShowGroup(Panel_BattleInfo, true);
        ShowGroup(Panel_Cheat, false);
    }
    host::UserLines::Say(std::string("dungeon: the info panel's body ") + (bo ? "opens" : "closes"));
}

// Each tab handler sets both groups, so when one toggle goes off and the other on, either order of
// events ends with the same page.
void MainDungeonPanelInfoView::ToggleBattleInfoOnChange(bool bo) {
    ShowGroup(Panel_BattleInfo, bo);
    ShowGroup(Panel_Cheat, !bo);
}

void MainDungeonPanelInfoView::ToggleCheatOnChange(bool bo) {
    ShowGroup(Panel_Cheat, bo);
    ShowGroup(Panel_BattleInfo, !bo);
}

void MainDungeonPanelInfoView::CountDownTime(std::int32_t time, std::function<void()> end) {
    curTotalTime = time;
    del = std::move(end);
    EasyTimer::Cancel(tick_);
    // The first update comes at once rather than a second later: a start at 95 shows 01:34 and
    // leaves 94 in curTotalTime.
    UpdateTime();
    host::UserLines::Say("dungeon: the info panel's clock shows " +
                         (Text_Time ? Text_Time->text : std::string()));
    const host::Handle<MainDungeonPanelInfoView> self(this);
    tick_ = EasyTimer::Start(
        1,
        [self] {
            if (self) self->UpdateTime();
        },
        {}, true, false, host::Handle<host::Component>(this));
}

void MainDungeonPanelInfoView::UpdateTime() {
    // From 1 the clock goes to 00:00 and the count to 0; after that this check keeps the last
    // text.
    if (curTotalTime < 1) return;
    const std::int32_t shown = curTotalTime - 1;
    curTime = shown;
    DeclareWidgets();
    if (Text_Time) Text_Time->text = ClockText(shown);
    curTotalTime -= 1;
}

void MainDungeonPanelInfoView::hideTextTime() {
    DeclareWidgets();
    if (Toggle_Time) Toggle_Time->GetGameObject().SetActive(false);
    // The closed state makes this group opaque, so it must be cleared as well as the toggle.
    if (Panel_Hide) Panel_Hide->alpha = 0;
}

void MainDungeonPanelInfoView::hideExit() {
    DeclareWidgets();
    if (Button_Quit) Button_Quit->GetGameObject().SetActive(false);
}

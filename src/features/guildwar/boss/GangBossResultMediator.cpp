/*
 * Handles the end of a guild boss fight. The result notification either opens the failure window
 * or stores the time and damage rank; a separate notification then opens the win window, which
 * reads those stored values. Once loaded, the window lists the awards and starts a one-second
 * count-down. That ends in HideViewUI, which also leaves the fight through the proxy.
 */
#include "features/guildwar/boss/GangBossResultMediator.h"

#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;

// One cell per "item|count" pair of the award text under the parent, its icon the big picture.
// Returns the cells made.
std::vector<ItemCellView*> AwardCells(const std::string& award, host::GameObject& parent,
                                      std::string_view column) {
    std::vector<ItemCellView*> cells;
    for (const std::string& pair : StringUtil::Split(award, ',')) {
        // A trailing comma produces an empty pair, which is no award.
        if (pair.empty()) continue;
        const std::optional<std::int32_t> item = GuildTableText::IntAt(pair, '|', 0, column);
        const std::optional<std::int32_t> count = GuildTableText::IntAt(pair, '|', 1, column);
        // Both numbers must be readable: "101|5,102|x" makes one cell, for item 101, and the rest
        // of the text is still processed.
        if (!item || !count) continue;
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) continue;
        cell->UpdateItemCellView2(*item, *count, false);
        cell->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
        // Set after the cell update, so the big picture is the one that stays.
        if (cell->imgItemIcon)
            cell->imgItemIcon->sprite =
                host::Sprite{.atlas = "SpriteSheet/icon", .name = std::to_string(*item) + "_big"};
        cells.push_back(cell);
    }
    return cells;
}
}  // namespace

GangBossResultMediator::GangBossResultMediator()
    : TableMediator(NAME), self_(std::make_shared<GangBossResultMediator*>(this)) {
    UIViewLoader::RegisterView<GangLingzhu_PanelWinView>(GangLingzhu_PanelWinView::kAssetName,
                                                         {GangLingzhu_PanelWinView::kAssetName});
}

// Callbacks and the count-down test this pointer, so they stop once the mediator is gone.
GangBossResultMediator::~GangBossResultMediator() { *self_ = nullptr; }

host::InterestTable<GangBossResultMediator> GangBossResultMediator::Interests() {
    using M = GangBossResultMediator;
    return {
        {N::GANG_BOSS_RESULT, &M::OnResult},
        {N::GANG_BOSS_WIN_VIEW, &M::OnWinView},
    };
}

void GangBossResultMediator::OnResult(const std::array<std::int32_t, 2>& secondsAndRank) {
    // A result arriving outside the boss scene is ignored and leaves the stored time and rank as
    // they were.
    if (!GangLingZhu_BoxMediator::InBossScene()) return;
    proxy = GangLingZhuProxy::Current();
    if (!proxy) return;
    if (!proxy->IsSuccess) {
        host::UserLines::Say("guild boss: lost, the challenge-failed window opens");
        NotifyFacade(N::CHALLENGEFAILUREVIEW_OPEN);
        NotifyFacade(N::GANGLINGZHU_PLANVIEW_HIDE);
        return;
    }
    // A win is only remembered here; the window waits for its own notification.
    sec = secondsAndRank[0];
    rank = secondsAndRank[1];
}

void GangBossResultMediator::OnWinView() {
    roleinfoproxy = RoleInfoProxy::Current();
    OpenScreenFor<GangLingzhu_PanelWinView>(self_, GangLingzhu_PanelWinView::kPath,
                                            {CanvasLayerOption::System, true, true, false},
                                            &GangBossResultMediator::OnViewLoaded);
}

void GangBossResultMediator::OnViewLoaded(GangLingzhu_PanelWinView& view) {
    view_ = &view;
    // Binds the widgets, so it must precede every use of them below.
    view.BindParts();
    const std::string name = roleinfoproxy ? roleinfoproxy->roleBaseInfo().name() : std::string();
    view.Text_name->text = "恭喜" + name + "挑战成功!奖励已发放至帮会宝阁！";
    // Restarted at each load, so a reopened window stays for its full time.
    time = kStaySeconds;
    view.time->text = GangLingZhuTime::DurationText(sec);
    // The win notification does not depend on OnResult having fetched the proxy.
    if (!proxy) proxy = GangLingZhuProxy::Current();
    const GuildBossPo* row = proxy ? proxy->GetCurchallengePo(proxy->challengeGuildBossId) : nullptr;
    std::size_t awards = 0;
    if (row) awards = AwardCells(row->award, *view.awardPerent, "award").size();
    std::size_t damageAwards = 0;
    // A rank equal to the limit still earns damage awards; beyond it the tip stays visible and no
    // such cells are made.
    if (rank <= kDamageAwardRanks) {
        view.text_tips->GetGameObject().SetActive(false);
        if (row) {
            for (ItemCellView* cell : AwardCells(row->damageAward, *view.damageAward, "damageAward")) {
                // AwardCells leaves the cells at full size. The press effect is removed before
                // they shrink to 0.55, as it would restore its own scale.
                if (UIScale* press = cell->GetGameObject().GetComponent<UIScale>())
                    host::Engine::Destroy(*press);
                cell->GetGameObject().GetTransform().SetLocalScale({0.55f, 0.55f, 1});
                ++damageAwards;
            }
        }
    }
    view.Text_grshpm->text = std::to_string(rank);
    host::UserLines::Say("guild boss: won in " + view.time->text + ", damage rank " + std::to_string(rank) +
                         ", " + std::to_string(awards) + " awards and " + std::to_string(damageAwards) +
                         " damage awards");
    // The view runs the coroutine, which holds the mediator only weakly and so does not depend on
    // its lifetime.
    view.StartCoroutine(CloseCount(self_));
}

// The weak pointer is taken by value because the coroutine outlives the call. It is locked anew
// after each wait, so nothing is kept alive while suspended.
host::Task GangBossResultMediator::CloseCount(std::weak_ptr<GangBossResultMediator*> self) {
    while (true) {
        co_await host::WaitForSeconds{1.0};
        const auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->CloseStep()) co_return;
    }
}

// Returns whether to keep counting. From a count of 3, the third step reaches 0 and closes;
// leaving the boss scene closes at the next step whatever remains.
bool GangBossResultMediator::CloseStep() {
    if (!mypanel()) return false;
    --time;
    if (!GangLingZhu_BoxMediator::InBossScene() || time <= 0) {
        HideViewUI();
        return false;
    }
    return true;
}

void GangBossResultMediator::HideViewUI() {
    // Makes a repeated call harmless, so ExitView runs once per opening. Emptying the handle also
    // ends a count-down still running, since its next step finds no panel.
    if (!mypanel()) return;
    view_.Reset();
    UIManager::HideUI(GangLingzhu_PanelWinView::kAssetName, true, true);
    if (proxy) proxy->ExitView();
    NotifyFacade(N::GANG_BOXVIEWHIDE);
}

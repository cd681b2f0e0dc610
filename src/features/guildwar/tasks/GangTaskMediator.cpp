/*
 * Runs the guild task window from three notifications. Showing it only asks the proxy for data;
 * the screen opens when the values arrive, or is redrawn if it is already up. Once loaded, the
 * view is kept in view_, which from then on decides between drawing and opening and whether Close
 * has work to do. All numbers and rows drawn are read afresh from the proxy, so a redraw needs no
 * state of its own here.
 */
#include "features/guildwar/tasks/GangTaskMediator.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "features/guildwar/tasks/GangTaskTemplate.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
}  // namespace

GangTaskMediator::GangTaskMediator() : TableMediator(NAME), self_(std::make_shared<GangTaskMediator*>(this)) {
    UIViewLoader::RegisterView<GangTaskView>(GangTaskView::kAssetName, {GangTaskView::kAssetName});
}

// Empties the cell that self_ shares with the callbacks, so one that outlives the mediator finds
// null there and not a dangling address.
GangTaskMediator::~GangTaskMediator() { *self_ = nullptr; }

host::InterestTable<GangTaskMediator> GangTaskMediator::Interests() {
    using M = GangTaskMediator;
    return {
        {N::FACTION_GANG_TASK_VIEW_SHOW, &M::OnShow},
        {N::FACTION_GANG_TASK_VALUE_RECEIVED, &M::OnValueReceived},
        {N::FACTION_GANG_TASK_VIEW_CLOSE, &M::Close},
    };
}

GangTaskProxy* GangTaskMediator::Proxy() {
    // A failed lookup is not remembered: while proxy_ is null, each call tries again.
    if (!proxy_) proxy_ = GangTaskProxy::Current();
    return proxy_;
}

void GangTaskMediator::OnShow() {
    if (GangTaskProxy* tasks = Proxy()) tasks->SendToServerGetData(true);
}

void GangTaskMediator::OnValueReceived() {
    if (view()) {
        Draw();
        return;
    }
    OpenScreenFor<GangTaskView>(self_, GangTaskView::kPath, {CanvasLayerOption::Game, true, true, false},
                                &GangTaskMediator::OnViewLoaded);
}

void GangTaskMediator::OnViewLoaded(GangTaskView& view) {
    // view_ must be set before Draw, which returns early without it.
    view_ = &view;
    view.DeclareWidgets();
    std::weak_ptr<GangTaskMediator*> self = self_;
    BindClick(view.btnClose, self, &GangTaskMediator::Close);
    Draw();
}

void GangTaskMediator::Draw() {
    GangTaskView* shown = view();
    GangTaskProxy* tasks = Proxy();
    if (!shown || !tasks) return;
    const std::string white = GangTaskView::m_colorWhite;
    const std::string green = GangTaskView::m_colorGreen;
    const std::string end = GangTaskView::m_colorEnd;
    shown->txtTitle->text = white + "帮会本周第" + end + green + std::to_string(tasks->m_stepCount) + end +
                            white + "阶段目标：完成每种类型任务各" + end + green +
                            std::to_string(tasks->m_taskMaxNum) + end + white + "个" + end;
    shown->txtCount->text = std::to_string(tasks->m_remainderNum);
    DrawRewards(*shown);
    const std::vector<GangTaskTemplate*> entries = shown->TaskEntries();
    std::string seen;
    // Stops at the shorter of the two lists, so rows beyond the layout's entries are not shown.
    for (std::size_t i = 0; i < tasks->m_gtpDic.size() && i < entries.size(); ++i) {
        const auto& [id, row] = tasks->m_gtpDic[i];
        const std::vector<std::string>& awards = tasks->m_awardListDic[id];
        // A task the server has sent no count for is drawn with 0.
        const std::int32_t count = tasks->m_taskNums.count(id) ? tasks->m_taskNums.at(id) : 0;
        entries[i]->Draw(row.name, awards.size() > 0 ? awards[0] : "", awards.size() > 1 ? awards[1] : "",
                         count, tasks->m_taskMaxNum, row.star);
        // The click comes long after this loop has ended, so the handler captures its own copy of
        // the id.
        const std::int32_t taskId = id;
        std::weak_ptr<GangTaskMediator*> self = self_;
        BindClick(entries[i]->ButtonGet, self, [taskId](GangTaskMediator& m) { m.OnClickBtnGet(taskId); });
        seen += (seen.empty() ? "" : ", ") + row.name + " " + entries[i]->Count->text;
    }
    NotifyFacade(N::OPEN_NAVIGATION, std::string(GangTaskView::kAssetName));
    host::UserLines::Say("on screen: guild tasks, stage " + std::to_string(tasks->m_stepCount) + ", " +
                         std::to_string(tasks->m_remainderNum) + " takes left; " + seen);
}

// Relies on Draw having checked the proxy, and does not test it again.
void GangTaskMediator::DrawRewards(GangTaskView& shown) {
    GangTaskProxy* tasks = Proxy();
    const SystemParamPo* param =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(GangTaskProxy::StaticAwardId);
    const std::vector<std::string> entries = StringUtil::Split(param ? param->param : "", ',');
    // With fewer than five entries the reward cells stay as they were, while Draw goes on to the
    // task list.
    if (entries.size() < 5) {
        DebugUtil::log("config error", DebugUtil::ERROR);
        return;
    }
    const std::vector<host::GameObject*> cells = shown.RewardCells();
    for (std::size_t i = 0; i < cells.size() && i < entries.size(); ++i) {
        host::GameObject& cell = *cells[i];
        // An entry reads "item|count"; a part that yields no number becomes 0.
        const std::int32_t item = GuildTableText::IntAt(entries[i], '|', 0, "SystemParam 144").value_or(0);
        const std::int32_t count = GuildTableText::IntAt(entries[i], '|', 1, "SystemParam 144").value_or(0);
        // Only stages already passed are unlocked: at stage 3, cells 0 and 1 are, while cell 2 is
        // dimmed as locked and labelled with stage 3. At stage 1 none is.
        const bool unlocked = static_cast<std::int32_t>(i) < tasks->m_stepCount - 1;
        ItemCellView* itemCell = cell.GetComponentInChildren<ItemCellView>();
        // A redraw finds the item cell made earlier and reuses it; creating one each time would
        // stack them in the cell.
        if (!itemCell) itemCell = ItemCellView::Create({}, &cell);
        if (itemCell) itemCell->UpdateItemCellView2(item, count, !unlocked);
        host::Text& label = CellWidget<host::Text>(cell, "Text");
        label.text = unlocked ? std::string("奖励已解锁") : std::to_string(i + 1) + "阶段解锁";
    }
}

void GangTaskMediator::OnClickBtnGet(std::int32_t id) {
    GangTaskProxy* tasks = Proxy();
    if (!tasks) return;
    // With no takes left the window stays open and nothing is sent.
    if (tasks->m_remainderNum < 1) {
        PopTips::ShowPopTips("剩余次数为0，无法接取任务！");
        return;
    }
    // The window closes as soon as the request is sent, without waiting for the result.
    tasks->SendToDoTask(id);
    Close();
}

void GangTaskMediator::Close() {
    if (!view()) return;
    // Emptied before hiding, so a repeated Close returns at once and the next values received open
    // the screen anew instead of drawing on a hidden one.
    view_.Reset();
    UIManager::HideUI(GangTaskView::kAssetName, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(GangTaskView::kAssetName));
}

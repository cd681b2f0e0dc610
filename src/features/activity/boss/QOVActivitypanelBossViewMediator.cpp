/*
 * Runs the lords tab: it opens the panel, asks the model for lord data and draws one page of lords
 * at a time. OnCreate requests data and opens or re-parents the panel; OnViewReady wires its
 * callbacks and tabs. Answers arrive as notifications: OnInfo refreshes the red points and calls
 * setPage, which filters the model's list into page_ before DrawCells fills the cells from it.
 * curPage is shared by requests, polling and drawing. Callbacks are handed self_, through which
 * they can tell that the mediator is gone.
 */
#include "features/activity/boss/QOVActivitypanelBossViewMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/activity/WorldBossPo.h"
#include "features/activity/boss/QOVActivityPanelBossView.h"
#include "features/activity/boss/QOVActivitypanelBossItem.h"
#include "features/activity/boss/QOVActivitypanelBossPop.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace {

using Note = NotificationConstant;

constexpr const char* kTabAtlas = "SpriteSheet/activity";
// Walks to a monster of a scene and attacks it on arrival.
constexpr int kBossViewFindMonster = 2;

}  // namespace

// self_ is a shared slot holding the raw this pointer; callbacks keep weak copies of it instead of
// a bare pointer that could dangle.
QOVActivitypanelBossViewMediator::QOVActivitypanelBossViewMediator()
    : TableMediator(NAME), self_(std::make_shared<QOVActivitypanelBossViewMediator*>(this)) {
    proxy();
    UIViewLoader::RegisterView<QOVActivityPanelBossView>(QOVActivityPanelBossView::kAssetName,
                                                         {QOVActivityPanelBossView::kAssetName});
    UIViewLoader::RegisterView<QOVActivitypanelBossPop>(QOVActivitypanelBossPop::kAssetName,
                                                        {QOVActivitypanelBossPop::kAssetName});
}

// Empties the slot as well, so a callback that holds a locked copy at this moment reads null and
// not a dead mediator.
QOVActivitypanelBossViewMediator::~QOVActivitypanelBossViewMediator() { *self_ = nullptr; }

host::InterestTable<QOVActivitypanelBossViewMediator> QOVActivitypanelBossViewMediator::Interests() {
    using M = QOVActivitypanelBossViewMediator;
    return {
        {Note::UI_QOVACTIVITY_BOSS_PANEL_CREATE, &M::OnCreate},
        {Note::UI_QOVACTIVITY_BOSS_INFO, &M::OnInfo},
        {Note::UI_QOVACTIVITY_BOSS_GOTOBOSS, &M::OnGoToBoss},
        {Note::UI_QOVACTIVITY_BOSS_POP, &M::OnPop},
        {Note::UI_QOVACTIVITY_BOSS_POP_CLOSE, &M::closePopUI},
    };
}

// Looks the model up again while none is cached, so callers must handle null; once found, the
// pointer is kept.
QOVActivitypanelBossViewProxy* QOVActivitypanelBossViewMediator::proxy() {
    if (!proxy_) proxy_ = QOVActivitypanelBossViewProxy::Current();
    return proxy_;
}

void QOVActivitypanelBossViewMediator::OnCreate(const host::Notification& n) {
    QOVActivitypanelBossViewProxy* model = proxy();
    if (!model) return;
    if (curPage == NONE) curPage = FORBIDDEN;
    model->requestUpdateAliveBossHP(curPage);
    model->RequestBossData(curPage);
    model->RequestWorldBossNianOpenState();
    // The pointer form of any_cast gives null for a body of another type, which leaves the
    // container empty and the panel's parent unchanged.
    host::GameObject* const* body = std::any_cast<host::GameObject*>(&n.Body());
    host::Handle<host::GameObject> container(body ? *body : nullptr);
    if (view()) {
        if (container) view()->GetGameObject().SetParent(container.Get(), false);
        return;
    }
    OpenScreenFor<QOVActivityPanelBossView>(
        self_, QOVActivityPanelBossView::kPath, {},
        [container](QOVActivitypanelBossViewMediator& m, QOVActivityPanelBossView& panel) {
            // Two creates may both open the panel before either callback runs; the wiring is done
            // just for the first.
            if (!m.view()) m.OnViewReady(panel);
            if (container) panel.GetGameObject().SetParent(container.Get(), false);
        });
}

void QOVActivitypanelBossViewMediator::OnViewReady(QOVActivityPanelBossView& panel) {
    panel.DeclareWidgets();
    // Must be set before CheckTab at the end, which returns at once while view() is empty.
    view_ = host::Handle<QOVActivityPanelBossView>(&panel);
    std::weak_ptr<QOVActivitypanelBossViewMediator*> weak = self_;
    const auto with = [weak]() -> QOVActivitypanelBossViewMediator* {
        const auto m = weak.lock();
        return m && *m ? *m : nullptr;
    };
    panel.onUpateView = [with] {
        if (QOVActivitypanelBossViewMediator* m = with()) m->requestUpdateData();
    };
    panel.nianOpen = [with] {
        QOVActivitypanelBossViewMediator* m = with();
        return m && m->proxy() && m->proxy()->WorldBossNianOpenState;
    };
    host::Button* tabs[] = {panel.Tab1, panel.Tab2, panel.Tab3};
    for (std::int32_t type = 1; type <= 3; ++type)
        BindClick(tabs[type - 1], weak, [type](QOVActivitypanelBossViewMediator& m) { m.CheckTab(type); });
    panel.ShowNianTab();
    CheckTab(FORBIDDEN);
}

void QOVActivitypanelBossViewMediator::CheckTab(std::int32_t type) {
    QOVActivityPanelBossView* panel = view();
    QOVActivitypanelBossViewProxy* model = proxy();
    if (!panel || !model) return;
    host::Button* tabs[] = {panel->Tab1, panel->Tab2, panel->Tab3};
    for (std::int32_t tab = 1; tab <= 3; ++tab) {
        host::Button* button = tabs[tab - 1];
        auto* image = button ? button->GetGameObject().GetComponent<host::Image>() : nullptr;
        if (image)
            image->sprite = host::Sprite{.atlas = kTabAtlas,
                                         .name = tab == type ? "avtivity_item_BG_1" : "avtivity_item_BG_2"};
    }
    // The requests go out first, then setPage draws from what the model already holds; OnInfo
    // redraws when an answer comes.
    model->requestUpdateAliveBossHP(type);
    model->RequestBossData(type);
    setPage(type);
}

// page_ keeps pointers into the model's list, so it has to be rebuilt after that list changes.
// With lords of types 1, 2, 2 and 3, page 2 holds the second and third; without a model the page
// is empty.
void QOVActivitypanelBossViewMediator::setPage(std::int32_t page) {
    curPage = page;
    page_.clear();
    if (QOVActivitypanelBossViewProxy* model = proxy())
        for (const BossVo& boss : model->listVo())
            if (boss.type == page) page_.push_back(&boss);
    DrawCells();
}

void QOVActivitypanelBossViewMediator::DrawCells() {
    QOVActivityPanelBossView* panel = view();
    if (!panel || !panel->m_Dl || !proxy()) return;
    host::GameObject& content = panel->m_Dl->GetGameObject();
    // The page's lords are few: a cell per lord, kept and reused across pages.
    while (cells_.size() < page_.size()) {
        host::GameObject& row = host::GameObject::Create("Item" + std::to_string(cells_.size()), &content);
        auto& cell = row.AddComponent<QOVActivitypanelBossItem>();
        cell.Build();
        cells_.push_back(&cell);
    }
    const std::int32_t level = proxy()->RoleLevel();
    std::string shown;
    // Walks all cells, not just those the page needs: after a page of five lords, a page of two
    // fills cells 0 and 1 and hides 2 to 4. The size check comes before page_[i], which would
    // otherwise be out of range.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->GetGameObject().SetActive(i < page_.size());
        if (i >= page_.size()) continue;
        cells_[i]->setData(*page_[i], level);
        shown += (shown.empty() ? "" : ", ") + page_[i]->name + (cells_[i]->locked ? " (locked)" : "");
    }
    // The page is redrawn on every lord answer; the player sees a change only.
    const std::string line = "activity: lords page " + std::to_string(curPage) + ": " +
                             (shown.empty() ? std::string("none") : shown);
    if (line == lastLine_) return;
    lastLine_ = line;
    host::UserLines::Say(line);
}

// Sets the point of each of the three types, whichever page is shown, so a tab that is not open
// can still be marked.
void QOVActivitypanelBossViewMediator::IsShowRedPoint() {
    QOVActivityPanelBossView* panel = view();
    QOVActivitypanelBossViewProxy* model = proxy();
    if (!panel || !model) return;
    host::Image* points[] = {panel->redPoint1, panel->redPoint2, panel->redPoint3};
    for (std::int32_t type = 1; type <= 3; ++type)
        if (host::Image* point = points[type - 1])
            point->GetGameObject().SetActive(model->haveSuitableBossAlive(type));
}

void QOVActivitypanelBossViewMediator::OnInfo() {
    if (!view()) return;
    IsShowRedPoint();
    setPage(curPage);
}

// Asks only; nothing is drawn here, as the answers come back through OnInfo. The alive-HP request
// is limited to pages 1 to 3, so an unset page 0 does not send it.
void QOVActivitypanelBossViewMediator::requestUpdateData() {
    QOVActivitypanelBossViewProxy* model = proxy();
    if (!view() || !model) return;
    model->RequestBossData(curPage);
    if (curPage >= WORLD && curPage <= N) model->requestUpdateAliveBossHP(curPage);
    model->RequestWorldBossNianOpenState();
}

// The body is a WorldBossPo row id, from which scene and monster are taken. A body of another type
// and an id without a row both end in the failure tip.
void QOVActivitypanelBossViewMediator::OnGoToBoss(const host::Notification& n) {
    const std::int32_t* id = std::any_cast<std::int32_t>(&n.Body());
    const WorldBossPo* row = id ? StaticDataManager::Instance().GetStaticData<WorldBossPo>(*id) : nullptr;
    if (!row) {
        PopTips::ShowPopTips("寻路失败！");
        return;
    }
    host::UserLines::Say("activity: walking to the lord " + row->name + " (scene " +
                         std::to_string(row->scene) + ", monster " + std::to_string(row->bossID) + ")");
    SceneController::autoFindRoad(kBossViewFindMonster, row->scene, row->bossID, glm::vec3(0), 0, 0, std::any(), "",
                                  true, 0, 0);
}

void QOVActivitypanelBossViewMediator::OnPop(const host::Notification& n) {
    const std::int32_t* body = std::any_cast<std::int32_t>(&n.Body());
    if (!body) return;
    // Copied, since the callback below may run after the notification is gone.
    const std::int32_t id = *body;
    std::weak_ptr<QOVActivitypanelBossViewMediator*> self = self_;
    OpenScreenFor<QOVActivitypanelBossPop>(
        self_, QOVActivitypanelBossPop::kPath, {CanvasLayerOption::Game, false, true, false},
        [self, id](QOVActivitypanelBossViewMediator& m, QOVActivitypanelBossPop& pop) {
            if (QOVActivityPanelBossView* panel = m.view())
                pop.GetGameObject().SetParent(&panel->GetGameObject(), false);
            m.pop_ = host::Handle<QOVActivitypanelBossPop>(&pop);
            // Has to precede the two bindings below, because it declares the widgets that fill
            // closeBtn and closeBtnLong. Without a model the level counts as 0.
            pop.initPopUI(id, m.proxy() ? m.proxy()->RoleLevel() : 0);
            BindClick(pop.closeBtn, self, &QOVActivitypanelBossViewMediator::closePopUI);
            BindClick(pop.closeBtnLong, self, &QOVActivitypanelBossViewMediator::closePopUI);
        });
}

void QOVActivitypanelBossViewMediator::closePopUI() {
    // The close buttons and the close notification all land here, so a call with no pop-up open
    // must do nothing.
    if (!pop_) return;
    pop_ = nullptr;
    UIManager::HideUI(QOVActivitypanelBossPop::kAssetName, true, true);
}

/*
 * Runs the island entrance from the notification that opens it to the practice trip or quest it
 * leads to. OnOpen asks for the screen, Shown binds it, and InitList copies the chamber rows into
 * records and picks one to start with. Taps on the list come back through SelectRecord, which
 * redraws the detail and the marks. The records are shared with the list, so a changed mark needs
 * a refresh to show. OnClickGo works from the record chosen last and asks the proxies again, so
 * the button's label doesn't decide what happens.
 */
#include "features/companions/island/entrance/TovanDaoEntranceMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/entrance/TovanDaoItemElement.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskInterfaces.h"
#include "features/skills/SkillProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/sound/SoundUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

}  // namespace

TovanDaoEntranceMediator::TovanDaoEntranceMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanDaoEntranceMediator*>(this)) {
    // The proxies are looked up once and kept; with no current facade they stay null, which is why
    // later uses test them first.
    if (host::Facade* facade = host::Facade::Current()) {
        skills = facade->RetrieveProxy<SkillProxy>();
        role = facade->RetrieveProxy<RoleInfoProxy>();
        chambers = facade->RetrieveProxy<TovanDaoProxy>();
        tasks = facade->RetrieveProxy<NewTaskProxy>();
    }
    UIViewLoader::RegisterView<TovanDaoEntrancePanel>(TovanDaoEntrancePanel::kAssetName,
                                                      {TovanDaoEntrancePanel::kAssetName});
    // The panel gives its list this type by name; the registration ties the name to the component
    // that is added to each cell object.
    host::Template::RegisterComponent(
        TovanDaoItemElement::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TovanDaoItemElement>(); });
}

// Callbacks reach this object through self_, so one that still gets hold of the shared pointer
// after destruction finds null inside it.
TovanDaoEntranceMediator::~TovanDaoEntranceMediator() { *self_ = nullptr; }

host::InterestTable<TovanDaoEntranceMediator> TovanDaoEntranceMediator::Interests() {
    using M = TovanDaoEntranceMediator;
    return {
        {N::OPEN_TOVANDAOENTRANCE_PANEL, &M::OnOpen},
        {N::CLOSE_TOVANDAOENTRANCE_PANEL, &M::OnClosePanel},
    };
}

void TovanDaoEntranceMediator::OnOpen(const std::int32_t& enterType) {
    // Any number other than Select's opens as Go, so 7 behaves like 0.
    const TovanDaoEnterType type = enterType == static_cast<std::int32_t>(TovanDaoEnterType::Select)
                                       ? TovanDaoEnterType::Select
                                       : TovanDaoEnterType::Go;
    // The type is captured by value because enterType is a reference that may be gone when the
    // panel is shown.
    OpenScreenFor<TovanDaoEntrancePanel>(
        self_, TovanDaoEntrancePanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [type](TovanDaoEntranceMediator& m, TovanDaoEntrancePanel& panel) { m.Shown(panel, type); });
}

void TovanDaoEntranceMediator::OnClosePanel() {
    if (view()) Close();
}

void TovanDaoEntranceMediator::Shown(TovanDaoEntrancePanel& panel, TovanDaoEnterType type) {
    // Compared before view_ is overwritten: the same panel shown again keeps its callbacks, while
    // a new one, or one shown after Close cleared view_, gets them bound.
    const bool bound = view_.Get() == &panel;
    view_ = &panel;
    // Must come before the binding below, which uses the list and buttons that this call finds or
    // makes.
    panel.BindParts();
    if (!bound) {
        std::weak_ptr<TovanDaoEntranceMediator*> self = self_;
        panel.m_DL->InitRendererList(
            [self](DynamicInfinityItem* cell) {
                const auto alive = self.lock();
                if (!alive || !*alive || !cell) return;
                (*alive)->SelectRecord(cell->DataIf<TovanDaoEnterData>());
            },
            nullptr);
        BindClick(panel.m_BtnClose, self, &TovanDaoEntranceMediator::Close);
        BindClick(panel.m_BtnGo, self, &TovanDaoEntranceMediator::OnClickGo);
    }
    SendNotification(N::OPEN_NAVIGATION, std::string(TovanDaoEntrancePanel::kAssetName));
    InitList(type);
    SoundUtil::playUISound("click", 1);
}

void TovanDaoEntranceMediator::InitList(TovanDaoEnterType type) {
    TovanDaoEntrancePanel* panel = view();
    if (!panel) return;
    panel->m_EnterType = type;
    // Read before anything is selected, since the detail and the lock message both depend on the
    // school. Without the role proxy it is 0, for which ClanEntry finds no entry.
    clan = role ? role->roleBaseInfo().clan : 0;
    // Each opening makes new records. The old one in current stays alive through its shared
    // pointer, so it can't equal a new one and UpdateDetail doesn't skip the first fill.
    records_.clear();
    for (const KnightIslandPo& row : StaticDataManager::Instance().GetStaticData<KnightIslandPo>()) {
        auto record = std::make_shared<TovanDaoEnterData>();
        record->PO = row;
        records_.push_back(std::move(record));
    }
    panel->m_DL->SetDataProvider(MakeListRecords(records_));
    const std::int32_t challenge = chambers ? chambers->GetCanLuckID() : 0;
    std::shared_ptr<TovanDaoEnterData> first;
    // Below 1 there is no chamber to challenge and the first row is chosen without scrolling. With
    // 3, the record of id 3 is chosen and scrolled to; if no record has the id, nothing is
    // selected.
    if (challenge < 1) {
        if (!records_.empty()) first = records_.front();
    } else {
        for (const auto& record : records_)
            if (record->PO && record->PO->id == challenge) first = record;
        if (first) panel->m_DL->LocateRenderItemAtTarget(ListRecord(first), kLocateSeconds);
    }
    if (first) SelectRecord(first);
    host::UserLines::Say("companions: the island entrance lists " + std::to_string(records_.size()) +
                         " chambers, unlocked to " + std::to_string(chambers ? chambers->GetUnLockID() : 0) +
                         ", challenge " + std::to_string(challenge));
}

void TovanDaoEntranceMediator::SelectRecord(const std::shared_ptr<TovanDaoEnterData>& record) {
    TovanDaoEntrancePanel* panel = view();
    if (!panel || !record) return;
    UpdateDetail(record);
    // Records are compared by pointer, not by chamber id. The refresh has to follow the loop, or
    // the cells would keep showing the old marks.
    for (const auto& other : records_) other->select = other == record;
    panel->m_DL->RefreshDataProvider();
}

void TovanDaoEntranceMediator::UpdateDetail(const std::shared_ptr<TovanDaoEnterData>& record) {
    TovanDaoEntrancePanel* panel = view();
    // Another tap on the chamber already shown stops here, before its detail is filled in again.
    if (!panel || !record->PO || record == current) return;
    current = record;
    const KnightIslandPo& row = *record->PO;
    panel->Detail().Fill(row, clan);
    const bool go = panel->m_EnterType == TovanDaoEnterType::Go;
    const std::int32_t unlocked = chambers ? chambers->GetUnLockID() : 0;
    std::string action;
    // With chambers unlocked to 4 and 5 open to challenge, chamber 3 gets the practise button, 5
    // the challenge button and 6 only the lock message.
    if (row.id <= unlocked) {
        action = go ? "前往修炼" : "选择石室";
        SetShown(panel->m_BtnGo, true);
        panel->m_BtnGoText->text = action;
        SetShown(panel->m_LockMsg, false);
        // The panel's Update reads this flag; the red point belongs to practising, so Select mode
        // and locked chambers turn it off.
        panel->bl_ShowRedState = go;
    } else {
        SetShown(panel->m_BtnGo, false);
        SetShown(panel->m_LockMsg, true);
        // The lock message is set for every chamber past the unlocked ones; the challenge case
        // below then swaps it for the button.
        panel->m_LockMsg->text = LockMessage(row, clan);
        if (chambers && row.id == chambers->GetCanLuckID()) {
            action = "挑战石室弟子";
            SetShown(panel->m_BtnGo, true);
            panel->m_BtnGoText->text = action;
            SetShown(panel->m_LockMsg, false);
        }
        panel->bl_ShowRedState = false;
    }
    host::UserLines::Say("companions: chamber " + std::to_string(row.id) + " " + row.name + ": " +
                         (action.empty() ? panel->m_LockMsg->text : action));
}

std::string TovanDaoEntranceMediator::LockMessage(const KnightIslandPo& row, std::int32_t clan) {
    std::string quest;
    if (const std::optional<std::int32_t> task = TovanDaoChamberDetail::UnlockTaskId(row, clan)) {
        const std::string id = std::to_string(*task);
        for (const NewTaskPo& po : StaticDataManager::Instance().GetStaticData<NewTaskPo>()) {
            // The name shown is that of the quest whose activeTasks holds the unlocking quest's
            // id, not of the unlocking quest itself. The whole text must match, and the first
            // match in table order wins; with none, the brackets stay empty.
            if (po.activeTasks != id) continue;
            quest = po.name;
            break;
        }
    }
    return "完成主线任务【" + quest + "】";
}

void TovanDaoEntranceMediator::OnClickGo() {
    TovanDaoEntrancePanel* panel = view();
    if (!panel || !current || !current->PO) return;
    const KnightIslandPo& row = *current->PO;
    const std::int32_t unlocked = chambers ? chambers->GetUnLockID() : 0;
    if (row.id <= unlocked) {
        // Choosing a chamber for the island map has no screen to go on to yet.
        if (panel->m_EnterType != TovanDaoEnterType::Go) return;
        const std::optional<ScenePo>& scene = SceneController::curScenePo;
        // An unknown current scene is treated like the chamber scene: the player gets the tip and
        // goes nowhere.
        if (!scene || scene->id == kChamberScene) {
            PopTips::ShowPopTips("你已身处石室");
            return;
        }
        if (QOVActivityProxy* activity = QOVActivityProxy::Current())
            activity->GotoActivity(TovanDaoPracticeProxy::kPracticeActivity);
        // Left for the practice screen to pick up. Unlike the challenge, this path doesn't call
        // Close itself.
        TovanDaoEntrancePanel::SelectRoomID = row.id;
        host::UserLines::Say("companions: off to practise in chamber " + std::to_string(row.id));
        return;
    }
    // A locked chamber that isn't the open challenge falls through, and the tap does nothing.
    if (chambers && row.id == chambers->GetCanLuckID()) Challenge(row);
}

void TovanDaoEntranceMediator::Challenge(const KnightIslandPo& row) {
    const std::optional<std::int32_t> taskId = TovanDaoChamberDetail::UnlockTaskId(row, clan);
    IQuestTask* task = taskId && tasks ? tasks->GetITriggerTask(*taskId) : nullptr;
    const NewTaskPo* po = task ? task->GetNewTaskPo() : nullptr;
    // Only a main-line quest with the challenge condition may be started from here. Otherwise the
    // id is logged, the task's own if one was found, else the table's or 0, and the panel stays
    // open.
    if (!task || task->GetTaskType() != kMainLine || !po || po->taskCondition != kChallengeCondition) {
        host::Log::Error("检查任务" + std::to_string(task ? task->GetID() : taskId.value_or(0)));
        return;
    }
    host::UserLines::Say("companions: the challenge of chamber " + std::to_string(row.id) + " starts quest " +
                         std::to_string(task->GetID()));
    KitLite::StartTriggerTaskItemImpl(*task);
    Close();
}

void TovanDaoEntranceMediator::Close() {
    TovanDaoEntrancePanel* panel = view();
    if (!panel) return;
    SendNotification(N::CLOSE_NAVIGATION, std::string(TovanDaoEntrancePanel::kAssetName));
    // Cleared before the panel is destroyed, so a second close arriving meanwhile finds no view
    // and returns.
    view_ = nullptr;
    panel->DestoryUI();
}

/*
 * Runs one submission at a time: a task row comes in by notification, is kept in m_NewTaskPo, and
 * fills the window's one cell, title and toggle. The cell's button and the countdown both end in
 * OnSelectItemHandler, which moves the task on and then closes the window; the close button goes
 * to ClosePanel alone. The bag stack is looked up afresh by the task's para1 wherever it is
 * needed. ClosePanel empties the panel handle, and the other steps test that handle before they
 * touch a widget, so late callbacks and a countdown still waiting end quietly.
 */
#include "features/quests/windows/SubmitItemMediator.h"

#include <memory>
#include <optional>
#include <string>

#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/windows/QuestWindowSeams.h"
#include "features/quests/windows/SubmitItem.h"
#include "features/quests/windows/SubmitItemPanel.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// Callbacks find the mediator through this lookup instead of capturing this, so one that fires
// while no mediator is registered does nothing.
SubmitItemMediator* Live() { return host::Registered<SubmitItemMediator>(); }

// The stack comes back by value, so callers work on their own ItemVO; an empty optional means the
// bag holds none.
std::optional<ItemVO> BagStack(std::int32_t itemId) {
    const auto& find = QuestWindowSeams::Instance().parcelItem;
    return find(itemId);
}

// An item without a table row counts as quality 0, which is below kPurpleQuality.
std::int32_t QualityOf(const ItemVO& item) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item.itemId);
    return row ? row->quality : 0;
}

}  // namespace

// Without a current facade both proxies stay null, which is why each use of m_NewTaskProxy tests
// it first.
SubmitItemMediator::SubmitItemMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        m_NewTaskProxy = facade->RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
        m_ItemProxy = facade->RetrieveProxy("ItemProxy");
    }
    UIViewLoader::RegisterView<SubmitItemPanel>(SubmitItemPanel::kAssetName, {SubmitItemPanel::kAssetName});
    // SubmitItemPanel::BindParts names its cell component by this same kType, so the registration
    // has to come before the first panel builds its list.
    host::Template::RegisterComponent(SubmitItem::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<SubmitItem>();
    });
}

host::InterestTable<SubmitItemMediator> SubmitItemMediator::Interests() {
    return {{N::OPEN_SUBMITITEMPANEL, &SubmitItemMediator::OnOpen}};
}

std::string SubmitItemMediator::CountdownLine(int seconds) {
    // The seconds replace {0}: for 10 the line starts with "10秒后自动提交", and the colour tag of the
    // format stays as it is.
    return TextFormat::FormatPositional(kCountdownFormat, {std::to_string(seconds)});
}

void SubmitItemMediator::OnOpen(const NewTaskPo& task) {
    // The task is captured by value, so the callback does not depend on the caller's reference
    // still being valid when the view is ready. The panel handle is set first, because AddEvent
    // and SetInfo reach the view through Panel().
    OpenScreenFor<SubmitItemPanel>(
        &Live, SubmitItemPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
        [task](SubmitItemMediator& self, SubmitItemPanel& view) {
            self.panel = &view;
            view.BindParts();
            host::UserLines::Say(std::string("submit: ") + SubmitItemPanel::kUIPath + " opens for task " +
                                 std::to_string(task.id));
            // The toggle's handler must be bound before SetInfo sets the toggle.
            self.AddEvent();
            self.SetInfo(task);
        });
}

void SubmitItemMediator::AddEvent() {
    SubmitItemPanel* view = Panel();
    if (!view) return;
    view->m_DList->InitRendererList(
        [](DynamicInfinityItem* item) {
            // The cell passed in is not used to choose anything; the task handed in is the one
            // kept in m_NewTaskPo.
            if (SubmitItemMediator* self = Live()) self->OnSelectItemHandler(item);
        },
        nullptr);
    view->m_Toggle->onValueChanged.AddListener([](bool on) {
        if (SubmitItemMediator* self = Live()) self->OnToggle(on);
    });
    PointerClickListener::Get(view->m_BtnClose->GetGameObject()).onClick = [](host::GameObject*) {
        if (SubmitItemMediator* self = Live()) self->ClosePanel();
    };
}

// The row is stored before the view is tested, since the countdown, the hand-in and ClosePanel all
// read m_NewTaskPo later.
void SubmitItemMediator::SetInfo(const NewTaskPo& newTask) {
    m_NewTaskPo = newTask;
    SubmitItemPanel* view = Panel();
    if (!view) return;
    if (const std::optional<ItemVO> item = BagStack(newTask.para1)) {
        auto records = std::make_shared<ListRecords>();
        // The list gets a single record holding its own copy of the stack.
        records->emplace_back(std::make_shared<ItemVO>(*item));
        view->m_DList->SetDataProvider(records);
        const NewMonsterPo* npc = NewTaskProxy::GetNpcDataByNpcID(newTask.endNpcId);
        // A missing NPC only costs the title its name: {0} becomes empty and the window still
        // opens.
        if (!npc)
            host::Log::Warning("SubmitItemMediator: task " + std::to_string(newTask.id) + " names end NPC " +
                               std::to_string(newTask.endNpcId) + ", which the monster table lacks");
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
        // The "*1" is fixed text, whatever the size of the stack. The name and count are wrapped
        // together in the quality colour before they fill {1}.
        const std::string gift =
            ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, &*item) + "*1", QualityOf(*item));
        view->m_TxtTitle->text = TextFormat::FormatPositional(kTitleFormat, {npc ? npc->name : "", gift});
        host::UserLines::Say("submit: " + view->m_TxtTitle->text);
    } else {
        host::UserLines::Say("submit: item " + std::to_string(newTask.para1) + " is not in the bag");
    }
    // Without the task proxy the toggle counts as off.
    const bool autoOn = m_NewTaskProxy && m_NewTaskProxy->GetSubmitAutoState();
    // Setting the toggle on leads through OnToggle into the countdown, so this comes last, after
    // the task and the cell are in place. If the item is not in the bag, that countdown ends at
    // its first test.
    if ((view = Panel())) view->m_Toggle->SetIsOn(autoOn);
}

// Runs for the player's press and also for the value SetInfo restores, in which case the state
// just read is stored again.
void SubmitItemMediator::OnToggle(bool on) {
    SubmitItemPanel* view = Panel();
    if (!view) return;
    if (m_NewTaskProxy) m_NewTaskProxy->SetSubmitAutoState(on);
    host::UserLines::Say(std::string("submit: automatic hand-in ") + (on ? "on" : "off"));
    if (on) {
        // A countdown already running would hand in a second time.
        if (m_Cor) view->StopCoroutine(m_Cor);
        m_Cor = view->StartCoroutine(_DelaySubmitHandler());
        return;
    }
    // With no countdown ever started there is nothing to stop and the line keeps its text.
    // Otherwise it goes back to the full ten seconds, as the next countdown starts from the top.
    if (!m_Cor) return;
    view->StopCoroutine(m_Cor);
    view->m_TxtTitleAuto->text = CountdownLine(kCountdownSeconds);
}

// Item and quality are tested once, before the first second; after that only the panel is watched.
host::Task SubmitItemMediator::_DelaySubmitHandler() {
    const std::optional<ItemVO> item = BagStack(m_NewTaskPo.para1);
    if (!item) co_return;
    // The line promises only items below purple: better ones wait for the player's own press.
    if (QualityOf(*item) >= kPurpleQuality) {
        host::UserLines::Say("submit: item " + std::to_string(item->itemId) +
                             " is of purple quality or better; it waits for the submit button");
        co_return;
    }
    int left = kCountdownSeconds;
    while (true) {
        // The view is fetched again on each round because the window can close during the wait.
        SubmitItemPanel* view = Panel();
        if (!view) co_return;
        view->m_TxtTitleAuto->text = CountdownLine(left);
        host::UserLines::Say("submit: " + view->m_TxtTitleAuto->text);
        co_await host::WaitForSeconds{1.0};
        // The line shows 10, 9 and so on down to 1, each for one second. After the tenth wait left
        // drops to 0, the loop ends and the hand-in follows, so "0" is never shown.
        if (--left < 1) break;
    }
    OnSelectItemHandler(nullptr);
}

void SubmitItemMediator::OnSelectItemHandler(DynamicInfinityItem*) {
    // An emptied handle means the window was already closed, so a press or countdown arriving
    // afterwards does not hand in again.
    if (!Panel()) return;
    host::UserLines::Say("submit: task " + std::to_string(m_NewTaskPo.id) + " hands its item in");
    // The task moves on before ClosePanel, which removes the task's finish condition and empties
    // the handle.
    if (m_NewTaskProxy) m_NewTaskProxy->Move2NextTriggerAndExecute(m_NewTaskPo.id);
    ClosePanel();
}

void SubmitItemMediator::ClosePanel() {
    // This runs on both ways out, after a hand-in and on the close button, and does not depend on
    // the panel still being there.
    if (m_NewTaskProxy) m_NewTaskProxy->RemoveTaskFinishCondiByTaskID(m_NewTaskPo.id);
    if (SubmitItemPanel* view = Panel()) {
        UIManager::HideUI(view->uiAssetName(), true, true);
        host::UserLines::Say(std::string("submit: ") + SubmitItemPanel::kUIPath + " closes");
    }
    panel = {};
}

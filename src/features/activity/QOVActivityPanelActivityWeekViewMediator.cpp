/*
 * Runs the week popup from opening to closing. A notification leads to ShowView, which asks for
 * the screen; OnLoaded then keeps the panel, binds the close button, marks today's column and
 * fills the days with cells from the activity model. Clicks are sent on as notifications rather
 * than handled directly, and the close notification comes back through Interests to HideView. The
 * methods that touch the panel return early while none is held.
 */
#include "features/activity/QOVActivityPanelActivityWeekViewMediator.h"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/QOVActivityPanelWeekItemView.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivityUIPanelActivityWeekView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using WeekMediator = QOVActivityPanelActivityWeekViewMediator;

}  // namespace

// Both registrations come before any load: the view is tied to its asset name, and the component
// name lets a template build its week cells.
WeekMediator::QOVActivityPanelActivityWeekViewMediator() : QOVActivityBaseMediator(NAME) {
    UIViewLoader::RegisterView<QOVActivityUIPanelActivityWeekView>(
        QOVActivityUIPanelActivityWeekView::kAssetName, {QOVActivityUIPanelActivityWeekView::kAssetName});
    host::Template::RegisterComponent("QOVActivityPanelWeekItemView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<QOVActivityPanelWeekItemView>();
                                      });
}

host::InterestTable<WeekMediator> WeekMediator::Interests() {
    return {
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_OPEN_NEW, &WeekMediator::ShowView},
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_CLOSE_VIEW, &WeekMediator::HideView},
    };
}

void WeekMediator::ShowView() {
    OpenScreenFor<QOVActivityUIPanelActivityWeekView>(Weak(), QOVActivityUIPanelActivityWeekView::kPath,
                                                      {CanvasLayerOption::Game, true, true, false},
                                                      &WeekMediator::OnLoaded);
}

void WeekMediator::OnLoaded(QOVActivityUIPanelActivityWeekView& loaded) {
    // The handle is set first because ShowWeekItemBG and CreateWeekItem reach the panel through
    // view() and would do nothing without it.
    myPanel = &loaded;
    loaded.Prepare();
    const auto self = Weak();
    BindClick(loaded.Btn_Close, self, &WeekMediator::BtnCloseWeekOnClick);
    const std::int32_t today = GameApp::getWeekDay();
    ShowWeekItemBG(today);
    // The colour channels run from 0 to 1, hence the division: 20 becomes about 0.08. A day
    // without a header text is skipped.
    if (host::Text* header = loaded.dict_Week_Text[today])
        header->color = glm::vec4(20 / 255.0f, 133 / 255.0f, 230 / 255.0f, 1);
    CreateWeekItem();
}

void WeekMediator::HideView() {
    QOVActivityUIPanelActivityWeekView* week = view();
    if (!week) return;
    // The name is copied while the panel is still held. Clearing the handle before the hide makes
    // a second close notification a no-op.
    const std::string name = week->uiAssetName();
    myPanel = nullptr;
    UIManager::HideUI(name, true, true);
}

void WeekMediator::ShowWeekItemBG(std::int32_t toDay) {
    QOVActivityUIPanelActivityWeekView* week = view();
    if (!week) return;
    // Sets every column both ways, so marking a new day also unmarks the previous one.
    for (const auto& [day, bg] : week->dict_Week_Bg)
        if (bg) bg->GetGameObject().SetActive(day == toDay);
}

// Fills each day's column in the order of the model's list. Nothing here removes earlier cells, so
// it is meant to run once per loaded panel.
void WeekMediator::CreateWeekItem() {
    QOVActivityUIPanelActivityWeekView* week = view();
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!week || !activities) return;
    // Asked once for the whole fill, so all guild rows are judged by the same answer.
    const bool guild = QOVActivityProxy::HaveGuild();
    std::string shown;
    for (auto& [day, list] : activities->GetActivityWeekItemDataExceptOnlyOpenTime()) {
        host::Image* column = week->dict_Week_Container[day];
        if (!column) continue;
        std::size_t made = 0;
        std::string names;
        for (ActivityVO* vo : list) {
            // Counts cells made, not entries seen, so skipped activities use no place: six entries
            // of which two are skipped still give four cells.
            if (made == kCellsADay) break;
            const GameSystemPo* row = vo->gameSystemPo;
            // Left out are entries without a system row, rows at position 0, guild activities for
            // a player without a guild, and the guild quiz.
            if (!row || row->position == 0 || (row->isGuild == 1 && !guild) || vo->id == kGuildQuiz) continue;
            QOVActivityPanelWeekItemView& cell =
                QOVActivityPanelWeekItemView::Create(column->GetGameObject());
            const auto self = Weak();
            cell.itemOnClick = [self](std::int32_t id) {
                // A cell may outlast the mediator. The lock fails once the shared pointer is gone,
                // and the inner check covers the case where it is still held elsewhere but the
                // destructor has set it to null.
                if (const auto alive = self.lock(); alive && *alive) (*alive)->BtnItemOnClick(id);
            };
            cell.id = vo->id;
            cell.text_Name->text = row->name;
            cell.setTimeData(*vo);
            // The click is bound to a handle on the cell, and the id is read from the cell when it
            // is clicked.
            host::Handle<QOVActivityPanelWeekItemView> clicked(&cell);
            BindClick(cell.button, clicked, [](QOVActivityPanelWeekItemView& item) {
                if (item.itemOnClick) item.itemOnClick(item.id);
            });
            names += (names.empty() ? "" : ", ") + row->name;
            ++made;
        }
        shown += " | " + std::to_string(day) + ": " + (names.empty() ? "-" : names);
    }
    host::UserLines::Say("on screen: the week's activities" + shown);
}

// Goes through the notification so that the button and any other sender close the popup by the
// same path.
void WeekMediator::BtnCloseWeekOnClick() {
    SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_CLOSE_VIEW);
}

void WeekMediator::BtnItemOnClick(std::int32_t id) {
    SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, id);
}

/*
 * Opens the seven-days ranking, asks the guild model for a day's data and draws it once the model
 * announces an update. Opening and switching a tab just send a request; drawing happens in
 * OnUpdateData, which reads the rank, time and rows from the model's shared fields. Callbacks
 * reach the mediator through the slot self_, and view_ is set while the window is open. An update
 * that arrives with no window open is ignored.
 */
#include "features/guild/sevendays/GangSevenDaysViewMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/sevendays/GangSevenDaysInfo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {
using N = NotificationConstant;

}  // namespace

GangSevenDaysViewMediator::GangSevenDaysViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangSevenDaysViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) mProxy = facade->RetrieveProxy<GangProxy>();
    UIViewLoader::RegisterView<GangSevenDaysView>(GangSevenDaysView::kAssetName,
                                                  {GangSevenDaysView::kAssetName});
}

// Nulls the slot so that a callback running later finds no mediator to call.
GangSevenDaysViewMediator::~GangSevenDaysViewMediator() { *self_ = nullptr; }

host::InterestTable<GangSevenDaysViewMediator> GangSevenDaysViewMediator::Interests() {
    using M = GangSevenDaysViewMediator;
    return {
        {N::GANG_SEVEN_DAYS_OPEN_UI, &M::OnOpen},
        {N::GANG_SEVEN_DAYS_UPDATE_DATA, &M::OnUpdateData},
    };
}

GangProxy* GangSevenDaysViewMediator::Gang() {
    // The model may not have been available at construction, so the lookup is repeated until it
    // succeeds and then kept.
    if (!mProxy) mProxy = GangProxy::Current();
    return mProxy;
}

void GangSevenDaysViewMediator::OnOpen() {
    OpenScreenFor<GangSevenDaysView>(self_, GangSevenDaysView::kPath,
                                     {CanvasLayerOption::Game, false, true, false},
                                     &GangSevenDaysViewMediator::OnViewLoaded);
}

void GangSevenDaysViewMediator::OnViewLoaded(GangSevenDaysView& view) {
    // The steps below depend on this order: viewUI() needs view_, and PrepareView, BindControls
    // and SetLabels need the widgets and cells that BindParts collects.
    view_ = &view;
    view.BindParts();
    PrepareView();
    BindControls();
    SetLabels();
    host::UserLines::Say("on screen: the seven-days ranking");
}

void GangSevenDaysViewMediator::PrepareView() {
    GangSevenDaysView* view = viewUI();
    if (!view) return;
    // Set without notifying, so that no tab listener sends a request of its own beside the one at
    // the end of this method.
    if (view->tog_today) view->tog_today->SetIsOnWithoutNotify(true);
    if (view->tog_yesterday) view->tog_yesterday->SetIsOnWithoutNotify(false);
    // The cells show their empty half until the answer arrives, rather than names left from an
    // earlier opening.
    for (const host::Handle<GangSevenDaysInfo>& cell : view->infoList)
        if (GangSevenDaysInfo* info = cell.Get()) info->ShowHave(false);
    if (GangProxy* gang = Gang()) gang->GuildSevenHeavenViewRank(kToday);
}

void GangSevenDaysViewMediator::BindControls() {
    GangSevenDaysView* view = viewUI();
    if (!view) return;
    std::weak_ptr<GangSevenDaysViewMediator*> self = self_;
    if (view->btn_close) BindClick(view->btn_close, self, &GangSevenDaysViewMediator::Close);
    // The two tabs: switching one on asks for its day and switches the other off; switching off
    // asks nothing.
    const auto tab = [self](host::Toggle* toggle, host::Toggle* other, std::int32_t type) {
        if (!toggle) return;
        // Drops earlier listeners, so binding the same window again does not send a request twice
        // per switch.
        toggle->onValueChanged.RemoveAllListeners();
        // Held as a handle because the listener may run later, when the other tab may be gone.
        host::Handle<host::Toggle> otherTab(other);
        toggle->onValueChanged.AddListener([self, otherTab, type](bool on) {
            const auto m = self.lock();
            // The tab being switched off also raises this event and must not ask for its day.
            if (!on || !m || !*m) return;
            // Done without notifying, so the other tab's listener does not run in turn.
            if (host::Toggle* off = otherTab.Get()) off->SetIsOnWithoutNotify(false);
            if (GangProxy* gang = (*m)->Gang()) gang->GuildSevenHeavenViewRank(type);
        });
    };
    // Each tab is bound with the other as its counterpart, so switching either one on turns the
    // other off.
    tab(view->tog_today, view->tog_yesterday, kToday);
    tab(view->tog_yesterday, view->tog_today, kYesterday);
}

void GangSevenDaysViewMediator::SetLabels() {
    GangSevenDaysView* view = viewUI();
    if (!view) return;
    SetTextOf(view->txt_title, LocalizationText::GetText("GangSevenDays_qct"));
    SetTextOf(view->txt_prompt, LocalizationText::GetText("GangSevenDays_mr24djs"));
    SetTextOf(view->txt_wdpm, LocalizationText::GetText("GangSevenDays_mdpm"));
    SetTextOf(view->txt_tgsj, LocalizationText::GetText("GangSevenDays_tgsj"));
    SetTextOf(view->txt_today, LocalizationText::GetText("GangSevenDays_jt"));
    SetTextOf(view->txt_yesterday, LocalizationText::GetText("GangSevenDays_zt"));
}

// Draws what the model holds at this moment. It does not compare the day of the data with the
// selected tab; the day appears in the log line alone.
void GangSevenDaysViewMediator::OnUpdateData() {
    GangSevenDaysView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang) return;
    SetTextOf(view->txt_wdpm_value, std::to_string(gang->gangSevenDaysRank));
    SetTextOf(view->txt_tgsj_value, KitLite::GetTimeFormatFS(gang->gangSevenDaysTime, true));
    // Rank and time are already drawn by now; without a list the rows stay as they were.
    if (!gang->gangSevenDaysList) return;
    const std::vector<GangSevenDaysVO>& rows = *gang->gangSevenDaysList;
    std::string seen = "guild: seven-days ranking " +
                       std::string(gang->gangSevenDaysType == kYesterday ? "yesterday" : "today") +
                       ", rank " + view->txt_wdpm_value->text + ", time " + view->txt_tgsj_value->text;
    // Cell i shows row i. With five cells, three rows leave the last two cells empty, and of seven
    // rows the last two are not shown.
    for (std::size_t i = 0; i < view->infoList.size(); ++i) {
        GangSevenDaysInfo* cell = view->infoList[i].Get();
        // The handle is empty if the cell has been destroyed since BindParts.
        if (!cell) continue;
        if (i >= rows.size()) {
            cell->ShowHave(false);
            continue;
        }
        const GangSevenDaysVO& row = rows[i];
        cell->ShowHave(true);
        if (host::Text* time = cell->txt_time.Get()) time->text = KitLite::GetTimeFormatFS(row.time, true);
        for (std::size_t j = 0; j < cell->nameList.size(); ++j) {
            host::Text* label = cell->nameList[j].Get();
            if (!label) continue;
            // A row with fewer names than the cell has labels clears the rest, so names from the
            // previously shown day do not remain there.
            if (j >= row.nameArr.size())
                label->text.clear();
            else if (!row.nameArr[j].empty())
                label->text = row.nameArr[j];
        }
        // Collected from the labels, not from the row, so the log line tells what is on screen.
        // Empty labels are left out: "A", "" and "C" give "A C".
        std::string names;
        for (const host::Handle<host::Text>& label : cell->nameList)
            if (label && !label->text.empty()) names += (names.empty() ? "" : " ") + label->text;
        // Places are counted from 1, so cell 0 is logged as "1.".
        seen +=
            "; " + std::to_string(i + 1) + ". " + (cell->txt_time ? cell->txt_time->text : "") + " " + names;
    }
    host::UserLines::Say(seen);
}

void GangSevenDaysViewMediator::Close() {
    // With no window open there is nothing to hide, and no closing line is logged.
    if (!viewUI()) return;
    // Emptied before hiding, so an update arriving from then on finds no window and draws nothing.
    view_.Reset();
    UIManager::HideUI(GangSevenDaysView::kAssetName, true, true);
    host::UserLines::Say("on screen: the seven-days ranking closes");
}

/*
 * Shows the dealt entries of the loot auction as a list, or an empty text when there are none. An
 * open notification loads the screen, and Init then binds it, asks the proxy for the auction and
 * draws what the proxy holds already; UPDATE_PM_MSGS draws it again. EnterMode is kept from the
 * opening so that such a refill uses the same selection. The view handle doubles as the open flag:
 * OnClose clears it, and later refills do nothing.
 */
#include "features/dungeons/bosschallenge/GuildPmRecordMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPmRecordItem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}  // namespace

GuildPmRecordMediator::GuildPmRecordMediator()
    : TableMediator(NAME), self_(std::make_shared<GuildPmRecordMediator*>(this)) {
    UIViewLoader::RegisterView<GuildPMRecordPanel>(GuildPMRecordPanel::kAssetName, {GuildPMRecordPanel::kAssetName});
    host::Template::RegisterComponent(GuildPmRecordItem::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<GuildPmRecordItem>();
    });
}

// Callbacks can hold the shared cell longer than the mediator lives, so the pointer in it is
// cleared here.
GuildPmRecordMediator::~GuildPmRecordMediator() { *self_ = nullptr; }

host::InterestTable<GuildPmRecordMediator> GuildPmRecordMediator::Interests() {
    using M = GuildPmRecordMediator;
    return {
        {N::OPEN_GUILDPMRECORDPANEL, &M::OnOpen},
        {N::CLOSE_GUILDPMRECORDPANEL, &M::OnClose},
        {N::UPDATE_PM_MSGS, &M::OnPmMsgs},
    };
}

void GuildPmRecordMediator::OnOpen(std::int32_t mode) {
    OpenScreenFor<GuildPMRecordPanel>(
        self_, GuildPMRecordPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [mode](GuildPmRecordMediator& m, GuildPMRecordPanel& view) { m.Init(view, mode); });
}

void GuildPmRecordMediator::Init(GuildPMRecordPanel& view, std::int32_t mode) {
    view_ = &view;
    // The parts must be bound before the list and the close button are used.
    view.BindParts();
    view.record_list->InitRendererList([](DynamicInfinityItem*) {}, nullptr);
    BindClick(view.btn_close, self_, &GuildPmRecordMediator::OnClose);
    if (const FightBossProxy* proxy = FightBossProxy::Current()) proxy->RequestPmInfos();
    // UpdateDataList reads this member, so it is set before the first draw.
    EnterMode = mode;
    UpdateDataList();
}

void GuildPmRecordMediator::UpdateDataList() {
    GuildPMRecordPanel* view = View();
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!view || !proxy) return;
    const std::vector<FightBossPmAuc> records = proxy->GetFightBossPmAucRecordList(EnterMode);
    view->record_list->SetDataProvider(MakeListRecords(records));
    view->record_list->GetGameObject().SetActive(!records.empty());
    view->txt_empty->GetGameObject().SetActive(records.empty());
    std::string line;
    for (const FightBossPmAuc& entry : records) {
        // An entry without an item row is still logged, with ? for its name, as in "? for 300 on
        // 05-01 12:00".
        const NewItemPo* item = entry->GetItemPo();
        line += (line.empty() ? "" : "; ") + (item ? item->name : std::string("?")) + " for " +
                std::to_string(entry->CurrentPrice()) + " on " + GuildPmRecordItem::DealTimeText(entry->DealSecs);
    }
    host::UserLines::Say(std::string("on screen: auction records (") + (EnterMode == 1 ? "own" : "all") +
                         "): " + (line.empty() ? std::string("none") : line));
}

void GuildPmRecordMediator::OnPmMsgs() {
    if (View()) UpdateDataList();
}

void GuildPmRecordMediator::OnClose() {
    GuildPMRecordPanel* view = View();
    if (!view) return;
    // The local pointer remains, so the handle can be cleared before hiding; a close that arrives
    // meanwhile finds no view and returns.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}

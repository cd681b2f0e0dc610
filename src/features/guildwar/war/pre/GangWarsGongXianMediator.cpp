/*
 * Drives the contribution window through one round trip: the open notification loads the view, the
 * loaded view requests the scores, and the update notification turns the answer kept in the proxy
 * into list rows. The list is initialised before the request goes out, because OnList hands its
 * rows straight to it. Loading, updating and closing share view_, which is null before the first
 * load and after Hide.
 */
#include "features/guildwar/war/pre/GangWarsGongXianMediator.h"

#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/widgets/Template.h"
#include "ui/list/ListRecord.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

GangWarsGongXianMediator::GangWarsGongXianMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsGongXianMediator*>(this)) {
    // Looked up once, so a proxy missing at construction stays null for this mediator's life;
    // later uses check for that.
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsGongXianView>(GangWarsGongXianView::kAssetName,
                                                     {GangWarsGongXianView::kAssetName});
    // Registers the cell's component under kType, the same name BindList gives the list for its
    // cells.
    host::Template::RegisterComponent(
        GangWarsGongXianInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangWarsGongXianInfo>(); });
}

// Whoever still holds a copy of self_ then finds null instead of a destroyed mediator.
GangWarsGongXianMediator::~GangWarsGongXianMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsGongXianMediator> GangWarsGongXianMediator::Interests() {
    using M = GangWarsGongXianMediator;
    return {
        {NotificationConstant::GANG_WARS_GONGXIAN_UI, &M::OnOpen},
        {NotificationConstant::GANG_WARS_UPDATE_GONGXIAN_INFO, &M::OnList},
    };
}

void GangWarsGongXianMediator::OnOpen() {
    OpenScreenFor<GangWarsGongXianView>(self_, GangWarsGongXianView::kPath,
                                        {CanvasLayerOption::Game, false, true, false},
                                        &GangWarsGongXianMediator::OnViewLoaded);
}

void GangWarsGongXianMediator::OnViewLoaded(GangWarsGongXianView& view) {
    view_ = &view;
    view.BindList();
    view.listScroll->InitRendererList(nullptr, nullptr);
    std::weak_ptr<GangWarsGongXianMediator*> self = self_;
    BindClick(view.Btn_Close, self, &GangWarsGongXianMediator::Hide);
    const auto text = [](std::string_view key) { return LocalizationText::GetText(key); };
    view.txt_title->text = text("GuildBattle_bhcygx");
    view.txt_bhcy->text = text("GuildBattle_bhcy");
    view.txt_zw->text = text("Activity_zy");
    view.txt_zdl->text = text("STRENGTHEN_FIGHT");
    view.txt_ryz->text = text("GuildBattle_ryz");
    view.txt_jfgx->text = text("GuildBattle_jfgx");
    if (guildBattlePreProxy) guildBattlePreProxy->sendWaitViewAllScore();
}

void GangWarsGongXianMediator::OnList() {
    GangWarsGongXianView* v = view();
    // An answer that arrives after the window closed is dropped; the next opening asks again.
    if (!v || !guildBattlePreProxy || !guildBattlePreProxy->guildBattlePreWaitViewAllScoreVo) return;
    std::vector<std::shared_ptr<GuildBattlePrePlayerVo>> rows;
    // Each row is copied into its own shared object, so the records do not point into the proxy's
    // playerList.
    for (const GuildBattlePrePlayerVo& row :
         guildBattlePreProxy->guildBattlePreWaitViewAllScoreVo->playerList)
        rows.push_back(std::make_shared<GuildBattlePrePlayerVo>(row));
    v->listScroll->SetDataProvider(MakeListRecords(rows));
}

void GangWarsGongXianMediator::Hide() {
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsGongXianView::kAssetName, true, true);
}

/*
 * Lists the guild's finals participants and shows their number beside a maximum from the system
 * parameters. The constructor registers the view and the row component ahead of any opening;
 * OnOpen requests the screen, and OnViewLoaded writes the headings, copies the rows from
 * GuildBattlePreProxy and hands them to the list. The window shows the rows as they stood at
 * loading.
 */
#include "features/guildwar/war/final/GangWarsFinalViewMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "features/guildwar/war/final/GangWarsFinalJoinInfo.h"
#include "host/widgets/Template.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/list/ListRecord.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

GangWarsFinalViewMediator::GangWarsFinalViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsFinalViewMediator*>(this)) {
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsFinalJoinView>(GangWarsFinalJoinView::kAssetName,
                                                      {GangWarsFinalJoinView::kAssetName});
    // Lets templates add a GangWarsFinalJoinInfo to an object by its kType name; the JSON argument
    // is not used here.
    host::Template::RegisterComponent(GangWarsFinalJoinInfo::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<GangWarsFinalJoinInfo>();
                                      });
}

GangWarsFinalViewMediator::~GangWarsFinalViewMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsFinalViewMediator> GangWarsFinalViewMediator::Interests() {
    return {{NotificationConstant::GANG_WARS_FINAL_OPEN_INFO_UI, &GangWarsFinalViewMediator::OnOpen}};
}

void GangWarsFinalViewMediator::OnOpen() {
    OpenScreenFor<GangWarsFinalJoinView>(self_, GangWarsFinalJoinView::kPath,
                                         {CanvasLayerOption::Game, false, true, false},
                                         &GangWarsFinalViewMediator::OnViewLoaded);
}

void GangWarsFinalViewMediator::OnViewLoaded(GangWarsFinalJoinView& view) {
    view_ = &view;
    view.BindList();
    std::weak_ptr<GangWarsFinalViewMediator*> self = self_;
    // The close button gets a weak reference, so the pointer handed over here does not keep the
    // mediator's cell alive.
    BindClick(view.btn_close, self, &GangWarsFinalViewMediator::Hide);
    view.txt_title->SetMarkup(host::Markup::Own(LocalizationText::GetText("GuildBattle_czcy")));
    view.txt_bhcy->SetMarkup(host::Markup::Own(LocalizationText::GetText("GuildBattle_bhcy")));
    view.txt_zy->SetMarkup(host::Markup::Own(LocalizationText::GetText("Activity_zy")));
    view.txt_zdl->SetMarkup(host::Markup::Own(LocalizationText::GetText("STRENGTHEN_FIGHT")));
    // Each row is copied into its own shared_ptr, so later changes to the proxy's list do not
    // touch the rows on display. A missing proxy or list leaves rows empty, and the number shown
    // is 0.
    std::vector<std::shared_ptr<GuildBattleFinalInfoPlayerVo>> rows;
    if (guildBattlePreProxy && guildBattlePreProxy->guildBattleFinalPlayerList)
        for (const GuildBattleFinalInfoPlayerVo& row : *guildBattlePreProxy->guildBattleFinalPlayerList)
            rows.push_back(std::make_shared<GuildBattleFinalInfoPlayerVo>(row));
    // The maximum is field 0 of the parameter, whose fields are separated by '|'. It stays 0 when
    // the record is missing or the field yields no number. With 12 rows and a parameter of 30|5
    // the text gets 12 and 30.
    std::int32_t most = 0;
    if (const SystemParamPo* finals =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFinalsParam))
        most = GuildTableText::IntAt(finals->param, '|', 0, "SystemParam 209").value_or(0);
    view.txt_num->SetMarkup(
        host::Markup::Own(TextFormat::FormatPositional(LocalizationText::GetText("GuildBattle_dqczrs"),
                                                       {std::to_string(rows.size()), std::to_string(most)})));
    view.infoList->InitRendererList(nullptr, nullptr);
    view.infoList->SetDataProvider(MakeListRecords(rows));
}

void GangWarsFinalViewMediator::Hide() {
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsFinalJoinView::kAssetName, true, true);
}

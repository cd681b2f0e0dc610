/*
 * Shows the result of one match from the record the proxy holds when the window has loaded. OnOpen
 * loads the view, and OnViewLoaded binds the close button, writes the gains and fills the winners'
 * and losers' rows. There is no update notification, so a newer result appears only when the
 * window is opened again. Hide serves the button and the close notification alike.
 */
#include "features/guildwar/war/pre/GangWarsResultMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {
using N = NotificationConstant;
}  // namespace

GangWarsResultMediator::GangWarsResultMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsResultMediator*>(this)) {
    // Taken once at construction; OnViewLoaded checks it, as it may be null.
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsResultView>(GangWarsResultView::kAssetName,
                                                   {GangWarsResultView::kAssetName});
}

GangWarsResultMediator::~GangWarsResultMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsResultMediator> GangWarsResultMediator::Interests() {
    using M = GangWarsResultMediator;
    return {
        {N::GANG_WARS_BATTLE_RESULT_UI, &M::OnOpen},
        {N::GANG_WARS_BATTLE_RESULT_CLOSE_UI, &M::Hide},
    };
}

void GangWarsResultMediator::OnOpen() {
    OpenScreenFor<GangWarsResultView>(self_, GangWarsResultView::kPath,
                                      {CanvasLayerOption::Game, false, true, false},
                                      &GangWarsResultMediator::OnViewLoaded);
}

void GangWarsResultMediator::OnViewLoaded(GangWarsResultView& view) {
    view_ = &view;
    view.BindRows();
    std::weak_ptr<GangWarsResultMediator*> self = self_;
    BindClick(view.btn_close, self, &GangWarsResultMediator::Hide);
    // The close button is already bound at this point, so a window without a result can still be
    // closed.
    if (!guildBattlePreProxy || !guildBattlePreProxy->guildBattlePreThisTimeResultInfoVo) return;
    const GuildBattlePreThisTimeResultInfoVo& result =
        *guildBattlePreProxy->guildBattlePreThisTimeResultInfoVo;
    // Exactly one of the two pictures is shown: 2 means lost, and every other value counts as won.
    view.img_win->GetGameObject().SetActive(result.isWin != 2);
    view.img_fail->GetGameObject().SetActive(result.isWin == 2);
    view.txt_ryz_value->text = std::to_string(result.honor);
    view.txt_jiFen_value->text = std::to_string(result.score);
    view.txt_exp_value->text = std::to_string(result.addExp);
    host::Transform& exp = view.img_exp->GetGameObject().GetTransform();
    // Keeps the picture to the right of the number however long it gets: a text 60 wide puts it at
    // x = 235. The width is read after the text is set, as it depends on it.
    exp.SetLocalPosition({view.txt_exp_value->PreferredWidth() + 175.0F, exp.LocalPosition().y, 0.0F});
    const auto fill = [](const std::vector<host::Handle<GangWarsResultInfo>>& rows,
                         const std::vector<GuildBattlePreResultPlayerVo>& players) {
        // Walks the window's rows and not the players, so unused rows get hidden. With 3 players
        // and 5 rows, rows 0 to 2 are filled and 3 and 4 hidden; a sixth player would have no row.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // An empty handle is passed over together with the player at that index.
            if (!rows[i]) continue;
            const bool shown = i < players.size();
            rows[i]->GetGameObject().SetActive(shown);
            if (!shown) continue;
            const GuildBattlePreResultPlayerVo& player = players[i];
            panel_widgets::SetSprite(rows[i]->img_head, KitLite::GetHeadImgage(player.clan, 1));
            panel_widgets::SetText(rows[i]->txt_name, player.playerName);
            panel_widgets::SetText(rows[i]->txt_level, std::to_string(player.level));
            panel_widgets::SetText(rows[i]->txt_killNum, std::to_string(player.killNum));
            panel_widgets::SetText(rows[i]->txt_dieNum, std::to_string(player.deadNum));
        }
    };
    // The left side belongs to the winners, whichever side the own guild was on.
    fill(view.leftList, result.winPlayerList);
    fill(view.rightList, result.loserPlayerList);
}

void GangWarsResultMediator::Hide() {
    // Before the view has loaded, or after an earlier close, there is nothing to hide.
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsResultView::kAssetName, true, true);
}

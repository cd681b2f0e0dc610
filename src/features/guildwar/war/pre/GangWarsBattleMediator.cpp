/*
 * Shows a pairing with its round, both guild names and the players of each side in slots. OnOpen
 * asks for the screen, and OnViewLoaded fills it from the pairing held by GuildBattlePreProxy,
 * shortening long player names through ShortName. Nothing here refreshes an open window, so the
 * pairing must be stored before the view loads.
 */
#include "features/guildwar/war/pre/GangWarsBattleMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/log/UserLines.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The byte offsets where each UTF-8 character starts; a stray continuation byte starts none.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the bit form 10xxxxxx, so masking with 0xC0 gives 0x80 for
    // them and another value for the byte that begins a character.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

}  // namespace

GangWarsBattleMediator::GangWarsBattleMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsBattleMediator*>(this)) {
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsBattleView>(GangWarsBattleView::kAssetName,
                                                   {GangWarsBattleView::kAssetName});
}

GangWarsBattleMediator::~GangWarsBattleMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsBattleMediator> GangWarsBattleMediator::Interests() {
    using M = GangWarsBattleMediator;
    return {
        {N::GANG_WARS_BATTLE_INFO_UI, &M::OnOpen},
        {N::GANG_WARS_BATTLE_INFO_CLOSE_UI, &M::Hide},
    };
}

std::string GangWarsBattleMediator::ShortName(const std::string& name) {
    const std::vector<std::size_t> starts = CharacterStarts(name);
    // Up to four characters stay whole, while five or more keep the first two: abcde has starts 0
    // to 4, starts[2] is 2, and ab is left before the dots. The size test also guarantees that
    // starts[2] exists.
    if (starts.size() <= 4) return name;
    return name.substr(0, starts[2]) + "...";
}

void GangWarsBattleMediator::OnOpen() {
    OpenScreenFor<GangWarsBattleView>(self_, GangWarsBattleView::kPath,
                                      {CanvasLayerOption::Game, false, false, false},
                                      &GangWarsBattleMediator::OnViewLoaded);
}

void GangWarsBattleMediator::OnViewLoaded(GangWarsBattleView& view) {
    view_ = &view;
    view.BindSlots();
    if (!guildBattlePreProxy || !guildBattlePreProxy->guildBattlePrePkInfoVo) return;
    const GuildBattlePrePkInfoVo& pk = *guildBattlePreProxy->guildBattlePrePkInfoVo;
    if (const SystemParamPo* series =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kSeriesParam)) {
        // The last field of the parameter goes after the slash: matchCount 2 with a parameter of
        // 3|7 gives 2/7.
        const std::vector<std::string> parts = StringUtil::Split(series->param, '|');
        if (!parts.empty()) view.txt_round->text = std::to_string(pk.matchCount) + "/" + parts.back();
    }
    view.txt_left_gangName->text = pk.guildName1;
    view.txt_right_gangName->text = pk.guildName2;
    host::UserLines::Say("guildwar: pairing " + pk.guildName1 + " vs " + pk.guildName2);
    const auto fill = [](const std::vector<host::Handle<GangWarsBattleInfo>>& slots,
                         const std::vector<GuildBattlePrePkPlayerVo>& players) {
        // Slots and players are paired by index until the shorter list ends, so spare slots are
        // not touched here and extra players are left out. An empty slot handle is skipped
        // together with its player; later players do not move up.
        for (std::size_t i = 0; i < slots.size() && i < players.size(); ++i) {
            if (!slots[i]) continue;
            panel_widgets::SetActive(slots[i]->img_noHave ? &slots[i]->img_noHave->GetGameObject() : nullptr,
                                     false);
            if (slots[i]->img_head) {
                slots[i]->img_head->GetGameObject().SetActive(true);
                panel_widgets::SetSprite(slots[i]->img_head, KitLite::GetHeadImgage(players[i].clan, 1));
            }
            panel_widgets::SetText(slots[i]->txt_name, ShortName(players[i].playerName));
        }
    };
    fill(view.leftInfoList, pk.playerList1);
    fill(view.rightInfoList, pk.playerList2);
}

void GangWarsBattleMediator::Hide() {
    // view_ is empty while no window is open, so a close notification at that time, or a second
    // one in a row, does nothing.
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsBattleView::kAssetName, true, false);
}

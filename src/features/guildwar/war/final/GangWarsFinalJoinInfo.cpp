/*
 * Fills one row of the finals member list and sends the removal request of its button. The
 * renderer stores the row's uid in the cell and the click handler reads it from there, so the
 * request names the member shown at the time of the click.
 */
#include "features/guildwar/war/final/GangWarsFinalJoinInfo.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/records/GuildBattleRecords.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void GangWarsFinalJoinInfo::OnBound() {
    if (txt_ql) txt_ql->SetMarkup(host::Markup::Own(LocalizationText::GetText("GuildBattle_ql")));
    BindClick(btn_onClick, host::Handle<GangWarsFinalJoinInfo>(this), &GangWarsFinalJoinInfo::OnKick);
}

void GangWarsFinalJoinInfo::OnKick() const {
    GuildBattlePreProxy* war = GuildBattlePreProxy::Current();
    if (war && uid > 0) war->sendFinalWaitKickOut(uid);
}

void GangWarsFinalJoinInfo::OnRenderer() {
    // Start binds as well; binding here covers a row drawn before Start runs.
    Bind();
    const std::shared_ptr<GuildBattleFinalInfoPlayerVo> row = DataIf<GuildBattleFinalInfoPlayerVo>();
    if (!row) return;
    uid = row->uid;
    if (txt_name) txt_name->text = row->playerName;
    if (txt_zy) txt_zy->text = KitLite::GetCareer(row->clan);
    if (txt_fightNum) txt_fightNum->text = std::to_string(row->power);
    if (btn_onClick) btn_onClick->GetGameObject().SetActive(row->iskick > 0);
}

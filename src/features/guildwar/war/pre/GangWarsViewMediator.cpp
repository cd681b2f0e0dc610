/*
 * Shows the day's result and takes the player out of the preliminaries. Loading the view writes
 * the labels, then the own numbers and the guild table if the proxy holds a day result, and
 * finally starts a countdown when the player stands in the waiting map. The leave button and the
 * countdown both end in a leave request to the proxy; the close button and the close notification
 * merely hide the window. The countdown outlives the window, so it reaches the mediator weakly
 * through self_.
 */
#include "features/guildwar/war/pre/GangWarsViewMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Changes x, keeps the height and sets z to 0; a missing image is ignored.
void MoveX(host::Image* image, float x) {
    if (!image) return;
    host::Transform& at = image->GetGameObject().GetTransform();
    at.SetLocalPosition({x, at.LocalPosition().y, 0.0F});
}

}  // namespace

GangWarsViewMediator::GangWarsViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsViewMediator*>(this)) {
    // Both proxies are taken once and may be null. Without the role proxy no guild is treated as
    // the own one.
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    roleInfoProxy = RoleInfoProxy::Current();
    UIViewLoader::RegisterView<GangWarsView>(GangWarsView::kAssetName, {GangWarsView::kAssetName});
}

// A countdown may still be pending, and this keeps it from calling into a destroyed mediator.
GangWarsViewMediator::~GangWarsViewMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsViewMediator> GangWarsViewMediator::Interests() {
    using M = GangWarsViewMediator;
    return {
        {N::GANG_WARS_OPEN_UI, &M::OnOpen},
        {N::GANG_WARS_CLOSE_UI, &M::Hide},
    };
}

void GangWarsViewMediator::OnOpen() {
    OpenScreenFor<GangWarsView>(self_, GangWarsView::kPath, {CanvasLayerOption::Game, false, true, false},
                                &GangWarsViewMediator::OnViewLoaded);
}

void GangWarsViewMediator::OnViewLoaded(GangWarsView& view) {
    view_ = &view;
    view.BindSlots();
    std::weak_ptr<GangWarsViewMediator*> self = self_;
    BindClick(view.btn_close, self, &GangWarsViewMediator::Hide);
    BindClick(view.btn_leave, self, &GangWarsViewMediator::OnLeave);
    const auto text = [](std::string_view key) { return LocalizationText::GetText(key); };
    view.txt_title->text = text("Gang_bangzhan");
    view.txt_jiFen->text = text("Activity_jf");
    view.txt_grxx->text = text("Friend_PersonalInfo");
    view.txt_ryz->text = text("GuildBattle_ryz");
    view.txt_hs->text = text("GuildBattle_hs");
    view.txt_ls->text = text("GuildBattle_ls");
    view.txt_jb->text = text("Activity_jb");
    view.txt_hdjl->text = text("GuildBattle_hdjl");
    view.txt_btn_leave->text = text("GuildBattle_leave");
    // Without a day result the window keeps its labels and buttons, but no table is filled and no
    // countdown starts.
    if (!guildBattlePreProxy || !guildBattlePreProxy->guildBattlePreDayResultVo) return;
    const GuildBattlePreDayResultVo& day = *guildBattlePreProxy->guildBattlePreDayResultVo;
    view.txt_jiFen_value->text = std::to_string(day.score);
    view.txt_level->text = std::to_string(day.rank);
    view.txt_ryz_value->text = std::to_string(day.honor);
    view.txt_hs_value->text = std::to_string(day.winTimes);
    view.txt_ls_value->text = std::to_string(day.streakWinTimes);
    view.txt_jb_value->text = std::to_string(day.killNum);
    view.txt_hdjl_value->text = std::to_string(day.totalAddExp);
    view.txt_bangGong_value->text = std::to_string(day.totalAddBangGong);
    // Half the text's width is added here and the full width below. A text 60 wide gives x = 178
    // for this picture, and for the next one x = 350. Both need their texts set beforehand.
    MoveX(view.img_exp, 0.5F * view.txt_hdjl_value->PreferredWidth() + 148.0F);
    MoveX(view.img_bangGong, view.txt_bangGong_value->PreferredWidth() + 290.0F);
    FillTable(view);
    panel_widgets::SetActive(view.gb_js, day.islast > 0);
    // The result is ignored, as the call is made for its countdown, which starts only in the
    // waiting map.
    IsGangWarsWaitScene(false);
}

// Needs a day result in the proxy, which OnViewLoaded has checked before the call. It sorts the
// guilds into the two columns and then picks the message above them.
void GangWarsViewMediator::FillTable(GangWarsView& view) {
    const GuildBattlePreDayResultVo& day = *guildBattlePreProxy->guildBattlePreDayResultVo;
    const std::string own = roleInfoProxy ? roleInfoProxy->roleBaseInfo().guild : std::string();
    // These point into the proxy's result list, so they are used within this call and not kept.
    std::vector<const GuildBattlePreGuildResultVo*> left;
    std::vector<const GuildBattlePreGuildResultVo*> right;
    bool ownListed = false;
    for (const GuildBattlePreGuildResultVo& row : day.guildResultList) {
        // Orders 1 to 4 arriving in sequence give 1 and 4 on the left, 2 and 3 on the right.
        // Within a column the list's sequence stays, without sorting, and any other order appears
        // in neither.
        if (row.order == 1 || row.order == 4) left.push_back(&row);
        if (row.order == 2 || row.order == 3) right.push_back(&row);
        // Checked for every row, even one whose order puts it in no column. An empty own name
        // never matches, so a player without a guild is not marked.
        ownListed = ownListed || (!own.empty() && own == row.guildName);
    }
    const auto fill = [&own](const std::vector<host::Handle<GangWarsInfo>>& slots,
                             const std::vector<const GuildBattlePreGuildResultVo*>& rows) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            GangWarsInfo& slot = *slots[i];
            // A column with one guild fills slot 0 and hides the filled group of slot 1; guilds
            // beyond the last slot are not shown.
            if (i >= rows.size()) {
                panel_widgets::SetActive(slot.gb_have, false);
                continue;
            }
            const GuildBattlePreGuildResultVo& row = *rows[i];
            if (slot.img_self) slot.img_self->GetGameObject().SetActive(!own.empty() && own == row.guildName);
            panel_widgets::SetText(slot.txt_name, row.guildName);
            if (slot.img_camp)
                slot.img_camp->sprite = host::Sprite{.atlas = "SpriteSheet/common_ui",
                                                     .name = row.camp == 1 ? "small_blue" : "small_red"};
            panel_widgets::SetActive(slot.gb_noHave, false);
            panel_widgets::SetText(slot.txt_jiFen_value, std::to_string(row.score));
            panel_widgets::SetText(slot.txt_pm, std::to_string(row.order));
        }
    };
    fill(view.leftList, left);
    fill(view.RightList, right);
    // An islast of 0 picks the first message whoever is listed. From 1 on, the own guild's
    // presence in the list decides between the other two.
    const char* key = day.islast < 1 ? "GuildBattle_xzzjzlmr"
                      : ownListed    ? "GuildBattle_yhdbjszg"
                                     : "GuildBattle_xzzjzl";
    // All three messages get the day's rank as their single argument.
    view.txt_prompt->SetMarkup(host::Markup::Own(
        TextFormat::FormatPositional(LocalizationText::GetText(key), {std::to_string(day.rank)})));
}

// Does more than answer the question: in the waiting map, a click closes the window and leaves at
// once, while a call without a click starts the countdown. False means that nothing was done,
// either because the player is elsewhere or because the parameter or the scene cannot be read.
bool GangWarsViewMediator::IsGangWarsWaitScene(bool click) {
    const SystemParamPo* war = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kWarParam);
    if (!war || !SceneController::curScenePo) return false;
    const std::vector<std::string> parts = StringUtil::Split(war->param, '|');
    // The waiting map's id is the ninth entry, so a parameter with eight entries or fewer counts
    // as not being there.
    if (parts.size() <= 8) return false;
    const std::optional<std::int32_t> waiting = GuildTableText::Int(parts[8], "SystemParam 205");
    if (!waiting || SceneController::curScenePo->id != *waiting) return false;
    if (click) {
        Hide();
        if (guildBattlePreProxy) guildBattlePreProxy->sendLeaveWaitMap();
        return true;
    }
    // Three cases: without the record kLeaveSeconds stays, a readable number replaces it, and an
    // unreadable one gives 10.
    float seconds = kLeaveSeconds;
    if (const SystemParamPo* leave = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kLeaveParam))
        seconds = static_cast<float>(GuildTableText::Int(leave->param, "SystemParam 233").value_or(10));
    // Not cancelled by a close or an earlier leave: the map is left when it completes.
    std::weak_ptr<GangWarsViewMediator*> self = self_;
    // The callback holds a weak pointer, so the countdown does not keep the slot alive.
    EasyTimer::Start(seconds, [self] {
        const auto alive = self.lock();
        // The lock fails once the slot is gone; the second test covers a slot that another holder
        // keeps after the destructor has set it to null.
        if (!alive || !*alive) return;
        (*alive)->Hide();
        // Sent even if the window was closed in the meantime, in which case the Hide before it did
        // nothing.
        if ((*alive)->guildBattlePreProxy) (*alive)->guildBattlePreProxy->sendLeaveWaitMap();
    });
    return true;
}

void GangWarsViewMediator::OnLeave() {
    // In the waiting map the call has already closed the window and sent its own request, so
    // returning here avoids a second one. Anywhere else the general leave request follows.
    if (IsGangWarsWaitScene(true)) return;
    if (guildBattlePreProxy) guildBattlePreProxy->sendLeave();
    Hide();
}

void GangWarsViewMediator::Hide() {
    // The button, the notification and the countdown can all get here, so a window that is already
    // closed has to be accepted.
    if (!view()) return;
    // Cleared before HideUI, so a further Hide from then on returns at the check above.
    view_.Reset();
    UIManager::HideUI(GangWarsView::kAssetName, true, true);
}

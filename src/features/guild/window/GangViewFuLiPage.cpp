// The welfare page of the guild window: twelve fixed entries, seven with a way to what they name;
// the first-join reward is claimed in place and its entry goes once taken.

#include <functional>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guild/GuildSeams.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangFuLiInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

namespace {
using N = NotificationConstant;

// Names and descriptions are localisation keys, but for the two Chinese texts shown unchanged.
struct FuLiRow {
    const char* name;
    const char* des;
    bool keys;
};
constexpr FuLiRow kFuLi[GangView::kFuLiEntries] = {
    {"帮会红包", "领取和发送帮会红包", false},
    {"Gang_scrbfl", "Gang_dycrblqjlyf", true},
    {"Gang_bhsd", "Gang_kyybggmjl", true},
    {"Gang_bhrw", "Gang_qwbhrwjm", true},
    {"Gang_bhfh", "Gang_lqbhhl", true},
    {"Gang_bhlz", "Gang_mzrbhglrykyqwzlxckqbhlz", true},
    {"Gang_bhqd", "Gang_mrzdykncxbhqd", true},
    {"Gang_bhdt", "Gang_mrzdykncxbhdt", true},
    {"Gang_bangzhan", "Gang_mzszswbzjfssj", true},
    {"Gang_tzdq", "Gang_5mtbcyzdcyzyhd", true},
    {"Gang_bhgh", "Gang_cjbhghhd", true},
    {"帮会运镖", "每日20:00-23:59，由帮主或副帮主选择在镇江禁地，江边禁地押镖", false},
};
constexpr std::size_t kFirstReward = 1;
constexpr std::size_t kCashCarrier = 11;
// The send type of guild red envelopes; the guild shop's tab of the score shop.
constexpr std::int32_t kGuildEnvelopes = 1;
constexpr std::int32_t kGuildShop = 1;

GangFuLiInfo* Entry(const GangView& view, std::size_t index) {
    return index < view.fuliItemList.size() ? view.fuliItemList[index].Get() : nullptr;
}
}  // namespace

void GangViewMediator::InitFuLi() {
    GangView* view = viewUI();
    if (!view) return;
    for (std::size_t i = 0; i < view->fuliItemList.size(); ++i) {
        GangFuLiInfo* entry = view->fuliItemList[i].Get();
        if (!entry) continue;
        const bool listed = i < GangView::kFuLiEntries;
        const auto text = [listed](const char* key, bool isKey) {
            return !listed ? std::string() : isKey ? LocalizationText::GetText(key) : std::string(key);
        };
        if (host::Text* name = entry->txt_name.Get())
            name->text = listed ? text(kFuLi[i].name, kFuLi[i].keys) : "";
        if (host::Text* des = entry->txt_des.Get())
            des->text = listed ? text(kFuLi[i].des, kFuLi[i].keys) : "";
    }
    using M = GangViewMediator;
    using Action = std::function<void(M&)>;
    const auto closeThen = [](std::function<void()> action) -> Action {
        return [action](M& m) { m.CloseThen(action); };
    };
    struct FuLiButton {
        std::size_t index;
        Action action;
        const char* caption;
    };
    // onOpenRedEnvelopeClick, onTakeFirstRewardClick, onOpenGuildShopClick, onOpenGuildTaskClick,
    // onGuildBonusClick, onGuildLordClick and onCashCarrierClick, in that order.
    const FuLiButton buttons[] = {
        {0, closeThen([] { NotifyFacade(N::RED_ENVELOPE_UI_OPEN, kGuildEnvelopes); }), "打开"},
        {kFirstReward,
         [](M& m) {
             GangProxy* gang = m.Gang();
             if (gang && gang->gangVO) gang->GuildJoinPrize(gang->gangVO->id);
         },
         "领取"},
        {2, closeThen([] { NotifyFacade(N::SHOPVIEW_OPEN, kGuildShop); }), "打开"},
        {3, closeThen([] { NotifyFacade(N::FACTION_GANG_TASK_VIEW_SHOW); }), "打开"},
        {4, closeThen([] { NotifyFacade(N::FACTION_GANG_PROFIT_VIEW_SHOW); }), "打开"},
        {5, closeThen([] { NotifyFacade(N::GANGLINGZHUVIEW_OPEN); }), "打开"},
        {kCashCarrier, closeThen([] {
             GuildSeams::Instance().transferToCashCarrierMap();
             PopTips::ShowPopTips("帮会押镖");
         }),
         "前往"},
    };
    for (const FuLiButton& item : buttons) {
        GangFuLiInfo* entry = Entry(*view, item.index);
        host::Button* button = entry ? entry->btn_open.Get() : nullptr;
        if (!button) continue;
        // A window opened again over its loaded view binds anew: one claim sends one request.
        BindButton(button, self_, item.action);
        if (host::Text* label = entry->Caption()) label->text = item.caption;
    }
    // Whether the escort runs is taken once, when the window opens.
    if (view->fuliItemList.size() > kCashCarrier)
        if (GangFuLiInfo* entry = Entry(*view, kCashCarrier); entry && entry->btn_open) {
            const auto& running = GuildSeams::Instance().cashCarrierRunning;
            entry->btn_open->GetGameObject().SetActive(running());
        }
}

void GangViewMediator::RefreshGangFuLiData() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    if (!view || !gang || !gang->gangVO || !role || view->fuliItemList.empty()) return;
    const GangProxy::Member self = gang->GetGangMemberVO(role->roleBaseInfo().roleid);
    if (!self) return;
    GangFuLiInfo* entry = Entry(*view, kFirstReward);
    if (self->getReward >= 1 && entry && entry->GetGameObject().ActiveSelf()) {
        entry->GetGameObject().SetActive(false);
        host::UserLines::Say("guild: the first-join reward is taken");
    }
}

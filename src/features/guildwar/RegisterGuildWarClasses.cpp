/*
 * Files the proxies, message decoders and mediators of the guild activities in the catalog, and
 * fills the seams through which other subsystems reach them. No model has to exist during
 * registration, because the seams receive lambdas that look up the current proxy each time they
 * run. Every such lambda copes with a missing proxy by doing nothing or by giving a neutral value
 * such as false, 0, null or an empty optional.
 */
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/battle/account/BattleAccountSeams.h"

#include <memory>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/GuildSeams.h"
#include "features/guildwar/bonfire/FactionBonfireMediator.h"
#include "features/guildwar/bonfire/FactionBonfireMessage.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "features/guildwar/boss/BossTipMediator.h"
#include "features/guildwar/boss/GangBossResultMediator.h"
#include "features/guildwar/boss/GangLingZhuMediator.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTipsMediator.h"
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"
#include "features/guildwar/boss/GangLingzhuMessage.h"
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"
#include "features/guildwar/boss/InspireViewMediator.h"
#include "features/guildwar/dividends/GangProfitMediator.h"
#include "features/guildwar/dividends/GangProfitMessage.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "features/guildwar/escort/CashCarrierChooseMediator.h"
#include "features/guildwar/escort/CashCarrierMessage.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskMediator.h"
#include "features/guildwar/tasks/GangTaskMessage.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "features/guildwar/war/GuildBattlePreMessage.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "features/guildwar/war/final/GangWarsFinalMiniMapMediator.h"
#include "features/guildwar/war/final/GangWarsFinalResultViewMediator.h"
#include "features/guildwar/war/final/GangWarsFinalTimeViewMediator.h"
#include "features/guildwar/war/final/GangWarsFinalViewMediator.h"
#include "features/guildwar/war/pre/GangWarsBattleMediator.h"
#include "features/guildwar/war/pre/GangWarsGongXianMediator.h"
#include "features/guildwar/war/pre/GangWarsInvitationMediator.h"
#include "features/guildwar/war/pre/GangWarsResultMediator.h"
#include "features/guildwar/war/pre/GangWarsViewMediator.h"
#include "features/guildwar/war/pre/GangWarsYuSaiMediator.h"
#include "features/quests/NpcMenuSeams.h"
#include "hud/activity/PanelSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "world/headbar/HeadBarSeams.h"

namespace {

// Fills seams on five singletons: those of the guild window, the hall, the chat bar, the head bars
// and the NPC menu. All go through the one lookup below, so a cart proxy made later is picked up
// at the next call.
void InstallEscortAnswers() {
    // Captures nothing, so each seam can hold its own copy after this function has returned.
    // Capturing the proxy's address instead would fix it at registration time, when it may still
    // be null.
    const auto escort = [] { return CashCarrierProxy::Current(); };
    GuildSeams& guild = GuildSeams::Instance();
    guild.cashCarrierRunning = [escort] {
        const CashCarrierProxy* carts = escort();
        return carts && carts->isRunning;
    };
    guild.transferToCashCarrierMap = [escort] {
        if (CashCarrierProxy* carts = escort()) carts->TransferToCashCarrierMap();
    };
    ActivitySeams::Instance().transferToFitCashCarrierMap = [escort] {
        if (CashCarrierProxy* carts = escort()) carts->TransferToFitCashCarrierMap();
    };
    ChatBarSeams& bar = ChatBarSeams::Instance();
    // A scene is given only when the proxy exists, the escort is running and a cart record is
    // held. The explicit return type is needed because the branches return std::nullopt and an
    // integer, from which no single type can be deduced.
    bar.myCashCarrierScene = [escort]() -> std::optional<std::int32_t> {
        const CashCarrierProxy* carts = escort();
        if (!carts || !carts->isRunning || !carts->myCashCarrier) return std::nullopt;
        return carts->myCashCarrier->scene;
    };
    bar.findCashCarrier = [escort] {
        if (CashCarrierProxy* carts = escort()) carts->findCashCarrier();
    };
    // Quality 0 when there is no proxy; otherwise getQuality decides from the scene and the
    // monster.
    HeadBarSeams::Instance().cashCarrierQuality = [escort](std::int32_t sceneId, std::int32_t monster) {
        const CashCarrierProxy* carts = escort();
        return carts ? carts->getQuality(sceneId, monster) : 0;
    };
    NpcMenuSeams& npc = NpcMenuSeams::Instance();
    npc.isCashCarrierPresident = [escort] {
        const CashCarrierProxy* carts = escort();
        return carts && carts->isPresident();
    };
    // The request is dropped when there is no proxy, and the seam returns nothing, so the NPC menu
    // is not told.
    npc.requestInitCashCarrier = [escort] {
        if (CashCarrierProxy* carts = escort()) carts->requestInitCashCarrier();
    };
}

// The guild war's model answers the HUD's panels, the minimap and the NPC's entry; each asks
// again on every use, so a model made after registration is found.
void InstallGuildWarAnswers() {
    const auto war = [] { return GuildBattlePreProxy::Current(); };
    PanelSeams& panels = PanelSeams::Instance();
    // The HUD gets the model through ForHud as a GuildBattleModel pointer, or null while there is
    // no proxy, so a caller must check the result.
    panels.guildBattleModel = [war]() -> GuildBattleModel* {
        GuildBattlePreProxy* model = war();
        return model ? model->ForHud() : nullptr;
    };
    panels.sendFinalGetSmallMap = [war] {
        if (GuildBattlePreProxy* model = war()) model->sendFinalGetSmallMap();
    };
    panels.sendFinalWaitView = [war] {
        if (GuildBattlePreProxy* model = war()) model->sendFinalWaitView();
    };
    // The battle result's praise of a ranked player in the finals.
    BattleAccountSeams::Instance().sendFinalPraise = [war](std::int64_t roleId) {
        if (GuildBattlePreProxy* model = war()) model->sendFinalGetSmallMap(roleId);
    };
    MiniMapSeams& map = MiniMapSeams::Instance();
    // This flag comes from the activity model, not the war model, so it can be read without a war
    // proxy.
    map.isOpenGangWarsFinal = [] {
        const QOVActivityProxy* activities = QOVActivityProxy::Current();
        return activities && activities->isOpenGangWarsFinal;
    };
    // An empty optional means that there is no proxy or that it holds no final info record, which
    // keeps both cases apart from a real count of 0.
    map.finalMatchCount = [war]() -> std::optional<std::int32_t> {
        const GuildBattlePreProxy* model = war();
        if (!model || !model->guildBattleFinalInfoVo) return std::nullopt;
        return model->guildBattleFinalInfoVo->matchCount;
    };
    // The NPC's entry: the finals' waiting room while they run, else the preliminaries' map.
    NpcMenuSeams::Instance().gangWarsWaitEnter = [war](bool final) {
        // The result tells whether the request was handed to a model, not whether the server let
        // the hero in.
        GuildBattlePreProxy* model = war();
        if (!model) return false;
        if (final)
            model->sendFinalWaitEnter();
        else
            model->sendWaitEnter();
        return true;
    };
}

}  // namespace

// Goes activity by activity: model, decoders, then windows, with the seams filled along the way.
// The two Install functions and the assignments below share some singletons but set different
// members, so their order among themselves does not matter.
void RegisterGuildWarClasses(ClassCatalog& catalog) {
    // The guild war, preliminaries and finals: one model under the name the HUD looks up.
    catalog.AddProxy(
        "GuildBattlePreProxy", [] { return std::make_unique<GuildBattlePreProxy>(); },
        GuildBattlePreProxy::NAME);
    catalog.AddDecoders(&Message::GuildBattlePreMessage::RegisterDecoders);
    InstallGuildWarAnswers();
    catalog.AddMediator<GangWarsInvitationMediator>();
    catalog.AddMediator<GangWarsYuSaiMediator>();
    catalog.AddMediator<GangWarsGongXianMediator>();
    catalog.AddMediator<GangWarsBattleMediator>();
    catalog.AddMediator<GangWarsResultMediator>();
    catalog.AddMediator<GangWarsViewMediator>();
    catalog.AddMediator<GangWarsFinalViewMediator>();
    catalog.AddMediator<GangWarsFinalTimeViewMediator>();
    catalog.AddMediator<GangWarsFinalResultViewMediator>();
    catalog.AddMediator<GangWarsFinalMiniMapMediator>();
    // The guild lord: its model outlives logout; the activity decoder reads its target and latches.
    catalog.AddProxy<GangLingZhuProxy>();
    catalog.AddDecoders(&Message::GangLingzhuMessage::RegisterDecoders);
    ActivitySeams& hall = ActivitySeams::Instance();
    // Gives 0 without a proxy, the same value as a model whose target is 0.
    hall.challengeGuildBossId = [] {
        const GangLingZhuProxy* lord = GangLingZhuProxy::Current();
        return lord ? lord->challengeGuildBossId : 0;
    };
    // The flag is written straight into the proxy; without one the value is dropped, not kept for
    // a proxy made later.
    hall.setGangLingZhuOpen = [](bool open) {
        if (GangLingZhuProxy* lord = GangLingZhuProxy::Current()) lord->isOPen = open;
    };
    // What a new fight changes is left to the model's OnActivityOpened; without a proxy the event
    // is lost.
    hall.newGangLingZhuFight = [] {
        if (GangLingZhuProxy* lord = GangLingZhuProxy::Current()) lord->OnActivityOpened();
    };
    catalog.AddMediator<GangLingZhuMediator>();
    catalog.AddMediator<BossTipMediator>();
    catalog.AddMediator<GangLingZhuTipsMediator>();
    catalog.AddMediator<InspireViewMediator>();
    catalog.AddMediator<GangLingzhu_planmedaitor>();
    catalog.AddMediator<GangLingZhu_BoxMediator>();
    catalog.AddMediator<GangBossResultMediator>();
    // The escort: the guild window's cart, the hall's route, the chat bar's button, the head bars
    // and the NPC's entry.
    catalog.AddProxy(
        "CashCarrierProxy", [] { return std::make_unique<CashCarrierProxy>(); }, CashCarrierProxy::NAME);
    catalog.AddDecoders(&Message::CashCarrierMessage::RegisterDecoders);
    catalog.AddMediator<CashCarrierChooseMediator>();
    InstallEscortAnswers();
    // Guild tasks, from the guild window's task button and the hall's 5132 entry.
    catalog.AddProxy<GangTaskProxy>();
    catalog.AddDecoders(&Message::GangTaskMessage::RegisterDecoders);
    catalog.AddMediator<GangTaskMediator>();
    // Guild dividends, from the guild window's dividend button.
    catalog.AddProxy<GangProfitProxy>();
    catalog.AddDecoders(&Message::GangProfitMessage::RegisterDecoders);
    catalog.AddMediator<GangProfitMediator>();
    // The bonfire party: its model and decoder, and its windows, registered under the model's name.
    catalog.AddProxy<FactionBonfireProxy>();
    catalog.AddDecoders(&Message::FactionBonfireMessage::RegisterDecoders);
    // The factory form is used because two names are given here: NAME and kRegisteredName. The
    // facade knows the mediator by the second, so lookups such as the one in GuildWarDump must use
    // it.
    catalog.AddMediator(
        FactionBonfireMediator::NAME, [] { return std::make_unique<FactionBonfireMediator>(); },
        FactionBonfireMediator::kRegisteredName);
    // The hall reaches the proxy directly here, without a notification passing through a mediator.
    ActivitySeams::Instance().sendToOpenBonFire = [] {
        if (FactionBonfireProxy* bonfire = FactionBonfireProxy::Current()) bonfire->SendToOpenBonFire();
    };
}

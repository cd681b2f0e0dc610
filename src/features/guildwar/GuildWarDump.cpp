/*
 * Writes a snapshot of the guild activities' state as labelled lines of text. Write looks up each
 * model in the facade and hands it to a helper, in a fixed order: guild boss, boss boxes, escort,
 * tasks, dividends, bonfire, war. The helpers read through const references. An activity whose
 * model the facade lacks gives a "no model" line, and the sections after it still follow.
 */
#include "features/guildwar/GuildWarDump.h"

#include <ostream>

#include "core/net/WireRecord.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/bonfire/FactionBonfireMediator.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/mvc/Facade.h"

namespace {

// Puts the comma before every value but the first, so {4, 7, 9} reads 4,7,9 and an empty list
// writes nothing.
template <class T>
void List(std::ostream& out, const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
}

// One summary line comes first, then one line per entry of each list; an empty list adds none, so
// the summary may stand alone.
void Boss(std::ostream& out, const GangLingZhuProxy& lord) {
    out << "guild boss target=" << lord.challengeGuildBossId << " unlocked=";
    List(out, lord.unLockedBossIdList);
    // bosspo may be unset, which reads as a ladder of 0, the same as an empty one.
    out << " ladder=" << (lord.bosspo ? lord.bosspo->size() : 0) << " inspires=" << lord.inspirenum
        << " blood=" << lord.curBossBlood << " open=" << lord.isOPen << " firstSend=" << lord.isFirstSend
        << " success=" << lord.IsSuccess << " end=" << lord.isEnd << " challenge=" << lord.isBeginChallenge
        << " killSec=" << lord.sec << "\n";
    for (const auto& best : lord.bossPreviewList)
        out << "guild boss best boss=" << best.guildbossid << " second=" << best.second << "\n";
    for (const auto& kill : lord.shortestList)
        out << "guild boss fastest boss=" << kill.guildBoossId << " guild=" << kill.guildname
            << " second=" << kill.second << "\n";
    for (const auto& kill : lord.recentlyList)
        out << "guild boss recent boss=" << kill.guildBoossId << " guild=" << kill.guildname
            << " second=" << kill.second << "\n";
    for (const auto& row : lord.PlanrankList)
        out << "guild boss progress rank=" << row.rank << " guild=" << row.guildname
            << " progress=" << row.progress << "\n";
    for (const auto& row : lord.HarmrankList)
        out << "guild boss damage rank=" << row.rank << " role=" << row.roleId << " damage=" << row.damage
            << "\n";
}

void Boxes(std::ostream& out, const GangLingZhu_BoxMediator& boxes) {
    // The panel may be null while the mediator exists; left= is then written with nothing after
    // it.
    const GangLingzhu_BoxView* panel = boxes.mypanel();
    out << "guild boss boxes opened=" << boxes.IsOpenView << " wave=" << boxes.treasureFreshNum << "/"
        << boxes.po.treasureFreshNum << " timer=" << boxes.updateBoxTimer
        << " left=" << (panel ? panel->Text_bxsysl->text : std::string()) << "\n";
}

// myCashCarrier may be unset even when the proxy exists, in which case scene= reads 0.
void Escort(std::ostream& out, const CashCarrierProxy& carts) {
    out << "escort cart=" << carts.curCarrier << " funds=" << carts.guildMoney
        << " running=" << carts.isRunning
        << " scene=" << (carts.myCashCarrier ? carts.myCashCarrier->scene : 0) << " carts=";
    // A star marks a cart whose lockState is false: carts 1 and 2, with lockState true only on the
    // first, read 1,2*.
    for (std::size_t i = 0; i < carts.listCashCarrierVo.size(); ++i)
        out << (i ? "," : "") << carts.listCashCarrierVo[i].carrierId
            << (carts.listCashCarrierVo[i].lockState ? "" : "*");
    out << "\n";
}

// Each activity's progress, its milestones reached of those it has, and what they are worth; the
// total over every activity as the dividend window writes it.
void Dividends(std::ostream& out, const GangProfitProxy& profit) {
    // Both tables must be present, since the loop below dereferences the first; a proxy without
    // them still gets a line, distinct from the "no model" one.
    if (!profit.m_gdpListDic || !profit.m_gpdValueDic) {
        out << "guild dividends: no progress\n";
        return;
    }
    std::int32_t total = 0;
    for (const auto& [activity, rows] : *profit.m_gdpListDic) {
        // An activity with five rows of which two are reached reads reached=2/5.
        const std::vector<std::int32_t> reached = profit.CheckIfCanGet(activity);
        const std::int32_t worth = profit.GenerateBaseValue(activity);
        // Summed from the same values that are printed: activities worth 20 and 30 end in
        // total=50.
        total += worth;
        out << "guild dividends activity=" << activity << " progress=" << profit.ProgressOf(activity)
            << " reached=" << reached.size() << "/" << rows.size() << " worth=" << worth << "\n";
    }
    out << "guild dividends total=" << total << "\n";
}

void Tasks(std::ostream& out, const GangTaskProxy& tasks) {
    out << "guild tasks stage=" << tasks.m_stepCount << " target=" << tasks.m_taskMaxNum
        << " left=" << tasks.m_remainderNum << " taken=" << tasks.m_curTaskId
        << " completed=" << tasks.m_completeCount << " counts=";
    // The counts are walked as pairs without an index, so this flag places the commas: ids 3 and 7
    // with counts 1 and 2 read 3:1,7:2.
    bool first = true;
    for (const auto& [id, count] : tasks.m_taskNums) {
        out << (first ? "" : ",") << id << ":" << count;
        first = false;
    }
    out << "\n";
}

// The model and the windows' mediator are separate sources: screens may be null, and then the
// values taken from it, counted= and thrown=, read 0.
void Bonfire(std::ostream& out, const FactionBonfireProxy& fire, const FactionBonfireMediator* screens) {
    out << "bonfire state=" << fire.m_state << " left=" << fire.m_remainderTime
        << " fire=" << fire.m_bonfireTime << " members=" << fire.m_peopleNums << " bonus=" << fire.m_expCount
        << " asked=" << fire.m_curQuestionCount << "/" << fire.MaxQuestionNum << "\n";
    out << "bonfire answers right=" << fire.m_rightNum
        << " counted=" << (screens ? screens->m_rightAnswerCount : 0) << " question=" << fire.m_curQuestId
        << "\n";
    out << "bonfire dice mine=" << fire.m_diceRusult1 << "," << fire.m_diceRusult2 << ","
        << fire.m_diceRusult3 << " thrown=" << (screens && screens->m_hasDice) << " ranking=";
    // m_drList may be unset, which leaves the ranking empty. Semicolons part the rows because
    // commas already part the dice, as in a:1,2,3;b:4,5,6.
    if (fire.m_drList)
        for (std::size_t i = 0; i < fire.m_drList->size(); ++i) {
            const FactionBonfireProxy::DiceResult& row = (*fire.m_drList)[i];
            out << (i ? ";" : "") << row.name << ":" << row.dice1 << "," << row.dice2 << "," << row.dice3;
        }
    out << "\n";
}

// The stage flags, then each record the war's model holds, in the model's order.
void War(std::ostream& out, const GuildBattlePreProxy& war, const QOVActivityProxy* activities) {
    // Without the activity model both stage flags read 0, the same as for stages that are not
    // open.
    out << "guild war pre=" << (activities && activities->isOpenGangWarsPre)
        << " final=" << (activities && activities->isOpenGangWarsFinal)
        << " killer=" << war.guildBattleFinalBattleKillerName << "\n";
    // The generic parameter lets one lambda take records of different types. An unset record is
    // skipped without a line, so a label absent from the output means that nothing is held for it.
    const auto line = [&out](const char* name, const auto& record) {
        if (record) out << "guild war " << name << " " << wire::Describe(*record) << "\n";
    };
    line("waitCount", war.guildBattlePreWaitCountVo);
    line("waitView", war.guildBattlePreWaitViewVo);
    line("allScore", war.guildBattlePreWaitViewAllScoreVo);
    line("pkInfo", war.guildBattlePrePkInfoVo);
    line("enterInfo", war.guildBattlePreEnterInfoVo);
    line("status", war.guildBattlePreStatusVo);
    line("camp", war.guildBattlePreCampVo);
    line("kill", war.guildBattlePreKillInfoVo);
    line("matchResult", war.guildBattlePreThisTimeResultInfoVo);
    line("dayResult", war.guildBattlePreDayResultVo);
    line("finalInfo", war.guildBattleFinalInfoVo);
    // A list, not a single record, so only its size is written; an empty list gives 0, while an
    // unset one gives no line.
    if (war.guildBattleFinalPlayerList)
        out << "guild war finalPlayers " << war.guildBattleFinalPlayerList->size() << "\n";
    line("finalPk", war.guildBattleFinalPKInfoVo);
    line("finalWin", war.guildBattleFinalBattleWinResultVo);
    line("finalMap", war.guildBattleFinalBattleMapInfoVo);
    line("finalWaitCount", war.guildBattleFinalWaitPlayerCountVo);
    line("finalPraise", war.guildBattleFinalPraiseVo);
    line("finalBox", war.guildBattleFinalFinalRefreshBoxVo);
    line("finalRank", war.guildBattleFinalBattleKillerRankVo);
    line("finalEnter", war.guildBattleFinalBattleSceneEnterVo);
    line("finalCast", war.guildBattleFinalBattleMapCastInfoVo);
    line("finalPlayerCount", war.guildBattleFinalBattlePlayerCountVo);
    line("finalScene", war.guildBattleFinalBattleSceneInfo);
}

}  // namespace

void GuildWarDump::Write(std::ostream& out, const host::Facade& facade) {
    if (const auto* lord = facade.RetrieveProxy<GangLingZhuProxy>())
        Boss(out, *lord);
    else
        out << "guild boss: no model\n";
    // The one section without an else branch: when the facade has no such mediator, no line tells
    // of it.
    if (const auto* boxes = facade.RetrieveMediator<GangLingZhu_BoxMediator>(GangLingZhu_BoxMediator::NAME))
        Boxes(out, *boxes);
    if (const auto* carts = facade.RetrieveProxy<CashCarrierProxy>())
        Escort(out, *carts);
    else
        out << "escort: no model\n";
    if (const auto* tasks = facade.RetrieveProxy<GangTaskProxy>())
        Tasks(out, *tasks);
    else
        out << "guild tasks: no model\n";
    if (const auto* profit = facade.RetrieveProxy<GangProfitProxy>())
        Dividends(out, *profit);
    else
        out << "guild dividends: no model\n";
    // The mediator is looked up under kRegisteredName, the name RegisterGuildWarClasses files it
    // under. The result may be null, which Bonfire allows for.
    if (const auto* fire = facade.RetrieveProxy<FactionBonfireProxy>())
        Bonfire(out, *fire,
                facade.RetrieveMediator<FactionBonfireMediator>(FactionBonfireMediator::kRegisteredName));
    else
        out << "bonfire: no model\n";
    if (const auto* war = facade.RetrieveProxy<GuildBattlePreProxy>(GuildBattlePreProxy::NAME))
        War(out, *war, facade.RetrieveProxy<QOVActivityProxy>(QOVActivityProxy::NAME));
    else
        out << "guild war: no model\n";
}

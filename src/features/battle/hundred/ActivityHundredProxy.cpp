/*
 * Keeps the player's camp and the wave counts, and passes the server's answers on as show and hide
 * notifications. The two requests only send; the answers come back later through the response
 * methods. Here camp is set by responseBaiqiRaidCamp and the wave counts by responseBaiqiCampInfo,
 * and Reset clears all three. Where one window replaces others, the hides go out before the show.
 */
#include "features/battle/hundred/ActivityHundredProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/dialog/MessageBox.h"

namespace {

using N = NotificationConstant;

void Dialog(const std::string& text) {
    MessageBox::Show(ActivityHundredProxy::kTitle, text, {}, MessageBoxStyleType::OK, {}, {}, 0, {}, {},
                     CanvasLayerOption::Overlay);
}

}  // namespace

ActivityHundredProxy::ActivityHundredProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

ActivityHundredProxy* ActivityHundredProxy::Current() { return host::Registered<ActivityHundredProxy>(); }

void ActivityHundredProxy::Reset() {
    camp = 0;
    wave = 0;
    allWave = 0;
}

void ActivityHundredProxy::requestBaiqiMapEnter() {
    host::UserLines::Say("raid: request to enter the map");
    NetMgr::Instance().SendRequest(ByteArray::Create(ProtocolIn::CMD_BAIQI_MAP_ENTER));
}

void ActivityHundredProxy::requestBaiqiRankInfo(std::int32_t camp) {
    host::UserLines::Say("raid: request the ranking of camp " + std::to_string(camp));
    // The camp goes out as wire::Int32, unlike the varints used in the server's records, so the
    // two encodings must not be mixed up.
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_BAIQI_RANK_INFO, Message::BaiqiRankRequestRecord{camp}));
}

void ActivityHundredProxy::responseBaiqiCampInfo(std::int32_t campOf, std::int32_t leftTime,
                                                 std::int32_t shadowScore, std::int32_t windyScore,
                                                 std::int32_t waveOf, std::int32_t allWaveOf) {
    const ActivityHundredCampInfoVO info{campOf, leftTime, shadowScore, windyScore, waveOf, allWaveOf};
    // Stored before the time check, so the counts are current even when no bar is shown.
    wave = waveOf;
    allWave = allWaveOf;
    // With leftTime 1 the bar is shown; with 0 or less the player gets a dialog that the activity
    // is over, and the info is not sent on.
    if (leftTime > 0)
        NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_CAMPINFO, info);
    else
        Dialog("活动结束！");
}

void ActivityHundredProxy::responseBaiqiWaveInfo(const ActivityHundredWaveInfoVO& info) {
    // An open wave window is hidden first, although the same one is shown next with the new
    // result. The show has to stay last, or the hide would close the window just opened.
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_WAVEINFO);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_RESULTINFO);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_WAVEINFO, info);
}

void ActivityHundredProxy::responseBaiqiRaidMonsterInfo(const ActivityHundredRaidMonsterInfoVO& info) {
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_MONSTERINFO, info);
}

void ActivityHundredProxy::responseBaiqiRankInfo(const ActivityHundredRankInfoVO& info) {
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RANKINFO, info);
}

void ActivityHundredProxy::responseBaiqiResultInfo(const ActivityHundredRankInfoVO& info) {
    // The same three hides as for a wave's result, so the final result does not share the screen
    // with an older one.
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_WAVEINFO);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_RESULTINFO);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RESULTINFO, info);
}

void ActivityHundredProxy::responseBaiqiRaidMatch(const ActivityHundredRaidMatchVO& match) {
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RAIDMATCH, match);
}

void ActivityHundredProxy::responseBaiqiRaidEmpty() {
    // Without an opponent the raid counts as won. No match window follows, so the camp bar and the
    // camp banner are closed here.
    Dialog("本次战斗轮空，直接获胜！");
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_JOINCAMP);
}

void ActivityHundredProxy::responseBaiqiRaidCamp(std::int32_t newCamp) {
    // Stored before the notification, so a receiver that reads the proxy's camp already finds the
    // new one.
    camp = newCamp;
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_JOINCAMP, newCamp);
}

void ActivityHundredProxy::leaveCamp() {
    // Covers each of the seven windows this class can show; a window added to the raid needs its
    // hide in this list too.
    for (const char* hide : {N::HIDE_ACTIVITY_HUNDRED_JOINCAMP, N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1,
                             N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH, N::HIDE_ACTIVITY_HUNDRED_RANKINFO,
                             N::HIDE_ACTIVITY_HUNDRED_RESULTINFO, N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
                             N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO})
        NotifyFacade(hide);
}

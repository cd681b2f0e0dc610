/*
 * Handles the camp answers coming from the server. RegisterDecoders ties each opcode to a static
 * handler, which reads its record from the bytes, stores the values in CampProxy's m_campVO or the
 * role record, and then tells the views by redraw, notification or tip. The model is written
 * before the notifications go out, so that listeners read the new values. Result 1 means success
 * in the messages that carry a result code, and higher codes select a failure text. Proxies,
 * mediators and windows may be absent, so they are checked before use.
 */
#include "features/battle/camp/CampMessage.h"

#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/CampRecords.h"
#include "features/battle/camp/change/ChangeCampMediator.h"
#include "features/battle/camp/panel/QOVActivityPanelCampViewMediator.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace Message {

// The camp byte is read only after result 1. For other results `camp` keeps its default and must
// not be used.
CampJoinAnswerRecord CampJoinAnswerRecord::Read(ByteArray& msg) {
    CampJoinAnswerRecord record;
    record.result = msg.ReadByte();
    if (record.result == 1) record.camp = msg.ReadByte();
    return record;
}

// Both counts follow only a result of 1, and they are read in wire order: the current kills, then
// the maximum.
CampKillRewardRecord CampKillRewardRecord::Read(ByteArray& msg) {
    CampKillRewardRecord record;
    record.result = msg.ReadByte();
    if (record.result == 1) {
        record.killNum = msg.ReadVarint32();
        record.maxKillNum = msg.ReadVarint32();
    }
    return record;
}

// The scene id is read only after a result of 1, so a refusal takes a single byte from the
// message.
CampEnterRecord CampEnterRecord::Read(ByteArray& msg) {
    CampEnterRecord record;
    record.result = msg.ReadByte();
    if (record.result == 1) record.sceneId = msg.ReadVarint32();
    return record;
}

}  // namespace Message

namespace {

using N = NotificationConstant;

void Tip(const char* text) { PopTips::ShowPopTips(text); }

// The tip of a result code of a table; a code outside it shows nothing.
template <std::size_t Count>
void TipOf(std::int32_t result, const char* const (&texts)[Count]) {
    // Failure codes start at 2 because 1 is success, so code 2 maps to texts[0]. With three texts,
    // code 4 shows texts[2], while code 5 gives index 3 and shows nothing. Testing for 2 first
    // keeps 0, 1 and negative codes from turning into huge indexes in the unsigned cast.
    if (result >= 2 && static_cast<std::size_t>(result - 2) < Count) Tip(texts[result - 2]);
}

// Redraws the activity hall's camp page when it is there (1: the kill reward shows as taken).
void InitInfo(std::int32_t isFinish) {
    if (QOVActivityPanelCampViewMediator* panel = QOVActivityPanelCampViewMediator::Current())
        panel->InitInfo(isFinish != 0);
}

// Every join or change answer ends the window's walk, success or not.
void CloseChangeWindow() {
    // The confirmation step is closed before the window itself. When no window is open, as when
    // the answer comes late, nothing happens.
    if (ChangeCampMediator* window = ChangeCampMediator::Current()) {
        window->CloseEnsureOnClick();
        window->CloseOnClick();
    }
}

// The role record takes the camp joined; its readers redraw, then the camp badges.
void JoinedCamp(std::int32_t camp) {
    // The camp must be in the role record before the notifications are sent, since the first one
    // passes that record along. Without a role record neither notification is sent.
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return;
    role->roleBaseInfo().camp = camp;
    NotifyFacade(N::ROLE_BASE_INFO_UPDATE, role->roleBaseInfo());
    NotifyFacade(N::CHANGE_CAMP);
}

// "count name " for a piece "id|count"; none for a piece the item table cannot name.
std::optional<std::string> LostPiece(const std::string& piece) {
    // A piece "7|3" whose item 7 is named X gives "3X ": count and name adjoin, and the trailing
    // space separates it from the next piece. More or fewer than two parts, a part that is not a
    // number, or an unknown id gives nullopt.
    const std::vector<std::string> parts = StringUtil::Split(piece, '|');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
    const std::optional<std::int32_t> count = StringUtil::TryParseInt(parts[1]);
    if (!id || !count) return std::nullopt;
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(*id);
    if (!item) return std::nullopt;
    return std::to_string(*count) + item->name + " ";
}

}  // namespace

// Replaces the player's own figures in the camp model. The limit, recommendation, price and camp
// ground id are left alone, as other answers fill them. The page is redrawn with 0, so this
// refresh does not mark the kill reward as taken.
void CampMessage::GetCampBasicInfo(ByteArray& msg) {
    const Message::CampBasicInfoRecord record = Message::CampBasicInfoRecord::Read(msg);
    CampProxy* proxy = CampProxy::Current();
    if (!proxy) return;
    CampVO& vo = proxy->m_campVO;
    vo.m_zhangJianNum = record.zhangJianNum;
    vo.m_yinRenNum = record.yinRenNum;
    vo.m_camp = record.camp;
    vo.m_grade = record.grade;
    vo.m_exp = record.exp;
    vo.m_killNum = record.killNum;
    vo.m_maxKillNum = record.maxKillNum;
    InitInfo(0);
    NotifyFacade(N::CAMP_RED_POINT_INFO_UPDATE);
}

// The window closes whatever the result. Only result 1 touches the role record, and a code outside
// 1 to 3 closes the window without a tip.
void CampMessage::GetJoinCamp(ByteArray& msg) {
    const Message::CampJoinAnswerRecord record = Message::CampJoinAnswerRecord::Read(msg);
    CloseChangeWindow();
    switch (record.result) {
        case 1:
            JoinedCamp(record.camp);
            Tip("阵营加入成功！");
            break;
        case 2:
            Tip("已经有了阵营！");
            break;
        case 3:
            Tip("参数错误！");
            break;
        default:
            break;
    }
}

void CampMessage::GetChangeCamp(ByteArray& msg) {
    const Message::CampJoinAnswerRecord record = Message::CampJoinAnswerRecord::Read(msg);
    CloseChangeWindow();
    if (record.result == 1) {
        Tip("阵营转换成功！");
        JoinedCamp(record.camp);
        return;
    }
    // The order of the texts is the meaning of the codes: the first stands for 2 and the sixth for
    // 7. A new text belongs at the end, or the later codes would shift.
    static const char* const kFailures[] = {"等级不足！",   "必须无帮派才能转换阵营！",
                                            "元宝不足！",   "参数错误！",
                                            "cd时间未到！", "不能转换超过55%的阵营！"};
    TipOf(record.result, kFailures);
}

// On success the new rank goes to both the camp model and the role record, while the experience
// goes to the model alone. If CampProxy is absent the handler leaves early, so neither the role
// record nor the success tip is reached.
void CampMessage::GetJunJieUp(ByteArray& msg) {
    const Message::CampJunJieUpRecord record = Message::CampJunJieUpRecord::Read(msg);
    if (record.result == 1) {
        CampProxy* proxy = CampProxy::Current();
        if (!proxy) return;
        proxy->m_campVO.m_grade = record.grade;
        proxy->m_campVO.m_exp = record.exp;
        if (RoleInfoProxy* role = RoleInfoProxy::Current()) role->roleBaseInfo().grade = record.grade;
        InitInfo(0);
        Tip("进阶成功！");
        NotifyFacade(N::CAMP_RED_POINT_INFO_UPDATE);
        NotifyFacade(N::UPDATA_CAMPFIGHTINFO);
        return;
    }
    static const char* const kFailures[] = {"您还没有加入阵营！", "未达到突破等级！", "已经是最高军阶了！"};
    TipOf(record.result, kFailures);
}

void CampMessage::GetFullAndRecommend(ByteArray& msg) {
    const Message::CampRecommendRecord record = Message::CampRecommendRecord::Read(msg);
    CampProxy* proxy = CampProxy::Current();
    if (!proxy) return;
    proxy->m_campVO.m_limitCamp = record.limitCamp;
    proxy->m_campVO.m_recommendCamp = record.recommendCamp;
    // The notification comes after both values are stored, so a window opened by it can read the
    // limit and the recommendation from the model.
    NotifyFacade(N::UI_CHANGE_CAMP_OPEN);
}

// A granted reward brings fresh kill counts, which replace the old ones before the page is
// redrawn. InitInfo gets 1 here, unlike in the other handlers, so that the page shows the reward
// as taken.
void CampMessage::GetKillPeople(ByteArray& msg) {
    const Message::CampKillRewardRecord record = Message::CampKillRewardRecord::Read(msg);
    if (record.result == 1) {
        CampProxy* proxy = CampProxy::Current();
        if (!proxy) return;
        proxy->m_campVO.m_killNum = record.killNum;
        proxy->m_campVO.m_maxKillNum = record.maxKillNum;
        InitInfo(1);
        Tip("领取成功！");
        NotifyFacade(N::CAMP_RED_POINT_INFO_UPDATE);
        return;
    }
    static const char* const kFailures[] = {"您还没有加入阵营！", "未达到领取条件！"};
    TipOf(record.result, kFailures);
}

void CampMessage::GetChangeCampInfo(ByteArray& msg) {
    const Message::CampChangeInfoRecord record = Message::CampChangeInfoRecord::Read(msg);
    CampProxy* proxy = CampProxy::Current();
    if (!proxy) return;
    proxy->m_campVO.m_limitCamp = record.limitCamp;
    proxy->m_campVO.m_needGold = record.needGold;
    // The price is kept in the model as well as handed to an open window, so it is not lost when
    // no window is there to show it.
    if (ChangeCampMediator* window = ChangeCampMediator::Current()) window->ShowChangePrice(record.needGold);
}

void CampMessage::GetEnterResult(ByteArray& msg) {
    const Message::CampEnterRecord record = Message::CampEnterRecord::Read(msg);
    if (record.result == 1) {
        CampProxy* proxy = CampProxy::Current();
        if (!proxy) return;
        // The camp ground id is stored before the walk to that scene starts. Without the proxy the
        // handler returns and no walk is started.
        proxy->m_campVO.m_jinDiID = record.sceneId;
        SceneController::autoFindRoad(1, record.sceneId, 0, glm::vec3(0), 0, 0, {}, "", false, 0, 0);
        return;
    }
    static const char* const kFailures[] = {"等级不足！", "没有阵营不能加入！", "活动未开启！"};
    TipOf(record.result, kFailures);
}

void CampMessage::OnResponseCampPvpScore(ByteArray& msg) {
    const Message::CampPvpScoreRecord r = Message::CampPvpScoreRecord::Read(msg);
    // The positions matter to whoever reads the scores: indexes 0 to 2 hold the three progress
    // values and 3 to 5 the owners, in the same point order. Point 2, for example, has its
    // progress at 1 and its owner at 4. A new vector is made for each message, so a holder of the
    // earlier one keeps its values unchanged.
    auto scores = std::make_shared<std::vector<std::int32_t>>(
        std::vector<std::int32_t>{r.progress1, r.progress2, r.progress3, r.owner1, r.owner2, r.owner3});
    if (CampProxy* proxy = CampProxy::Current()) proxy->UpdateCampPvpScore(std::move(scores));
}

// Builds one sentence from the killer's name and the lost items, given as "id|count" pieces
// separated by commas. A piece that cannot be named is logged and skipped, and the tip is still
// shown with the others.
void CampMessage::OnResponseCampDieLost(ByteArray& msg) {
    const Message::CampDieLostRecord record = Message::CampDieLostRecord::Read(msg);
    std::string text = "你被" + record.killerName + "击杀，损失了";
    for (const std::string& piece : StringUtil::Split(record.lostItems, ',')) {
        if (const std::optional<std::string> shown = LostPiece(piece)) {
            text += *shown;
        } else {
            DebugUtil::log("camp: a lost item \"" + piece + "\" names no item; it is left out",
                           DebugUtil::WARNING);
        }
    }
    PopTips::ShowPopTips(text);
}

// A handler is reached through the command table only if it is registered here, so a new camp
// message needs its own line. The handlers are static and keep no state of their own, which lets
// them be passed as plain functions.
void CampMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_CAMP_GETCOUNT), &CampMessage::GetCampBasicInfo);
    table.Register(Opcode(P::CMD_CAMP_JOIN), &CampMessage::GetJoinCamp);
    table.Register(Opcode(P::CMD_CAMP_CHANGE), &CampMessage::GetChangeCamp);
    table.Register(Opcode(P::CMD_CAMP_UPJUNJIE), &CampMessage::GetJunJieUp);
    table.Register(Opcode(P::CMD_CAMP_RECOMMEND), &CampMessage::GetFullAndRecommend);
    table.Register(Opcode(P::CMD_CAMP_REWARD_KILLNUMWEEKLY), &CampMessage::GetKillPeople);
    table.Register(Opcode(P::CMD_CAMP_CHANGE_INFO), &CampMessage::GetChangeCampInfo);
    table.Register(Opcode(P::CMD_CAMP_GET_MAPID), &CampMessage::GetEnterResult);
    table.Register(Opcode(P::CMD_CAMP_SCORE), &CampMessage::OnResponseCampPvpScore);
    table.Register(Opcode(P::CMD_CAMP_DIE_LOST), &CampMessage::OnResponseCampDieLost);
}

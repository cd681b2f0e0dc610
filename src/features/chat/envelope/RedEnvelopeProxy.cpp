/*
 * Keeps the envelopes, welfare packets and grab counts, tells the screens when envelopes or counts
 * change, and decides which requests go out. A posting runs from sendRedEnvelope through the
 * checks of its kind to sendAdd; a grab by id runs through the status switch to the overload that
 * checks limits and sends. Both lean on state set earlier: sendType for the audience,
 * _willSendWelfareIdx for the chosen packet, and the two counts for the daily limits. A grab does
 * not raise those counts itself; they move when setTakedNum is called. Lookups return pointers
 * into the lists, so a result must not be kept across a change.
 */
#include "features/chat/envelope/RedEnvelopeProxy.h"

#include <algorithm>

#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "features/chat/envelope/RedEnvelopeWireRecords.h"
#include "features/chat/envelope/RedPacketPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// A guild member below this position may not post to the guild.
constexpr std::int32_t kLeastPostingPosition = 10;

bool HaveGuild() { return RedEnvelopeSeams::Instance().haveGuild(); }

// An absent or empty source list gives nullopt, while a list with envelopes but none for this
// audience gives an empty vector. Callers that test only for a value will miss the second case.
std::optional<std::vector<RedEnvelopeVO>> OfAudience(const std::optional<std::vector<RedEnvelopeVO>>& list,
                                                     std::int32_t audience) {
    if (!list || list->empty()) return std::nullopt;
    std::vector<RedEnvelopeVO> found;
    for (const RedEnvelopeVO& vo : *list)
        if (vo.sendType == audience) found.push_back(vo);
    return found;
}

}  // namespace

RedEnvelopDetailVo RedEnvelopDetailVo::Of(const RedEnvelopeVO& vo) {
    RedEnvelopDetailVo detail;
    detail.redType = vo.redType;
    // A key envelope shows its key in place of the message.
    detail.text = vo.redType == RedEnvelopeType::KEY ? vo.key : vo.content;
    detail.owner = vo.owner;
    detail.best = vo.best;
    detail.worst = vo.worst;
    detail.listPlayer = vo.listPlayer;
    detail.costItem = vo.costItem;
    return detail;
}

// Scans the rows in order and returns the first match, or null for an item without a row. The
// result points into the static table, not to a copy.
const RedPacketPo* RedPacketPo::ByRequireItem(std::int32_t itemId) {
    const std::vector<RedPacketPo>& rows = StaticDataManager::Instance().GetStaticData<RedPacketPo>();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [itemId](const RedPacketPo& po) { return po.RequireItem == itemId; });
    return row == rows.end() ? nullptr : &*row;
}

RedEnvelopeProxy::RedEnvelopeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RedEnvelopeProxy* RedEnvelopeProxy::Current() { return host::Registered<RedEnvelopeProxy>(); }

// The lists are emptied but stay present, so after a reset a list that had arrived reads as empty
// and not as never received. No notification is sent.
void RedEnvelopeProxy::Reset() {
    if (listRedEnvelope) listRedEnvelope->clear();
    if (listRedEnvelopeWelfare) listRedEnvelopeWelfare->clear();
    sendType = RedEnvelopeSendType::WORLD;
    _takedWorld = 0;
    _takedGuild = 0;
    _willSendWelfareIdx = 0;
}

// Replaces the list whole, which ends the life of every pointer getRedEnvelop gave out before.
void RedEnvelopeProxy::updatelistRedEnvelope(std::vector<RedEnvelopeVO> list) {
    listRedEnvelope = std::move(list);
    SendNotification(N::RED_ENVELOPE_UPDATE_ALL);
}

// Merges by id. A known envelope is overwritten in its place, so the order holds, and only that
// one is announced. A new one goes to the end and the whole list is announced, with a further
// notification if it can still be taken.
void RedEnvelopeProxy::addRedEnvelop(const RedEnvelopeVO& vo) {
    if (!listRedEnvelope) listRedEnvelope.emplace();
    for (RedEnvelopeVO& known : *listRedEnvelope) {
        if (known.id != vo.id) continue;
        known = vo;
        SendNotification(N::RED_ENVELOPE_UPDATE_ONE, vo);
        // Leaving at once matters: a listener may have changed the list, and the loop's iterators
        // would no longer be good.
        return;
    }
    listRedEnvelope->push_back(vo);
    SendNotification(N::RED_ENVELOPE_UPDATE_ALL);
    if (vo.status == RedEnvelopeStateType::UNTAKE) SendNotification(N::RED_ENVELOPE_NEW_RED_ADD);
}

void RedEnvelopeProxy::delRedEnvelope(std::int32_t id) {
    if (!listRedEnvelope) return;
    const auto found = std::find_if(listRedEnvelope->begin(), listRedEnvelope->end(),
                                    [id](const RedEnvelopeVO& vo) { return vo.id == id; });
    // An unknown id changes nothing and sends nothing, so a repeated delete does no harm.
    if (found == listRedEnvelope->end()) return;
    listRedEnvelope->erase(found);
    SendNotification(N::RED_ENVELOPE_UPDATE_ALL);
}

// Unlike delRedEnvelope, this sends no notification; a caller that needs the screens redrawn has
// to announce the change.
void RedEnvelopeProxy::removeGuildRedEnvelope() {
    if (!listRedEnvelope) return;
    std::erase_if(*listRedEnvelope,
                  [](const RedEnvelopeVO& vo) { return vo.sendType == RedEnvelopeSendType::GUILD; });
}

// Null means no list yet or no such id. The pointer holds only until the list next changes.
const RedEnvelopeVO* RedEnvelopeProxy::getRedEnvelop(std::int32_t id) const {
    if (!listRedEnvelope) return nullptr;
    for (const RedEnvelopeVO& vo : *listRedEnvelope)
        if (vo.id == id) return &vo;
    return nullptr;
}

std::optional<std::vector<RedEnvelopeVO>> RedEnvelopeProxy::getWorldRedEnveloped() const {
    return OfAudience(listRedEnvelope, RedEnvelopeSendType::WORLD);
}

std::optional<std::vector<RedEnvelopeVO>> RedEnvelopeProxy::getGuidRedEnveloped() const {
    return OfAudience(listRedEnvelope, RedEnvelopeSendType::GUILD);
}

// Counts the envelopes the player can still grab today, not all that are open. With 18 of 20 world
// grabs used and 5 untaken world envelopes, the world part is min(5, 2) = 2.
std::int32_t RedEnvelopeProxy::getUnTakedRed() const {
    std::int32_t world = 0;
    std::int32_t guild = 0;
    if (listRedEnvelope) {
        for (const RedEnvelopeVO& vo : *listRedEnvelope) {
            if (vo.status != RedEnvelopeStateType::UNTAKE) continue;
            if (vo.sendType == RedEnvelopeSendType::WORLD && _takedWorld < maxWorldTaked) ++world;
            if (vo.sendType == RedEnvelopeSendType::GUILD && _takedGuild < maxGuildTaked) ++guild;
        }
    }
    // The outer max covers a count above the limit: 25 grabs give min(0, -5) = -5, which must not
    // eat into the other audience's part.
    return std::max(0, std::min(world, maxWorldTaked - _takedWorld)) +
           std::max(0, std::min(guild, maxGuildTaked - _takedGuild));
}

// The first untaken envelope in list order decides the audience; the daily limits play no part.
// Without one the answer is the world.
std::int32_t RedEnvelopeProxy::getOpenSendType() const {
    if (listRedEnvelope)
        for (const RedEnvelopeVO& vo : *listRedEnvelope)
            if (vo.status == RedEnvelopeStateType::UNTAKE) return vo.sendType;
    return RedEnvelopeSendType::WORLD;
}

void RedEnvelopeProxy::setTakedNum(std::int32_t world, std::int32_t guild) {
    _takedWorld = world;
    _takedGuild = guild;
    SendNotification(N::RED_ENVELOPE_UPDATE_TAKE_NUM);
}

// The membership test comes first so that a player without a guild gets the matching tip.
bool RedEnvelopeProxy::guildPostingAllowed() const {
    if (!HaveGuild()) {
        PopTips::ShowPopTips("您当前还没有帮派");
        return false;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The comparison includes the limit: position 10 is refused and 11 passes. A missing role
    // proxy is refused as well.
    if (!role || role->roleBaseInfo().position <= kLeastPostingPosition) {
        PopTips::ShowPopTips("需要帮派职位转正后");
        return false;
    }
    return true;
}

void RedEnvelopeProxy::RefreshOwnGuild() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (role) RedEnvelopeSeams::Instance().queryGuild(role->roleBaseInfo().guildId, true);
}

void RedEnvelopeProxy::sendRedEnvelope(std::int32_t redType, std::int32_t num, std::int32_t value,
                                       const std::string& key) {
    // Welfare packets go to the guild only, and this has to be set before the next line so that
    // they pass the guild checks too. The field keeps the value afterwards, so the sending screen
    // opens on the guild next time.
    if (redType == RedEnvelopeType::WELFARE) sendType = RedEnvelopeSendType::GUILD;
    // Returns before the close notification, so a failed guild check leaves the sending screen
    // open.
    if (sendType == RedEnvelopeSendType::GUILD && !guildPostingAllowed()) return;
    if (redType == RedEnvelopeType::WELFARE)
        sendWelfare();
    else
        sendByKind(redType, num, value, key);
    // Goes out as soon as the kind's method returns, without waiting for the server's answer.
    SendNotification(N::RED_ENVELOPE_SEND_UI_CLOSE);
}

void RedEnvelopeProxy::sendByKind(std::int32_t redType, std::int32_t num, std::int32_t value,
                                  const std::string& key) {
    // Just these three kinds are paid for with the player's ingots; another kind is dropped
    // without a tip.
    if (redType != RedEnvelopeType::NORMAL && redType != RedEnvelopeType::LUCK &&
        redType != RedEnvelopeType::KEY)
        return;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without a resource proxy the balance counts as 0, so any positive value is refused.
    const std::int32_t ingots = points ? points->getPoint(ResourcePointType::GOLDINGOT) : 0;
    // The balance is tested before the minimum. With 50 ingots, a NORMAL envelope of 200 gets the
    // balance tip, while one of 50 passes here and gets the tip about the least 100.
    if (ingots < value) {
        PopTips::ShowPopTips("大侠，您的元宝不足");
        return;
    }
    const std::int32_t least = getMinGoldByType(redType);
    if (value < least) {
        PopTips::ShowPopTips("大侠，最少要包" + std::to_string(least) + "元宝哦");
        return;
    }
    std::string text = key;
    if (text.empty()) text = redType == RedEnvelopeType::NORMAL ? "大家快来抢红包啦" : "快来抢红包啦";
    sendAdd(redType, value, num, text, 0);
}

// The packet comes from _willSendWelfareIdx, which the sending screen sets. Value and count go out
// as 0, and the packet's idx tells which one is meant. An index with no packet is logged and
// nothing is sent.
void RedEnvelopeProxy::sendWelfare() {
    const RedEnvelopeWelfareVO* packet = getRedEnvelopeWelfareVO(_willSendWelfareIdx);
    if (!packet) {
        DebugUtil::log("福利红包未找到", DebugUtil::ERROR);
        return;
    }
    sendAdd(RedEnvelopeType::WELFARE, 0, 0, "快来抢红包啦", packet->idx);
}

// Takes value before num, the reverse of sendRedEnvelope. Both are plain 32-bit integers, so a
// swapped call would compile without complaint.
void RedEnvelopeProxy::sendAdd(std::int32_t redType, std::int32_t value, std::int32_t num,
                               const std::string& text, std::int64_t idx) const {
    NetMgr* net = NetMgr::Existing();
    // Without a connection the posting is dropped and not queued.
    if (!net) return;
    // The fields are filled by position, so their order must match AddRequest. The same text fills
    // two of them.
    const Message::envelope::AddRequest request{sendType, redType, value, num, text, text, idx};
    net->SendWritten(ProtocolIn::CMD_REDPACKET_ADD, wire::Fields(request));
}

// Checks the audience's limits, then sends. The limits are inclusive: with 19 grabs the request
// goes out, with 20 it gets the tip. Status is not looked at here; the overload by id does that.
void RedEnvelopeProxy::takeRedEnvelope(std::int32_t id, std::int32_t redType, std::int32_t senType,
                                       const std::string& key) {
    if (senType == RedEnvelopeSendType::GUILD) {
        if (!HaveGuild()) {
            PopTips::ShowPopTips("您当前还没有帮派");
            return;
        }
        if (_takedGuild >= maxGuildTaked) {
            PopTips::ShowPopTips("今日领取帮派红包已达上限");
            return;
        }
    } else if (senType == RedEnvelopeSendType::WORLD && _takedWorld >= maxWorldTaked) {
        PopTips::ShowPopTips("今日领取世界红包已达上限");
        return;
    }
    NetMgr* net = NetMgr::Existing();
    if (!net) return;
    const Message::envelope::RobRequest request{id, senType, redType, key};
    net->SendWritten(ProtocolIn::CMD_REDPACKET_ROB, wire::Fields(request));
}

void RedEnvelopeProxy::takeRedEnvelope(std::int32_t id) {
    const RedEnvelopeVO* vo = getRedEnvelop(id);
    // The envelope may have been deleted since the screen drew it; such a click is ignored.
    if (!vo) return;
    switch (vo->status) {
        case RedEnvelopeStateType::UNTAKE:
            // A key envelope can't be requested yet, as the player must first enter its key, so
            // this opens the entry screen.
            if (vo->redType == RedEnvelopeType::KEY)
                SendNotification(N::RED_ENVELOPE_TAKE_UI_OPEN, *vo);
            else
                takeRedEnvelope(vo->id, vo->redType, vo->sendType, vo->key);
            return;
        case RedEnvelopeStateType::ALREADYTAKE:
        case RedEnvelopeStateType::EMPTY:
            PopTips::ShowPopTips("红包已抢光");
            return;
        default:
            return;
    }
}

// Tries just the first untaken envelope in list order. The return after the call also keeps the
// loop off a list that a listener may have changed.
void RedEnvelopeProxy::quickTakeRedEnvelope() {
    if (!listRedEnvelope) return;
    for (const RedEnvelopeVO& vo : *listRedEnvelope) {
        if (vo.status != RedEnvelopeStateType::UNTAKE) continue;
        takeRedEnvelope(vo.id);
        return;
    }
}

void RedEnvelopeProxy::takeAnswer(std::int32_t id, std::int32_t answerSendType, std::int32_t redType,
                                  std::int32_t value) {
    const RedEnvelopeVO* vo = getRedEnvelop(id);
    // An answer for an envelope no longer in the list is dropped, and no result screen opens for
    // it.
    if (!vo) return;
    // Copied before the notification: a screen that hears it may change the list.
    const bool keyed = vo->redType == RedEnvelopeType::KEY;
    const std::string key = vo->key;
    SendNotification(N::RED_ENVELOPE_END_UI_OPEN, RedEnvelopEndVO{id, value, redType, vo->costItem});
    if (!keyed) return;
    // An answerSendType of 0 speaks on channel 1011 and any other value on 1019.
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendChat(key, answerSendType == 0 ? kWorldChannel : kGuildChannel, true, 0, false);
}

void RedEnvelopeProxy::clearWelfare() {
    if (listRedEnvelopeWelfare) listRedEnvelopeWelfare->clear();
}

void RedEnvelopeProxy::addWelfareRed(std::int64_t index, std::int32_t num, std::int32_t itemId,
                                     std::int64_t createTime, std::int64_t expireTime) {
    // Made before the count is tested, so a record with no packets still marks the welfare list as
    // received.
    if (!listRedEnvelopeWelfare) listRedEnvelopeWelfare.emplace();
    if (num <= 0) return;
    RedEnvelopeWelfareVO packet;
    packet.idx = index;
    packet.awardItem = std::to_string(itemId);
    packet.createTime = createTime;
    packet.expireTime = expireTime;
    // An item without a row still yields a packet, with its award fields left at their defaults.
    if (const RedPacketPo* row = RedPacketPo::ByRequireItem(itemId)) {
        packet.awardNum = row->AwardNum;
        packet.awardName = row->AwardName;
        packet.awardIcon = row->AwardIcon;
        packet.timeLimit = row->TimeLimit;
    }
    // A record with num 3 becomes three equal entries under one idx, and getRedEnvelopeWelfareVO
    // returns the first of them.
    listRedEnvelopeWelfare->insert(listRedEnvelopeWelfare->end(), static_cast<std::size_t>(num), packet);
}

const RedEnvelopeWelfareVO* RedEnvelopeProxy::getRedEnvelopeWelfareVO(std::int64_t idx) const {
    if (!listRedEnvelopeWelfare) return nullptr;
    for (const RedEnvelopeWelfareVO& packet : *listRedEnvelopeWelfare)
        if (packet.idx == idx) return &packet;
    return nullptr;
}

void RedEnvelopeProxy::clearExpire() {
    if (!listRedEnvelopeWelfare) return;
    // The division brings the clock to the unit of expireTime. A clock of 5999 gives 5, so a
    // packet expiring at 5 is removed and one at 6 stays.
    const std::int64_t now = GameApp::getServerTime() / 1000;
    std::erase_if(*listRedEnvelopeWelfare,
                  [now](const RedEnvelopeWelfareVO& packet) { return packet.expireTime <= now; });
}

// A kind outside the three has no minimum and gets 0, welfare among them.
std::int32_t RedEnvelopeProxy::getMinGoldByType(std::int32_t type) {
    switch (type) {
        case RedEnvelopeType::NORMAL:
            return MinGoldNormal;
        case RedEnvelopeType::LUCK:
            return MinGoldLuck;
        case RedEnvelopeType::KEY:
            return MinGoldKey;
        default:
            return 0;
    }
}

std::int32_t RedEnvelopeProxy::getMinNumByType(std::int32_t type) {
    switch (type) {
        case RedEnvelopeType::NORMAL:
            return MinNumNormal;
        case RedEnvelopeType::LUCK:
            return MinNumLuck;
        case RedEnvelopeType::KEY:
            return MinNumKey;
        default:
            return 0;
    }
}

// For KEY the least and the most are both 10, so its share count is fixed. Other kinds get 0 here,
// which callers must not pass to a clamp without checking it against the minimum.
std::int32_t RedEnvelopeProxy::getMaxNumByType(std::int32_t type) {
    switch (type) {
        case RedEnvelopeType::NORMAL:
            return MaxNumNormal;
        case RedEnvelopeType::LUCK:
            return MaxNumLuck;
        case RedEnvelopeType::KEY:
            return MaxNumKey;
        default:
            return 0;
    }
}

// The companion requests, each built here and nowhere else. The ids the server's reply does not
// repeat are remembered for the reply (curId, pointDic, skillId).

#include <algorithm>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/TypedRequest.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanWireRecords.h"

namespace {

using P = ProtocolIn;

// Builds one message per companion action, a command followed by its fields, and hands it to
// NetMgr. The order and width of the writes are the wire format, so they cannot be rearranged
// freely. Plain messages go through Send or SendId, while the line-up and the rename are laid out
// by records. Where curId, pointDic or skillId is kept for the reply, it is stored before the
// send; there is one slot of each, so a later request overwrites the earlier one's values.
void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }
void SendId(std::int32_t command, std::int64_t id) { Send(ByteArray(command).WriteLong(id)); }

// A stat missing from the map counts as 0 points, so callers may pass only the stats they change.
std::int32_t Of(const std::map<std::int32_t, std::int32_t>& dic, std::int32_t key) {
    const auto found = dic.find(key);
    return found == dic.end() ? 0 : found->second;
}

}  // namespace

void TovanProxy::RequestHeroList() {
    // Emptied before the request leaves, so list queries find nothing until the list is filled
    // again. Records held elsewhere stay alive through their shared pointers.
    tovanVOList.clear();
    Send(ByteArray(P::CMD_HERO_LIST));
}

void TovanProxy::RequestHeroAddPointWay(std::int64_t id, const std::map<std::int32_t, std::int32_t>& dic) {
    pointDic = dic;
    curId = id;
    ByteArray message(P::CMD_HERO_ADDPOINTWAY);
    message.WriteLong(id);
    // Sends five bytes in key order, with no keys: {1: 2, 3: 1} goes out as 2, 0, 1, 0, 0. A value
    // must fit 0 to 255, as the cast drops higher bits.
    for (std::int32_t key = 1; key <= 5; ++key) message.WriteByte(static_cast<std::uint8_t>(Of(dic, key)));
    Send(message);
}

void TovanProxy::RequestHeroResetAddPoint(std::int64_t id) {
    curId = id;
    SendId(P::CMD_HERO_RESETADDPOINT, id);
}

void TovanProxy::RequestHeroConfirmAddPoint(std::int64_t id,
                                            const std::map<std::int32_t, std::int32_t>& dic) {
    curId = id;
    pointDic = dic;
    // The current stats are needed for the totals below, so an id that is not in the list sends
    // nothing.
    const Tovan vo = GetTovanVO(id);
    if (vo == nullptr) return;
    ByteArray message(P::CMD_HERO_CONFIRMADDPOINT);
    // Sends new totals, not the points added: arm 10 with {1: 3} goes out as 13, and stats without
    // an entry go out at their current value.
    message.WriteLong(id)
        .WriteInt(vo->arm + Of(dic, 1))
        .WriteInt(vo->savvy + Of(dic, 2))
        .WriteInt(vo->body + Of(dic, 3))
        .WriteInt(vo->breathing + Of(dic, 4))
        .WriteInt(vo->bone + Of(dic, 5));
    Send(message);
}

void TovanProxy::RequestHeroXiLian(std::int64_t id) { SendId(P::CMD_HERO_XILIAN, id); }

void TovanProxy::RequestHeroSkillLearn(std::int64_t heroId, std::int32_t sid) {
    curId = heroId;
    Send(ByteArray(P::CMD_HEROSKILL_LEARN).WriteLong(heroId).WriteInt(sid));
}

void TovanProxy::RequestHeroSkillLock(std::int64_t heroId, std::int32_t sid) {
    // The lock request keeps the skill as well as the companion; the learn request above keeps
    // only the companion.
    skillId = sid;
    curId = heroId;
    Send(ByteArray(P::CMD_HEROSKILL_LOCK).WriteLong(heroId).WriteInt(sid));
}

void TovanProxy::RequestHeroSaveXiLian(std::int64_t id) {
    curId = id;
    SendId(P::CMD_HERO_SAVEXILIAN, id);
}

// The aptitude type travels in one byte and the item id in four, so the two cannot trade places.
void TovanProxy::RequestHeroAddZiZhi(std::int64_t heroId, std::int32_t aptitudeType, std::int32_t itemId) {
    curId = heroId;
    Send(ByteArray(P::CMD_HERO_ADDZIZHI)
             .WriteLong(heroId)
             .WriteByte(static_cast<std::uint8_t>(aptitudeType))
             .WriteInt(itemId));
}

void TovanProxy::RequestViewHeroXiLian(std::int64_t id) { SendId(P::CMD_VIEW_HERO_XILIAN, id); }

bool TovanProxy::RequestHeroChangeName(std::int64_t heroId, const std::string& name) {
    // A typed name the wire cannot carry leaves the request unsent, with a logged error and a tip.
    const tovan::NameRecord record{heroId, name};
    return SendTyped(NetMgr::Instance(), P::CMD_HERO_CHANGENAME, wire::Fields(record));
}

void TovanProxy::RequestHeroRecycleItem(std::int64_t heroId) { SendId(P::CMD_HERO_RECYCLEITEM, heroId); }

void TovanProxy::RequestHeroUpLvUseItem(std::int64_t heroId, std::int32_t itemId) {
    Send(ByteArray(P::CMD_HERO_UPLV_USEITEM).WriteLong(heroId).WriteInt(itemId));
}

void TovanProxy::RequestHeroUpLvOne(std::int64_t heroId) { SendId(P::CMD_HERO_UPLV_ONE, heroId); }
void TovanProxy::RequestHeroUpLvHighest(std::int64_t heroId) { SendId(P::CMD_HERO_UPLV_HIGHEST, heroId); }

void TovanProxy::RequestHeroLineUp(const std::map<std::int32_t, std::int64_t>& posDic) {
    // Takes exactly three entries, meant for positions 0, 1 and 2. An empty position has to be
    // passed with id 0, as in {0: 7, 1: 0, 2: 9}; leaving it out makes the size 2 and nothing is
    // sent.
    if (posDic.size() != 3) return;
    const auto at = [&](std::int32_t pos) {
        const auto found = posDic.find(pos);
        return found == posDic.end() ? std::int64_t{0} : found->second;
    };
    Send(wire::Outgoing(P::CMD_HERO_LINEUP, tovan::LineUpRecord{at(0), at(1), at(2)}));
}

void TovanProxy::RequestHeroLock(std::int64_t heroId) { SendId(P::CMD_HERO_LOCK, heroId); }
// Carries only the id and no wanted state. The two rest methods at the end of the file send this
// same message.
void TovanProxy::RequestHeroSetIsFight(std::int64_t heroId) { SendId(P::CMD_HERO_SET_ISFIGHT, heroId); }

// The value is narrowed to one byte, so it has to fit 0 to 255.
void TovanProxy::RequestHeroSetPriority(std::int32_t check) {
    Send(ByteArray(P::CMD_HERO_SET_PRIORITY).WriteByte(static_cast<std::uint8_t>(check)));
}

void TovanProxy::requestHeorIsFightInfo() { Send(ByteArray(P::CMD_HERO_ISFIGHT_INFO)); }
void TovanProxy::RequestHeroGetReliveList() { Send(ByteArray(P::CMD_HERO_GETRELIVELIST)); }

void TovanProxy::RequestHeroGetAttribute(std::int64_t heroId) {
    curId = heroId;
    SendId(P::CMD_HERO_GETATTRIBUTE, heroId);
}

void TovanProxy::RequestTovanRebirth(std::int64_t heroId) { SendId(P::CMD_HERO_ZHUANSHENG, heroId); }

void TovanProxy::RequestTovanFoster(std::int64_t heroId, std::int32_t fosterType) {
    Send(ByteArray(P::CMD_HERO_FOSTER).WriteLong(heroId).WriteInt(fosterType));
}

void TovanProxy::RequestTovanBreaktrough(std::int64_t heroId) { SendId(P::CMD_HERO_BREAKTROUGH, heroId); }

void TovanProxy::RequestTovanDevour(std::int64_t id, const std::vector<std::int64_t>& devoured) {
    // The count travels in one byte: at most 255 ids.
    const std::size_t n = std::min<std::size_t>(devoured.size(), 255);
    ByteArray message(P::CMD_HERO_PHAGO);
    message.WriteLong(id).WriteByte(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) message.WriteLong(devoured[i]);
    Send(message);
}

void TovanProxy::RequestTovanLearnPassiveSkill(std::int64_t heroId, std::int32_t skill,
                                               const std::vector<std::int32_t>& locked) {
    // The locked ids follow the same rule as the devoured ones: a one-byte count, then that many
    // values, here four bytes each.
    const std::size_t n = std::min<std::size_t>(locked.size(), 255);
    ByteArray message(P::CMD_HERO_LEARNPASSIVESKILL);
    message.WriteLong(heroId).WriteInt(skill).WriteByte(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) message.WriteInt(locked[i]);
    Send(message);
}

void TovanProxy::RequestTovanDecompose(std::int64_t heroId) { SendId(P::CMD_HERO_DECOMPOSE, heroId); }

// Sends for whatever curFightingTovan holds, without looking at its isFight; with none held it
// does nothing.
void TovanProxy::setPetOffBattle() {
    if (curFightingTovan) RequestHeroSetIsFight(curFightingTovan->id);
}

void TovanProxy::OnekeyRecoveryPet() {
    // The flag is tested because the message cannot say "rest": a companion no longer fighting
    // must not be sent it from here.
    if (curFightingTovan && curFightingTovan->isFight == 1) RequestHeroSetIsFight(curFightingTovan->id);
}

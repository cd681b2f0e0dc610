/*
 * Applies the companion replies to the model held by TovanProxy. RegisterDecoders ties the
 * commands to the decoders. A typical decoder checks the result byte through Succeeded, reads its
 * record, finds the companion by the record's id or by the proxy's `curId`, changes that shared
 * object in place and raises a notification. Some replies bring no values, so their decoders
 * depend on `curId` and `pointDic` still holding what was asked for. A rerolled companion waits in
 * `tovanVOXiLianDic` until HeroSaveXiLian copies it over the listed one.
 */
#include "features/companions/model/TovanMessage.h"

#include <algorithm>
#include <any>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/math/BoundedInt.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanWireRecords.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

namespace {

using N = NotificationConstant;
using Tovan = TovanProxy::Tovan;

// Pairs a result byte with the text key of its tip. The key is a bare pointer, so its string must
// outlive the call; the decoders pass literals.
struct Refusal {
    std::uint8_t result;
    const char* key;
};

// The result byte of a reply; a listed refusal shows its tip. True for a success.
bool Succeeded(ByteArray& msg, std::initializer_list<Refusal> refusals) {
    const std::uint8_t result = msg.ReadByte();
    // Only the result byte has been consumed here, so after a success the caller's record starts
    // at the current read position.
    if (result == 1) return true;
    for (const Refusal& refusal : refusals)
        if (refusal.result == result) PopTips::ShowPopTips(LocalizationText::GetText(refusal.key));
    // A result missing from the list is refused without a tip, so an empty list makes every
    // refusal silent.
    return false;
}

void Tip(const char* key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// The companion in battle as a body (a copy of its record), or no body without one.
void RaiseFightInfo(const Tovan& fighting) {
    // The body holds a TovanVO by value, not the shared pointer. Listeners keep a snapshot that
    // later decoders don't alter, so a change they should see needs another call.
    NotifyFacade(N::UPDATE_TOVAN_IS_FIGHT_INFO, fighting ? std::any(TovanVO(*fighting)) : std::any());
}

// Copies the six caps from anything with fields of these names: a wire record, or another TovanVO
// when HeroSaveXiLian applies a kept reroll. Caps and current values are copied apart because
// HeroBreaktrough changes only the caps and HeroFoster only the current values.
template <class Record>
void CopyCaps(TovanVO& vo, const Record& r) {
    vo.attackApMax = r.attackApMax;
    vo.defenceApMax = r.defenceApMax;
    vo.fireApMax = r.fireApMax;
    vo.lifeApMax = r.lifeApMax;
    vo.preciseApMax = r.preciseApMax;
    vo.tenacityApMax = r.tenacityApMax;
}

// The counterpart of CopyCaps for the six current values. HeroFoster must save the old values
// before calling it, as they are overwritten here.
template <class Record>
void CopyCurrent(TovanVO& vo, const Record& r) {
    vo.attackApCur = r.attackApCur;
    vo.defenceApCur = r.defenceApCur;
    vo.fireApCur = r.fireApCur;
    vo.lifeApCur = r.lifeApCur;
    vo.preciseApCur = r.preciseApCur;
    vo.tenacityApCur = r.tenacityApCur;
}

// Removes the first match only, so a second equal entry stays. A value the list doesn't hold
// changes nothing.
void Erase(std::vector<std::int32_t>& list, std::int32_t value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// Skips empty pointers and drops the first record with this id. Only the list's reference goes: a
// record also held elsewhere, as `curTovanVO` may hold it, lives on until that pointer is cleared
// too.
void RemoveRecord(std::vector<Tovan>& list, std::int64_t id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Tovan& vo) { return vo && vo->id == id; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

// The three level-up commands share HeroUpLv, so their replies must keep one layout. The other
// commands have a decoder each.
void TovanMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_HERO_CREATE), &TovanMessage::HeroCreate);
    table.Register(Opcode(P::CMD_HERO_LIST), &TovanMessage::HeroList);
    table.Register(Opcode(P::CMD_HERO_ADDPOINTWAY), &TovanMessage::HeroAddPointWay);
    table.Register(Opcode(P::CMD_HERO_RESETADDPOINT), &TovanMessage::HeroResetAddPoint);
    table.Register(Opcode(P::CMD_HERO_CONFIRMADDPOINT), &TovanMessage::HeroConfirmAddPoint);
    table.Register(Opcode(P::CMD_HERO_XILIAN), &TovanMessage::HeroXiLian);
    table.Register(Opcode(P::CMD_HEROSKILL_LEARN), &TovanMessage::HeroSkillLearn);
    table.Register(Opcode(P::CMD_HEROSKILL_LOCK), &TovanMessage::HeroSkillLock);
    table.Register(Opcode(P::CMD_HERO_SAVEXILIAN), &TovanMessage::HeroSaveXiLian);
    table.Register(Opcode(P::CMD_HERO_ADDZIZHI), &TovanMessage::HeroAddZiZhi);
    table.Register(Opcode(P::CMD_VIEW_HERO_XILIAN), &TovanMessage::ViewHeroXiLian);
    table.Register(Opcode(P::CMD_HERO_CHANGENAME), &TovanMessage::HeroChangeName);
    table.Register(Opcode(P::CMD_HERO_RECYCLEITEM), &TovanMessage::HeroRecycleItem);
    table.Register(Opcode(P::CMD_HERO_UPLV_USEITEM), &TovanMessage::HeroUpLv);
    table.Register(Opcode(P::CMD_HERO_UPLV_ONE), &TovanMessage::HeroUpLv);
    table.Register(Opcode(P::CMD_HERO_UPLV_HIGHEST), &TovanMessage::HeroUpLv);
    table.Register(Opcode(P::CMD_HERO_LINEUP), &TovanMessage::HeroLineUp);
    table.Register(Opcode(P::CMD_HERO_LOCK), &TovanMessage::HeroLock);
    table.Register(Opcode(P::CMD_HERO_SET_ISFIGHT), &TovanMessage::HeroSetIsFight);
    table.Register(Opcode(P::CMD_HERO_SET_PRIORITY), &TovanMessage::HeroSetPriority);
    table.Register(Opcode(P::CMD_HERO_ISFIGHT_INFO), &TovanMessage::HeroIsFightInfo);
    table.Register(Opcode(P::CMD_HERO_DEAD), &TovanMessage::HeroDead);
    table.Register(Opcode(P::CMD_HERO_GETRELIVELIST), &TovanMessage::HeroGetReliveList);
    table.Register(Opcode(P::CMD_HERO_GETATTRIBUTE), &TovanMessage::HeroGetAttribute);
    table.Register(Opcode(P::CMD_HERO_TOTALLV), &TovanMessage::HeroTotalLv);
    table.Register(Opcode(P::CMD_HERO_ZHUANSHENG), &TovanMessage::HeroRebirth);
    table.Register(Opcode(P::CMD_HERO_FOSTER), &TovanMessage::HeroFoster);
    table.Register(Opcode(P::CMD_HERO_BREAKTROUGH), &TovanMessage::HeroBreaktrough);
    table.Register(Opcode(P::CMD_HERO_PHAGO), &TovanMessage::HeroDevour);
    table.Register(Opcode(P::CMD_HERO_LEARNPASSIVESKILL), &TovanMessage::HeroLearnPassiveSkill);
    table.Register(Opcode(P::CMD_HERO_DECOMPOSE), &TovanMessage::HeroDecompose);
    table.Register(Opcode(P::CMD_HERO_POWER), &TovanMessage::HeroPower);
}

// Leaves the message body unread and builds no record from it. The new companion enters the model
// when the list requested here comes back through HeroList.
void TovanMessage::HeroCreate(ByteArray&) {
    if (SystemOpenProxy* open = SystemOpenProxy::Current())
        open->saveSystemOpenStateByType(SystemOpenTriggerType::GET_HERO, 0);
    if (TovanProxy* proxy = TovanProxy::Current()) proxy->RequestHeroList();
}

// Rebuilds the list from new objects instead of updating the old ones. A pointer taken from the
// list earlier therefore no longer refers to a listed record, even if the id is the same.
void TovanMessage::HeroList(ByteArray& msg) {
    const tovan::ListRecord record = tovan::ListRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    proxy->tovanVOList.clear();
    proxy->tovanVOList.reserve(record.list.size());
    for (const tovan::ListEntry& entry : record.list) {
        auto vo = std::make_shared<TovanVO>();
        vo->SetData(entry);
        vo->rebirthCount = entry.rebirthCount;
        vo->devourLv = entry.devourLv;
        vo->devourExp = entry.devourExp;
        vo->breaktrough = entry.breaktrough;
        vo->skillListZ = entry.skillListZ;
        vo->skillListB = entry.skillListB;
        vo->sameTagList = entry.sameTagList;
        vo->power = entry.power;
        proxy->tovanVOList.push_back(std::move(vo));
    }
    // Comes after the loop so that listeners find the full list, not one half filled.
    proxy->RefreshTovanData();
}

// The reply confirms the allocation but its values aren't taken from the message, so the text is
// rebuilt from `pointDic`. Without a `pointDic` the stored text becomes empty.
void TovanMessage::HeroAddPointWay(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_dcsrydzdsl"}})) return;
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(proxy->curId) : nullptr;
    if (vo == nullptr) return;
    std::string way;
    if (proxy->pointDic) {
        for (const auto& [key, value] : *proxy->pointDic) {
            way += std::to_string(value);
            // Key 5 is the last of the five attributes and gets no separator. Values 2, 0, 1, 0, 3
            // for keys 1 to 5, visited in that order, give "2|0|1|0|3".
            if (key != 5) way += '|';
        }
    }
    vo->addPointway = way;
}

// The five attributes drop to zero, while the free points and the reset count come from the record
// instead of being worked out here.
void TovanMessage::HeroResetAddPoint(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_pzcw"}, {3, "Tovan_czclbz"}})) return;
    const tovan::ResetPointsRecord record = tovan::ResetPointsRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(proxy->curId) : nullptr;
    if (vo == nullptr) return;
    Tip("Tovan_czdscg");
    vo->arm = vo->savvy = vo->body = vo->breathing = vo->bone = 0;
    vo->point = record.point;
    vo->resetTimes = record.resetTimes;
    NotifyFacade(N::UPDATE_TOVAN_ADDPOINT_SUCCESSED);
}

// Adds the allocation in `pointDic` to the current companion, since no amounts are read from the
// reply. With 2 under key 1 and 1 under key 3, `arm` grows by 2, `body` by 1, and 10 free points
// become 7.
void TovanMessage::HeroConfirmAddPoint(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cczdkfpds"}})) return;
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(proxy->curId) : nullptr;
    if (vo == nullptr || !proxy->pointDic) return;
    // Summed in 64 bits so that adding several 32-bit values can't overflow; the difference is
    // brought back into range by Clamp below.
    std::int64_t spent = 0;
    for (const auto& [key, value] : *proxy->pointDic) {
        spent += value;
        // The keys 1 to 5 stand for the attributes in this fixed order, the same numbering
        // HeroAddPointWay relies on for its separator.
        switch (key) {
            case 1:
                vo->arm = bounded::Add(vo->arm, value);
                break;
            case 2:
                vo->savvy = bounded::Add(vo->savvy, value);
                break;
            case 3:
                vo->body = bounded::Add(vo->body, value);
                break;
            case 4:
                vo->breathing = bounded::Add(vo->breathing, value);
                break;
            case 5:
                vo->bone = bounded::Add(vo->bone, value);
                break;
            default:
                break;
        }
    }
    vo->point = bounded::Clamp(vo->point - spent);
    NotifyFacade(N::UPDATE_TOVAN_ADDPOINT_SUCCESSED);
}

namespace {

// Keeps a rerolled result beside the listed companion, which stays unchanged until HeroSaveXiLian.
// The copy carries only the id, template, growth, caps and current values; its other fields keep
// their defaults, so it can't stand in for the full record. A newer result for the same id
// replaces the kept one. The notification is the caller's, as two commands bring this record.
void KeepReroll(const tovan::RerollRecord& record, const char* notification) {
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    auto copy = std::make_shared<TovanVO>();
    copy->id = record.id;
    copy->templateId = record.templateId;
    copy->growth = record.growth;
    CopyCaps(*copy, record);
    CopyCurrent(*copy, record);
    proxy->tovanVOXiLianDic[record.id] = std::move(copy);
    NotifyFacade(notification);
}

}  // namespace

// A fresh reroll. It differs from ViewHeroXiLian in its refusals and in the notification, which
// lets listeners tell a new result from one merely looked up.
void TovanMessage::HeroXiLian(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_wjmrxlzd200"}, {3, "Tovan_tovanmrxlzd100"}})) return;
    KeepReroll(tovan::RerollRecord::Read(msg), N::UPDATE_TOVAN_XILIAN_SUCCESSED);
}

// Also fills `tovanVOXiLianDic`, so a result that was only viewed can be saved afterwards just
// like a fresh one.
void TovanMessage::ViewHeroXiLian(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}})) return;
    KeepReroll(tovan::RerollRecord::Read(msg), N::UPDATE_TOVAN_XILIAN_DATA);
}

// A learned skill can change the companion's attributes, so they are requested again and arrive
// through HeroGetAttribute. Nothing is written to the model here.
void TovanMessage::HeroSkillLearn(ByteArray& msg) {
    if (!Succeeded(msg,
                   {{2, "Tovan_ccjnsxsl"}, {3, "Tovan_cscw"}, {4, "Tovan_yjytlxgjjn"}, {5, "Tovan_myjns"}}))
        return;
    // The values are not used, but reading them makes a message cut short fail before the success
    // tip appears.
    tovan::SkillLearnRecord::Read(msg);
    Tip("Tovan_xxjncg");
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy && proxy->GetTovanVO(proxy->curId)) proxy->RequestHeroGetAttribute(proxy->curId);
}

// Stores nothing about the lock itself. The notification is raised only while the current
// companion is still in the list.
void TovanMessage::HeroSkillLock(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"},
                         {3, "Tovan_ybsd"},
                         {4, "Tovan_ybjy"},
                         {5, "Tovan_sdjnchsx"},
                         {6, "Tovan_pzcw"},
                         {7, "Tovan_sdjnclbz"}}))
        return;
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy && proxy->GetTovanVO(proxy->curId)) NotifyFacade(N::UPDATE_TOVAN_SKILLLOCK_DATA);
}

// Replaces the current companion's rerolled values with those kept by KeepReroll. It needs both
// the kept copy and the listed record under `curId`; if either is missing, nothing is changed or
// announced.
void TovanMessage::HeroSaveXiLian(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_myxlsx"}})) return;
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    const auto copy = proxy->tovanVOXiLianDic.find(proxy->curId);
    const Tovan vo = proxy->GetTovanVO(proxy->curId);
    if (copy == proxy->tovanVOXiLianDic.end() || vo == nullptr) return;
    vo->templateId = copy->second->templateId;
    vo->growth = copy->second->growth;
    CopyCaps(*vo, *copy->second);
    CopyCurrent(*vo, *copy->second);
    // Must follow the copying, because erasing invalidates the `copy` iterator. Once it is gone,
    // the same result can't be applied a second time.
    proxy->tovanVOXiLianDic.erase(copy);
    // Listeners hold a snapshot of the fighting companion, so when that is the one just changed
    // they need a new one.
    if (proxy->curFightingTovan && proxy->curFightingTovan->id == proxy->curId)
        RaiseFightInfo(proxy->curFightingTovan);
    NotifyFacade(N::UPDATE_TOVAN_ADDPOINT_SUCCESSED);
}

// The record's value is the new total, not an increment, so it is assigned.
void TovanMessage::HeroAddZiZhi(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_tovanzzym"}, {4, "Tovan_tovandjbz"}})) return;
    const tovan::AptitudeRecord record = tovan::AptitudeRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(proxy->curId) : nullptr;
    if (vo == nullptr) return;
    // A type without a matching field yields null and is skipped; the notification is still
    // raised.
    if (std::int32_t* aptitude = vo->CurrentAptitude(record.type)) *aptitude = record.value;
    NotifyFacade(N::UPDATE_TOVAN_ZIZHIADDPOIN_DATA);
}

// The companion is found by the id in the record, so the right one is renamed even if the
// selection has moved on since the request.
void TovanMessage::HeroChangeName(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_mztc"}})) return;
    const tovan::NameRecord record = tovan::NameRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->name = record.name;
    NotifyFacade(N::UPDATE_TOVAN_HEROCHANGENAME_SUCCESSED);
}

// An id the list doesn't hold ends here without a notification, so listeners aren't told of a
// change that didn't happen.
void TovanMessage::HeroRecycleItem(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_yjssdzt"}})) return;
    const tovan::IdRecord record = tovan::IdRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr || proxy->GetTovanVO(record.id) == nullptr) return;
    RemoveRecord(proxy->tovanVOList, record.id);
    NotifyFacade(N::UPDATE_TOVAN_DATA);
}

// Serves all three ways of levelling up. The record carries resulting values, not differences, so
// they overwrite the old ones and applying the same reply twice gives the same state.
void TovanMessage::HeroUpLv(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_tovandjbngywj5jys"}, {4, "Tovan_djslbz"}})) return;
    const tovan::LevelUpRecord record = tovan::LevelUpRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    if (const Tovan vo = proxy->GetTovanVO(record.id)) {
        vo->lv = record.lv;
        vo->exp = record.exp;
        vo->point = record.point;
        vo->arm = record.arm;
        vo->savvy = record.savvy;
        vo->body = record.body;
        vo->breathing = record.breathing;
        vo->bone = record.bone;
        // The fighting companion may be a different object from the listed one: HeroIsFightInfo
        // creates its own when the list has none, and HeroList replaces the listed objects. Its
        // level is therefore set separately.
        if (proxy->curFightingTovan && proxy->curFightingTovan->id == record.id)
            proxy->curFightingTovan->lv = record.lv;
        NotifyFacade(N::UPDATE_TOVAN_HEROUPLV_SUCCESSED);
        NotifyFacade(N::UPDATE_TOVAN_REDPOINT);
    }
    // Outside the block above, so growth is checked even when the companion isn't in the list.
    TovanProxy::CheckGrowth();
}

// Rebuilds the three battle positions, numbered 0 to 2. An id of zero or less leaves its position
// empty.
void TovanMessage::HeroLineUp(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}})) return;
    const tovan::LineUpRecord record = tovan::LineUpRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    const std::array<std::int64_t, 3> ids{record.first, record.second, record.third};
    for (std::int32_t pos = 0; pos < 3; ++pos) {
        // The old holder must be released before the new one is set, or two companions would share
        // a position. With A at 0 and B at 1, a reply of B, A, 0 first frees A and puts B at 0;
        // position 1 then has no holder left and A takes it.
        proxy->ResetTovanBattlePos(pos);
        if (ids[pos] > 0)
            if (const Tovan vo = proxy->GetTovanVO(ids[pos])) vo->order = pos;
    }
    proxy->LineUp = ids;
    NotifyFacade(N::UPDATE_TOVAN_HEROLINEUP_SUCCESSED, proxy->LineUp);
}

void TovanMessage::HeroLock(ByteArray& msg) {
    if (!Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_yjssdzt"}})) return;
    const tovan::StateRecord record = tovan::StateRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->isLock = record.state;
    // The state goes out as a std::int32_t whatever type the field has, so listeners must unpack
    // exactly that type.
    NotifyFacade(N::UPDATE_TOVAN_HEROLOCK_SUCCESSED, std::int32_t{vo->isLock});
}

void TovanMessage::HeroSetIsFight(ByteArray& msg) {
    // The result is kept instead of returning at once, because the growth check at the end runs
    // after a refusal as well.
    const bool succeeded = Succeeded(msg, {{2, "Tovan_cscw"}, {3, "Tovan_wjysw"}, {4, "Tovan_tovanyswbncz"}});
    if (succeeded) {
        const tovan::StateRecord record = tovan::StateRecord::Read(msg);
        TovanProxy* proxy = TovanProxy::Current();
        if (const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr) {
            // At most one companion is marked as fighting, so the others are cleared first.
            // Comparing pointers is enough, as `vo` came from this same list.
            for (const Tovan& other : proxy->tovanVOList)
                if (other != vo && other->isFight > 0) other->isFight = 0;
            vo->isFight = record.state;
            NotifyFacade(N::UPDATE_TOVAN_HEROSETISFIGHT_SUCCESSED);
        }
    }
    TovanProxy::CheckGrowth();
}

// No refusal is listed, so a failure shows no tip. The byte after the result is passed on to
// listeners and not stored in the model.
void TovanMessage::HeroSetPriority(ByteArray& msg) {
    if (!Succeeded(msg, {})) return;
    const std::int32_t check = msg.ReadByte();
    NotifyFacade(N::UPDATE_TOVAN_HEROSETPRIORITY_SUCCESSED, check);
}

// Has no result byte: the record starts at once. It updates the listed companion where there is
// one, so the list and `curFightingTovan` then share one object.
void TovanMessage::HeroIsFightInfo(ByteArray& msg) {
    const tovan::FightInfoRecord record = tovan::FightInfoRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    Tovan vo = proxy->GetTovanVO(record.id);
    // A companion the list does not hold gets a record of its own, kept out of the list.
    if (vo == nullptr) vo = std::make_shared<TovanVO>();
    vo->id = record.id;
    vo->templateId = record.templateId;
    vo->lv = record.lv;
    vo->skillListZ = record.skillListZ;
    vo->real_zdsm = record.maxLife;
    vo->sceneHeroId = record.sceneHeroId;
    vo->skillListB = record.skillListB;
    vo->sameTagList = record.sameTagList;
    proxy->tovanAllLevel = record.allLevel;
    // An id of 0 means no companion is in battle. The pointer is then cleared and listeners
    // receive an empty body, while the total level above is still taken over.
    proxy->curFightingTovan = record.id == 0 ? nullptr : vo;
    RaiseFightInfo(proxy->curFightingTovan);
}

void TovanMessage::HeroDead(ByteArray& msg) {
    const tovan::DeadRecord record = tovan::DeadRecord::Read(msg);
    if (TovanProxy* proxy = TovanProxy::Current()) proxy->ResponseHeroDead(record.id, record.seconds);
}

// Builds the complete list before handing it to the proxy in one move. Each entry's timer starts
// as it is constructed, so the seconds count from the moment of decoding.
void TovanMessage::HeroGetReliveList(ByteArray& msg) {
    const tovan::DeadListRecord record = tovan::DeadListRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr) return;
    std::vector<TovanDeadInfo> list;
    list.reserve(record.list.size());
    for (const tovan::DeadRecord& entry : record.list) list.emplace_back(entry.id, entry.seconds);
    proxy->ResponseHeroGetReliveList(std::move(list));
}

// The values are applied to the companion under `curId`, so that must still be the one the request
// was made for. With no companion chosen, nothing is changed or announced.
void TovanMessage::HeroGetAttribute(ByteArray& msg) {
    const tovan::AttributesRecord record = tovan::AttributesRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    if (proxy == nullptr || proxy->curId <= 0) return;
    if (const Tovan vo = proxy->GetTovanVO(proxy->curId)) {
        // Attribute numbers start at 1 while the values start at index 0: `values[0]` goes to
        // attribute 1, `values[4]` to attribute 5. Numbers without a field return null and are
        // skipped.
        for (std::size_t i = 0; i < record.values.size(); ++i)
            if (std::int32_t* attribute = vo->RealAttribute(static_cast<std::int32_t>(i) + 1))
                *attribute = record.values[i];
    }
    NotifyFacade(N::UPDATE_TOVAN_ATTRIBUTE);
}

// Sets the same total that HeroIsFightInfo sets, but raises no notification, so a view sees the
// new number when it next reads it.
void TovanMessage::HeroTotalLv(ByteArray& msg) {
    const tovan::TotalLevelRecord record = tovan::TotalLevelRecord::Read(msg);
    if (TovanProxy* proxy = TovanProxy::Current()) proxy->tovanAllLevel = record.level;
}

// The rebirth count and the level change together before listeners are told, because
// TovanProxy::getTovanLevel works out the shown level from both.
void TovanMessage::HeroRebirth(ByteArray& msg) {
    const tovan::RebirthRecord record = tovan::RebirthRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->rebirthCount = record.rebirthCount;
    vo->lv = record.lv;
    vo->exp = record.exp;
    NotifyFacade(N::TOVAN_REBIRTH_SUC);
    TovanProxy::CheckGrowth();
}

void TovanMessage::HeroFoster(ByteArray& msg) {
    const tovan::FosterRecord record = tovan::FosterRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    // The old values must be saved before CopyCurrent, or old and new would be equal. If attack
    // was 300 and the record says 320, `attackApCurTemp` holds 300 and `attackApCur` 320, which
    // leaves the gain of 20 visible.
    vo->attackApCurTemp = vo->attackApCur;
    vo->defenceApCurTemp = vo->defenceApCur;
    vo->fireApCurTemp = vo->fireApCur;
    vo->lifeApCurTemp = vo->lifeApCur;
    vo->preciseApCurTemp = vo->preciseApCur;
    vo->tenacityApCurTemp = vo->tenacityApCur;
    CopyCurrent(*vo, record);
    NotifyFacade(N::TOVAN_CULTURE_SUC);
}

// A breakthrough raises what the values may reach, so only the caps are replaced; the current
// values stay as they were.
void TovanMessage::HeroBreaktrough(ByteArray& msg) {
    const tovan::BreakthroughRecord record = tovan::BreakthroughRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->breaktrough = record.breaktrough;
    CopyCaps(*vo, record);
    NotifyFacade(N::TOVAN_BREACH_SUC);
}

void TovanMessage::HeroDevour(ByteArray& msg) {
    const tovan::DevourRecord record = tovan::DevourRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->devourLv = record.devourLv;
    vo->devourExp = record.devourExp;
    vo->growth = record.growth;
    vo->skillListZ = record.skillListZ;
    // The devoured companions leave the list before the notification, so listeners redraw without
    // them. Ids no longer in the list are passed over.
    for (std::int64_t devoured : record.devoured) RemoveRecord(proxy->tovanVOList, devoured);
    NotifyFacade(N::UPDATE_TOVAN_DATA);
    TovanProxy::CheckGrowth();
}

void TovanMessage::HeroLearnPassiveSkill(ByteArray& msg) {
    const tovan::PassiveSkillRecord record = tovan::PassiveSkillRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    // The new skill goes to the end, not into the place of the one it replaces: 11, 12 with 13
    // learned over 11 becomes 12, 13. A replaced id that isn't held removes nothing, so the skill
    // is simply added.
    vo->skillListB.push_back(record.learnedId);
    Erase(vo->skillListB, record.replacedId);
    Erase(vo->sameTagList, record.replacedId);
    vo->sameTagList.push_back(record.sameTagId);
    NotifyFacade(N::UPDATE_TOVAN_STUDYSKILL_SUCCESSED);
}

// Removes the companion from the list and from the bag built by GetTovanBagList, which holds its
// own references and would otherwise go on showing it.
void TovanMessage::HeroDecompose(ByteArray& msg) {
    const tovan::IdRecord record = tovan::IdRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    // The selection is dropped only if it is this very object, so decomposing another companion
    // leaves the player's choice alone.
    if (proxy->curTovanVO == vo) proxy->curTovanVO = nullptr;
    RemoveRecord(proxy->tovanVOList, record.id);
    RemoveRecord(proxy->TovanBagList, record.id);
    // Also clears a selection that was some other object, such as a blank bag entry, once no
    // companion is left.
    if (proxy->tovanVOList.empty()) proxy->curTovanVO = nullptr;
    NotifyFacade(N::UPDATE_TOVAN_DATA);
}

// Takes the power as sent instead of computing it, and announces it by its own notification so
// that views needn't rebuild the whole list.
void TovanMessage::HeroPower(ByteArray& msg) {
    const tovan::PowerRecord record = tovan::PowerRecord::Read(msg);
    TovanProxy* proxy = TovanProxy::Current();
    const Tovan vo = proxy ? proxy->GetTovanVO(record.id) : nullptr;
    if (vo == nullptr) return;
    vo->power = record.power;
    NotifyFacade(N::UPDATE_TOVAN_POWER);
}

}  // namespace Message

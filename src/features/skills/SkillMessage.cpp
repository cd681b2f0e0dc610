/*
 * Decodes the server's skill messages, carries them into SkillProxy and tells the windows through
 * NotifyFacade. A message is first read whole into a record, then the model is updated, and the
 * refresh notice follows, so listeners find the new values. The slot upgrade and equip notices go
 * out earlier, because they come from comparing the old model with the record. Without a proxy the
 * model updates are skipped, though some notices that carry just an id are still sent. The
 * handlers share one flag, isReset, which the practice reset sets and the next practice preview
 * consumes.
 */
#include "features/skills/SkillMessage.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/text/FloatingTip.h"
#include "core/bus/Notifier.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/SchoolPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireChecks.h"
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeams.h"
#include "features/temperament/GrowUpProxy.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

// Slot ids run from 1 to this number; the full slot list is padded up to it.
constexpr std::int32_t kSlotCount = 6;
// Far above every level table: the windows count and show a level past the one told.
constexpr std::int32_t kHighestLevel = 99999;

// Callers ignore the returned value and run the check over all levels of a message before they
// change the proxy.
std::int32_t CheckedLevel(std::int32_t lv, const char* what) {
    return CheckedWireValue(lv, 0, kHighestLevel, what);
}

void CheckGrowUp() {
    if (GrowUpProxy* growUp = GrowUpProxy::Current()) growUp->CheckNumPoint();
}

std::vector<TrainVO::Pair> Pairs(const std::vector<SkillPairRecord>& records) {
    std::vector<TrainVO::Pair> pairs;
    pairs.reserve(records.size());
    for (const SkillPairRecord& r : records) pairs.emplace_back(r.id, r.value);
    return pairs;
}

void SendTrainPoint() { Notify::Notifier::Instance().Send(SkillMessage::TY::CMD_TRAIN_POINT, {}); }

}  // namespace

// The type and count follow on the wire only when the result is 1. With another result they keep
// their defaults, so callers must test the result first.
LifeSkillExpRecord LifeSkillExpRecord::Read(ByteArray& in) {
    LifeSkillExpRecord record;
    record.result = in.ReadByte();
    if (record.result == 1) {
        record.type = in.ReadVarint32();
        record.expItemCount = in.ReadVarint32();
    }
    return record;
}

// Must keep the same order and the same condition as Read, or a reader would take the wrong bytes
// for the next field.
void LifeSkillExpRecord::Write(ByteArray& out) const {
    out.WriteByte(static_cast<std::uint8_t>(result));
    if (result == 1) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(type));
        out.WriteRawVarint32(static_cast<std::uint32_t>(expItemCount));
    }
}

void SkillMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_SKILLPOSITION_ATTR), &SkillMessage::skillPositionAttr);
    table.Register(Opcode(P::CMD_SKILLPOSITION_INFO), &SkillMessage::skillPointInfo);
    table.Register(Opcode(P::CMD_SCHOOL_PRE), &SkillMessage::SkillGenrePreview);
    table.Register(Opcode(P::CMD_SCHOOL_SKILL_UPDATE), &SkillMessage::SkillGenreUpdate);
    table.Register(Opcode(P::CMD_SCHOOL_POINT), &SkillMessage::SkillGenrePoint);
    table.Register(Opcode(P::CMD_SCHOOL_SWITCH), &SkillMessage::SkillGenreSwitch);
    table.Register(Opcode(P::CMD_SCHOOL_MAX_LV_BY_ITEM), &SkillMessage::SkillGenreNew);
    table.Register(Opcode(P::CMD_LIFESKILL_PRE), &SkillMessage::LifeSkillPreview);
    table.Register(Opcode(P::CMD_LIFESKILL_EXP), &SkillMessage::LifeSkillExp);
    table.Register(Opcode(P::CMD_LIFESKILL_NEW), &SkillMessage::LifeSkillNew);
    table.Register(Opcode(P::CMD_LIFESKILL_USE), &SkillMessage::LifeSkillUse);
    table.Register(Opcode(P::CMD_TRAIN_PRE), &SkillMessage::SkillTrainPreview);
    table.Register(Opcode(P::CMD_TRAIN_EXP), &SkillMessage::SkillTrainLevelUp);
    table.Register(Opcode(P::CMD_TRAIN_POINT), &SkillMessage::SkillTrainUpdate);
    table.Register(Opcode(P::CMD_TRAIN_RESET), &SkillMessage::SkillTrainReset);
}

void SkillMessage::skillPositionAttr(ByteArray& msg) {
    const SkillSlotRecord record = SkillSlotRecord::Read(msg);
    CheckedLevel(record.slot.lv, "a skill slot's level");
    OnSkillPositionAttr(record);
}

// Compares the incoming slot with the stored one before storing it, since both the equip and the
// upgrade notice depend on the difference. The old entry is pointed to inside the proxy's list, so
// it must not be used once AddSeatData has run.
void SkillMessage::OnSkillPositionAttr(const SkillSlotRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    if (!proxy->listSkills) proxy->listSkills.emplace();
    const SkillSlotVo& slot = record.slot;
    const SkillSlotVo* old = nullptr;
    for (const SkillSlotVo& entry : *proxy->listSkills) {
        if (entry.id == slot.id) {
            old = &entry;
            break;
        }
    }
    // A slot going from skill 0 to 501 raises the equip notice, the same skill told again does
    // not, and neither does emptying the slot (skill 0). A slot not seen before counts as changed
    // if it holds a skill.
    if (slot.skillId != 0 && (!old || old->skillId != slot.skillId))
        NotifyFacade(NotificationConstant::EVENT_SLOT_EQUIP_SKILL, slot.id);
    // A slot with no stored entry raises no upgrade notice, as there is no earlier level to
    // compare with.
    if (old && old->lv < slot.lv) NotifyFacade(NotificationConstant::EVENT_SKILL_SLOT_UPGRADED, slot.id);
    // The growth check still sees the old slot, as the upgrade notice did.
    CheckGrowUp();
    proxy->AddSeatData(slot);
    NotifyFacade(NotificationConstant::EVENT_UPDATE_SKILLSEAT);
}

void SkillMessage::skillPointInfo(ByteArray& msg) {
    const SkillSlotListRecord record = SkillSlotListRecord::Read(msg);
    for (const SkillSlotVo& slot : record.slots) CheckedLevel(slot.lv, "a skill slot's level");
    OnSkillPointInfo(record);
}

// Replaces the whole slot list. Ids from 1 to 6 that the message omits are added at level 0 with
// no skill: slots 1 and 4 alone gain 2, 3, 5 and 6. Ids outside that range are kept as sent.
void SkillMessage::OnSkillPointInfo(const SkillSlotListRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    std::vector<SkillSlotVo> slots = record.slots;
    std::set<std::int32_t> read;
    for (const SkillSlotVo& slot : slots) read.insert(slot.id);
    for (std::int32_t id = 1; id <= kSlotCount; ++id) {
        if (!read.count(id)) slots.push_back({id, 0, 0});
    }
    // The added slots sit at the end, so the list is sorted by id; the stable sort keeps entries
    // with equal ids in message order.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const SkillSlotVo& a, const SkillSlotVo& b) { return a.id < b.id; });
    // The first list after the model is created raises no upgrade notices, because there is
    // nothing to compare it with. The comparison has to precede the move below, which overwrites
    // the old levels.
    if (proxy->listSkills) {
        for (const SkillSlotVo& slot : slots) {
            for (const SkillSlotVo& old : *proxy->listSkills) {
                if (old.id == slot.id && old.lv < slot.lv)
                    NotifyFacade(NotificationConstant::EVENT_SKILL_SLOT_UPGRADED, slot.id);
            }
        }
    }
    proxy->listSkills = std::move(slots);
    NotifyFacade(NotificationConstant::EVENT_UPDATE_SKILLSEAT);
    // Here the growth check runs on the new list, unlike in the single-slot handler.
    CheckGrowUp();
}

void SkillMessage::SkillGenrePreview(ByteArray& msg) {
    OnSkillGenrePreview(SkillGenrePreviewRecord::Read(msg));
}

// Replaces the genre state completely, including both optional lists, which are present from here
// on even when empty. Pointers got earlier from GetSchoolSkillDataById are invalid afterwards. The
// notice carries a pointer to the proxy's own object, not a copy, so it goes out once all fields
// are set.
void SkillMessage::OnSkillGenrePreview(const SkillGenrePreviewRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    GenreSkillsVO& genre = proxy->genreSkillsVO;
    std::vector<GenreSkillsVO::SkillEntry> skills;
    skills.reserve(record.skills.size());
    // The argument order fixes the meaning of the entry's fields: value1 is the level, value2 the
    // breakthroughs made and value3 the progress.
    for (const GenreSkillEntryRecord& r : record.skills)
        skills.emplace_back(r.id, r.level, r.breakthroughs, r.progress);
    genre.curGenreSkillList = std::move(skills);
    genre.allPoint = record.allPoint;
    genre.curGenreId = record.curGenreId;
    genre.exchangePoint = record.exchangePoint;
    genre.totalExchangePoint = record.totalExchangePoint;
    std::vector<GenreSkillsVO::ResetEntry> resets;
    resets.reserve(record.resetTimes.size());
    for (const SkillPairRecord& r : record.resetTimes) resets.emplace_back(r.id, r.value);
    genre.resetTimes = std::move(resets);
    NotifyFacade(NotificationConstant::SCHOOL_PRE, &genre);
}

// Passes on the skill's id without touching the model; an id below 1 raises no notice.
void SkillMessage::SkillGenreUpdate(ByteArray& msg) {
    const SkillIdRecord record = SkillIdRecord::Read(msg);
    if (record.id >= 1) NotifyFacade(NotificationConstant::EVENT_GENRE_SKILL_UPGRADED, record.id);
}

// Updates the three point totals and leaves the skill and reset lists as they are. The success tip
// appears only when a proxy exists.
void SkillMessage::SkillGenrePoint(ByteArray& msg) {
    const SkillGenrePointRecord record = SkillGenrePointRecord::Read(msg);
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    FloatingTip::Show("<color=#62dd82>兑换成功</color>");
    GenreSkillsVO& genre = proxy->genreSkillsVO;
    genre.allPoint = record.allPoint;
    genre.exchangePoint = record.exchangePoint;
    genre.totalExchangePoint = record.totalExchangePoint;
    NotifyFacade(NotificationConstant::SCHOOL_PRE, &genre);
}

// Does not write curGenreId, which the genre preview sets. A genre without a table row still gets
// the tip, just without a name.
void SkillMessage::SkillGenreSwitch(ByteArray& msg) {
    const SkillIdRecord record = SkillIdRecord::Read(msg);
    const SchoolPo* row = StaticDataManager::Instance().GetStaticData<SchoolPo>(record.id);
    FloatingTip::Show(std::string("成功切换") + (row ? row->name : std::string()));
    NotifyFacade(NotificationConstant::EVENT_SWITCH_SKILL_GENRE, record.id);
}

void SkillMessage::SkillGenreNew(ByteArray& msg) { OnSkillGenreNew(SkillGenreNewRecord::Read(msg)); }

// Stores the new breakthrough progress of a skill already in the list; an unknown skill is
// ignored. Progress 0 is taken as a completed breakthrough and announced, while other values lead
// to a tip with the gain of one attempt.
void SkillMessage::OnSkillGenreNew(const SkillGenreNewRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    GenreSkillsVO::SkillEntry* entry = proxy->genreSkillsVO.GetSchoolSkillDataById(record.id);
    if (!entry) return;
    entry->value3 = record.progress;
    if (record.progress == 0) {
        NotifyFacade(NotificationConstant::UI_SKILL_BREACH_SUCCEED);
        return;
    }
    // The price row depends on the skill and on the breakthroughs already made, so value2 picks
    // the step now in progress. If the id or its row is missing, the progress stays stored and
    // just the tip is left out.
    const std::optional<std::int32_t> costId = SkillProxy::BreakCostIdOf(record.id, entry->value2);
    if (!costId) return;
    if (const BreakCostPo* cost = StaticDataManager::Instance().GetStaticData<BreakCostPo>(*costId))
        FloatingTip::Show("突破进度提升" + std::to_string(cost->addVal));
}

// Levels are checked before the proxy is looked up or the old list cleared. Refilling the list
// invalidates pointers got earlier from GetLifeSkillVOByType.
void SkillMessage::LifeSkillPreview(ByteArray& msg) {
    const LifeSkillPreviewRecord record = LifeSkillPreviewRecord::Read(msg);
    for (const LifeSkillEntryRecord& r : record.skills) CheckedLevel(r.lv, "a life skill's level");
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    LifeSkillsVO& life = proxy->lifeSkillsVO;
    life.lifeSkillItemVOList.clear();
    for (const LifeSkillEntryRecord& r : record.skills)
        life.lifeSkillItemVOList.push_back({r.type, r.lv, r.exp, r.expItemCount, r.ids});
    NotifyFacade(NotificationConstant::LIFE_SKILL_PRE, &life);
}

// Updates just the book count of a listed life skill. No notice is sent from here, and a type
// missing from the list is ignored.
void SkillMessage::LifeSkillExp(ByteArray& msg) {
    const LifeSkillExpRecord record = LifeSkillExpRecord::Read(msg);
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy || record.result != 1) return;
    if (LifeSkillItemVO* item = proxy->lifeSkillsVO.GetLifeSkillVOByType(record.type))
        item->expItemCount = record.expItemCount;
}

// The message is read through, but its result changes nothing in the model and raises no notice.
void SkillMessage::LifeSkillNew(ByteArray& msg) { SkillResultRecord::Read(msg); }

// LifeSkillAward runs before the output notice; the notice goes out even without a proxy.
void SkillMessage::LifeSkillUse(ByteArray& msg) {
    const SkillIdRecord record = SkillIdRecord::Read(msg);
    if (SkillProxy* proxy = SkillProxy::Current()) proxy->LifeSkillAward();
    NotifyFacade(NotificationConstant::EVENT_LIFE_SKILL_OUTPUT, record.id);
}

void SkillMessage::SkillTrainPreview(ByteArray& msg) {
    OnSkillTrainPreview(SkillTrainPreviewRecord::Read(msg));
}

// Overwrites the practice totals and both point lists. After a reset, the returned points are also
// appended to tempTrainSkillList, behind whatever is pending there.
void SkillMessage::OnSkillTrainPreview(const SkillTrainPreviewRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    TrainVO& train = proxy->trainSkillsVO;
    train.m_trainLevel = record.head.level;
    train.m_trainExp = record.head.exp;
    train.m_expItemCount = record.head.itemUses;
    train.m_expPointCount = record.head.pointUses;
    train.curTrainSkillList = Pairs(record.points);
    train.resetTrainSkillList = Pairs(record.reset);
    if (isReset) {
        for (const TrainVO::Pair& pair : train.resetTrainSkillList) train.tempTrainSkillList.push_back(pair);
    }
    // Cleared so that one reset feeds the pending list once; a later preview would otherwise
    // append the same points again. With no proxy this line is not reached and the flag stays set.
    isReset = false;
    NotifyFacade(NotificationConstant::UI_TRAINSKILL_PRE, &train);
}

// Takes over the level, experience and use counts, leaving the point lists to the preview.
void SkillMessage::SkillTrainLevelUp(ByteArray& msg) {
    const SkillTrainLevelRecord record = SkillTrainLevelRecord::Read(msg);
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    TrainVO& train = proxy->trainSkillsVO;
    train.m_trainLevel = record.level;
    train.m_trainExp = record.exp;
    train.m_expItemCount = record.itemUses;
    train.m_expPointCount = record.pointUses;
    NotifyFacade(NotificationConstant::UI_TRAINSKILL_PRE, &train);
    FloatingTip::Show("使用成功");
}

// A result other than 1 ends here without a tip or a request.
void SkillMessage::SkillTrainUpdate(ByteArray& msg) {
    if (SkillResultRecord::Read(msg).result != 1) return;
    FloatingTip::Show("加点成功");
    SendTrainPoint();
}

void SkillMessage::SkillTrainReset(ByteArray& msg) {
    if (SkillResultRecord::Read(msg).result != 1) return;
    FloatingTip::Show("重置成功");
    // Set before the request is sent, so that the next preview to arrive already finds the flag.
    isReset = true;
    SendTrainPoint();
}

}  // namespace Message

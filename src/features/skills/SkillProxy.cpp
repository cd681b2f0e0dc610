/*
 * Holds the client's skill state and answers questions about it by joining the slot list, the
 * genre data and the practice data with static tables and the role's level and resource points.
 * Slot queries read listSkills and give null, zero, false or an empty list while it is unset.
 * Actions go the other way: the request methods encode a message and hand it to NetMgr, leaving
 * the state held here as it was. For practice, LoadTrainLimit has to fill the grade lists before
 * UpdateGrade can pick the role's place in them.
 */
#include "features/skills/SkillProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SchoolPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillSeams.h"
#include "features/skills/SkillSeatPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleAttributeType.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace {

// The slot left out of the level total, of the upgrade check and of the slot levels used in
// descriptions. Lookups by seat or by skill still find it.
constexpr std::int32_t kSpecialSlot = 6;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// Null until the role proxy is registered. RoleLevel turns that into level 0, which meets no
// positive level requirement.
const RoleBaseInfoVO* RoleInfo() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

std::int32_t RoleLevel() {
    const RoleBaseInfoVO* info = RoleInfo();
    return info ? info->level : 0;
}

std::int32_t Point(std::int32_t id) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(id) : 0;
}

bool InNewBieDungeon() { return MainDungeonProxy::InNewBieDungeonNow(); }

// "level|limit" items separated by ","; an item that is not two numbers is skipped.
std::vector<TrainVO::Pair> ParamPairs(std::int32_t id) {
    // Example: "10|5,20|8" gives {10, 5} and {20, 8}, with the level in id and the limit in value.
    // Text order is kept, and UpdateGrade relies on it. Parts after the second are ignored.
    std::vector<TrainVO::Pair> pairs;
    const SystemParamPo* row = Tables().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return pairs;
    for (const std::string& item : StringUtil::Split(row->param, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(item, '|');
        if (parts.size() < 2) continue;
        const auto level = StringUtil::TryParseInt(parts[0]);
        const auto limit = StringUtil::TryParseInt(parts[1]);
        if (level && limit) pairs.emplace_back(*level, *limit);
    }
    return pairs;
}

// A missing row and a text that is not a number both give 0, so callers cannot tell them from a
// configured 0.
std::int32_t ParamInt(std::int32_t id) {
    const SystemParamPo* row = Tables().GetStaticData<SystemParamPo>(id);
    return row ? StringUtil::TryParseInt(row->param).value_or(0) : 0;
}

// A sign or a decimal point fails this test, so "-5" takes the decimal path in Number. Empty text
// fails too, which keeps "{}" in a format from counting as a place.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number when it is only digits, a decimal number otherwise; 0 for what is neither.
float Number(const std::string& text) {
    if (AllDigits(text)) return static_cast<float>(StringUtil::TryParseInt(text).value_or(0));
    return StringUtil::TryParseFloat(text).value_or(0.0f);
}

// The general format of a single-precision value: at most seven significant digits, no trailing
// zeros.
std::string General(float value) {
    // The longest output of this format, a sign, seven digits, a point and an exponent, fits well
    // within the buffer. Examples: 20.0 prints as "20", 2.50 as "2.5", and 10000000 as "1e+07",
    // which the loop below turns into "1E+07".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// "{n}" places filled with args[n]; "{{" and "}}" stand for braces; a place without an argument
// stays as written.
std::string Compose(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before places, or the first brace of "{{" would be taken as
        // the start of one. With the argument "20", "{0}{{x}}" becomes "20{x}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string::npos) {
                const std::string inner = format.substr(i + 1, close - i - 1);
                // At most five digits reach std::stoi, so the value cannot pass 99999 and the call
                // cannot throw for range.
                if (AllDigits(inner) && inner.size() < 6) {
                    const std::size_t index = static_cast<std::size_t>(std::stoi(inner));
                    if (index < args.size()) {
                        out += args[index];
                        // Moves to the closing brace; the loop's own increment then steps past it.
                        // When the place cannot be filled, control falls through and copies only
                        // the opening brace, and the rest follows as plain text.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

}  // namespace

SkillProxy::SkillProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SkillProxy* SkillProxy::Current() { return host::Registered<SkillProxy>(); }

// The pointer aims into listSkills, so it must not be kept across a replacement of the list.
// AddSeatData overwrites entries in place, so a held pointer then shows the new values.
const SkillSlotVo* SkillProxy::GetSeatData(std::int32_t seat) const {
    if (!listSkills) return nullptr;
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.id == seat) return &slot;
    }
    return nullptr;
}

// The first slot in list order wins if a skill stands in several. The skill id is not checked for
// 0, so asking for 0 matches an empty slot; IsSkillEquiped(0) is therefore true while one exists.
const SkillSlotVo* SkillProxy::GetSkillData(std::int32_t skillId) const {
    if (!listSkills) return nullptr;
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.skillId == skillId) return &slot;
    }
    return nullptr;
}

bool SkillProxy::IsSkillEquiped(std::int32_t skillId) const { return GetSkillData(skillId) != nullptr; }

std::int32_t SkillProxy::GetSkillSlotIdBySkillId(std::int32_t skill) const {
    // Skill 0 finds the first empty slot, as the slot list keeps empty slots with skill 0.
    const SkillSlotVo* slot = GetSkillData(skill);
    return slot ? slot->id : 0;
}

// Replaces the whole entry with the same id. A slot the list lacks is dropped rather than
// appended, so the list keeps its length and order, and an update that comes before the list has
// no effect.
void SkillProxy::AddSeatData(const SkillSlotVo& slot) {
    if (!listSkills) return;
    for (SkillSlotVo& entry : *listSkills) {
        if (entry.id == slot.id) {
            entry = slot;
            return;
        }
    }
}

std::int32_t SkillProxy::AllSlotsLvTotal() const {
    if (!listSkills) return 0;
    // The levels are the server's: summed wide and held to the int range, so that no message can
    // wrap the total.
    std::int64_t total = 0;
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.id != kSpecialSlot) total += slot.lv;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const SkillSeatPo* SkillProxy::GetSkillSeat(std::int32_t career, std::int32_t seat) {
    const SkillSeatPo* found = nullptr;
    // The loop runs to the end, so the last matching row wins if the table repeats a career and
    // seat.
    for (const SkillSeatPo& row : Tables().GetStaticData<SkillSeatPo>()) {
        if (row.career == career && row.seat == seat) found = &row;
    }
    return found;
}

std::vector<const SkillSeatPo*> SkillProxy::GetSkillSeatByCareer(std::int32_t career) {
    // The pointers refer to rows owned by the static table; the caller must not free them.
    std::vector<const SkillSeatPo*> rows;
    for (const SkillSeatPo& row : Tables().GetStaticData<SkillSeatPo>()) {
        if (row.career == career) rows.push_back(&row);
    }
    return rows;
}

std::vector<const NewSkillPo*> SkillProxy::GetSkillsPo(std::int32_t career, std::int32_t skillType) {
    std::vector<const NewSkillPo*> rows;
    for (const NewSkillPo& row : Tables().GetStaticData<NewSkillPo>()) {
        if (row.career == career && row.skillType == skillType) rows.push_back(&row);
    }
    return rows;
}

// The id is the row's key in the seat table, not a seat number; GetSkillSeat finds a row by career
// and seat. An unknown id counts as closed.
bool SkillProxy::IsSeatOpen(std::int32_t id, std::int32_t roleLv) {
    const SkillSeatPo* row = Tables().GetStaticData<SkillSeatPo>(id);
    return row && roleLv >= row->needLv;
}

bool SkillProxy::IsSkillOpen(std::int32_t skillId, std::int32_t roleLv) {
    const NewSkillPo* row = Tables().GetStaticData<NewSkillPo>(skillId);
    return row && roleLv >= row->needLv;
}

std::vector<IdValueVO<std::int32_t, std::int32_t>> SkillProxy::GetUpEffect(std::int32_t id) {
    const SkillSeatPo* row = Tables().GetStaticData<SkillSeatPo>(id);
    return row ? row->upEffectList : std::vector<IdValueVO<std::int32_t, std::int32_t>>{};
}

// The cost is read from the row of the slot's present level, as the price of leaving that level.
// The order is silver first, then experience, and GetAllLevelUpCost adds up in the same order. A
// missing slot or row costs {0, 0}.
std::array<std::int32_t, 2> SkillProxy::GetLevelUpCost(std::int32_t seat) const {
    const SkillSlotVo* slot = GetSeatData(seat);
    if (!slot) return {0, 0};
    const NewLvConfigPo* row = Tables().GetStaticData<NewLvConfigPo>(slot->lv);
    if (!row) return {0, 0};
    return {row->skillUpCostSilver, row->skillUpCostExperience};
}

std::array<std::int32_t, 2> SkillProxy::GetAllLevelUpCost() const {
    std::array<std::int32_t, 2> total{0, 0};
    // Covers seats 1 to openCount, one level for each. Neither the role's level nor its points are
    // checked, so the sum can include seats that IsSlotCanUpgrade would pass over. After Reset the
    // range is empty and the total is {0, 0}.
    for (std::int32_t seat = 1; seat <= openCount; ++seat) {
        const std::array<std::int32_t, 2> cost = GetLevelUpCost(seat);
        total[0] += cost[0];
        total[1] += cost[1];
    }
    return total;
}

bool SkillProxy::CheckSkillIgnoreAbnormalState(std::int32_t skill) {
    const NewSkillPo* row = Tables().GetStaticData<NewSkillPo>(skill);
    return row && row->isFreeCast == 1;
}

// Empty only when no proxy is registered. With a proxy, the stored id is returned as it is, even
// if it is 0.
std::optional<std::int32_t> SkillProxy::CurrentGenreId() {
    const SkillProxy* skills = Current();
    if (!skills) return std::nullopt;
    return skills->genreSkillsVO.curGenreId;
}

std::int32_t SkillProxy::getSkillGenreByCareer(std::int32_t career, bool isGenre1) {
    std::int32_t found = 0;
    const std::vector<SchoolPo>& rows = Tables().GetStaticData<SchoolPo>();
    // The choice rests on row position, not on a column: the first genre is sought at indexes 0,
    // 2, 4 and the other at 1, 3, 5. Reordering the school table, or adding a single row in its
    // middle, changes the answers. The last match wins, and 0 means none.
    for (std::size_t i = isGenre1 ? 0 : 1; i < rows.size(); i += 2) {
        if (rows[i].career == career) found = rows[i].id;
    }
    return found;
}

// Maps a skill to the variant the role has reached in its genre tree. Skills whose type is not 2
// come back unchanged, as does the given id whenever a row, a tree or the role's entry is missing,
// so the result can be used without a further check.
std::int32_t SkillProxy::GetSkillIdByBreakThrough(std::int32_t skillId) const {
    if (skillId == 0) return 0;
    const NewSkillPo* skill = Tables().GetStaticData<NewSkillPo>(skillId);
    if (!skill || skill->skillType != 2) return skillId;
    const NewSkillPo* base = Tables().GetStaticData<NewSkillPo>(skill->baseSkillId);
    if (!base) return skillId;
    const std::string baseText = std::to_string(base->id);
    const SchoolSkillPo* tree = nullptr;
    for (const SchoolSkillPo& row : Tables().GetStaticData<SchoolSkillPo>()) {
        // The base id is sought as text inside the "|" separated list, and the first matching row
        // in table order is taken.
        if (!row.activeSkillId.empty() && row.activeSkillId.find(baseText) != std::string::npos) {
            tree = &row;
            break;
        }
    }
    if (!tree) return skillId;
    const GenreSkillsVO::SkillEntry* entry = genreSkillsVO.GetSchoolSkillDataById(tree->id);
    if (!entry) return skillId;
    const std::vector<std::string> ids = StringUtil::Split(tree->activeSkillId, '|');
    // value1 counts from 1, while 0 and below also mean the first skill. With the list
    // "101|102|103", a value1 of 2 gives index 1 and so 102, and a value1 of 4 gives index 3,
    // which is past the end.
    const std::size_t index = entry->value1 <= 0 ? 0 : static_cast<std::size_t>(entry->value1 - 1);
    // A level past the list keeps the skill it has.
    if (index >= ids.size()) return skillId;
    return StringUtil::TryParseInt(ids[index]).value_or(skillId);
}

bool SkillProxy::IsSlotCanUpgrade() const {
    if (!listSkills) return false;
    const std::int32_t roleLevel = RoleLevel();
    for (const SkillSlotVo& slot : *listSkills) {
        // A slot can rise only while it is below the role's level, and level 0 is passed over.
        // With a role at level 30, a slot at 29 is considered and a slot at 30 is not.
        if (slot.id == kSpecialSlot || slot.lv == 0 || slot.lv >= roleLevel) continue;
        const NewLvConfigPo* row = Tables().GetStaticData<NewLvConfigPo>(slot.lv);
        if (!row) continue;
        // One affordable slot is enough, and each is weighed against the full balance. The silver
        // cost is compared with the COPPER points.
        if (Point(ResourcePointType::EXPERIENC) >= row->skillUpCostExperience &&
            Point(ResourcePointType::COPPER) >= row->skillUpCostSilver)
            return true;
    }
    return false;
}

std::vector<std::int32_t> SkillProxy::GetAutoReleaseEquipedSkills() const {
    std::vector<std::int32_t> skills;
    const auto& settings = SkillSeams::Instance().autoReleaseSettings;
    if (!listSkills) return skills;

    const std::vector<std::int32_t> selected = settings();
    // Walking the slots rather than the selection puts the result in slot order and drops selected
    // skills that are not equipped.
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.skillId != 0 && std::find(selected.begin(), selected.end(), slot.skillId) != selected.end())
            skills.push_back(slot.skillId);
    }
    return skills;
}

std::string SkillProxy::createSkillDes(std::int32_t skill) {
    const NewSkillPo* row = Tables().GetStaticData<NewSkillPo>(skill);
    if (!row) return {};
    // The role's level is the fallback; the loop below replaces it with the slot's level when the
    // skill stands in an ordinary slot. A skill in the special slot is therefore described at the
    // role's level.
    float level = static_cast<float>(RoleLevel());
    if (const SkillProxy* proxy = Current(); proxy && proxy->listSkills) {
        for (const SkillSlotVo& slot : *proxy->listSkills) {
            if (slot.id != kSpecialSlot && slot.skillId == skill) {
                level = static_cast<float>(slot.lv);
                break;
            }
        }
    }
    // Without parameters the text is returned as written, so doubled braces are not reduced here
    // as Compose would do.
    if (row->descripParam.empty()) return row->descrip;
    std::vector<std::string> args;
    for (const std::string& entry : StringUtil::Split(row->descripParam, ',')) {
        const std::vector<std::string> f = StringUtil::Split(entry, '|');
        // Gives empty text for a field the entry lacks, which Number then reads as 0, so short
        // entries are allowed.
        auto field = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        const std::string kind = field(1);
        std::string value;
        if (kind == "1") {
            // A start value plus a gain per level: "ff0000|1|10|2.5" at level 4 gives 10 + 4 *
            // 2.5, shown as 20 in that colour.
            value = General(Number(field(2)) + level * Number(field(3)));
        } else if (kind == "2") {
            float attribute = 0;
            if (RoleInfoProxy* role = RoleInfoProxy::Current(); role && role->roleAttributes())
                attribute = static_cast<float>(role->roleAttributes()->GetRoleAttrValue(
                    RoleAttributeType::ATTRIBUTE_TYPE_LIAOSHANGQIANGDU));
            // A whole number in field 2 is the complete ratio. Any other text there makes the
            // ratio grow with the level by field 3.
            const float base =
                AllDigits(field(2)) ? Number(field(2)) : Number(field(2)) + level * Number(field(3));
            // The ratio is in ten-thousandths of the attribute. With attribute 5000, ratio 2000,
            // field 4 at 50 and field 5 at 5, level 10 gives 1000 + 50 + 50 = 1100.
            value = General(attribute * base / 10000.0f + Number(field(4)) + level * Number(field(5)));
        } else if (kind == "3") {
            value = field(2);
        } else {
            // An entry of another kind adds no argument, so the entries after it fill places one
            // number lower.
            continue;
        }
        args.push_back("<color=#" + field(0) + ">" + value + "</color>");
    }
    return Compose(row->descrip, args);
}

// made is the zero-based position in the goods list: with "501|502", 0 gives 501, 1 gives 502, and
// 2 gives nothing because the list has ended. A negative count is refused before the cast to an
// unsigned index.
std::optional<std::int32_t> SkillProxy::BreakCostIdOf(std::int32_t schoolSkillId, std::int32_t made) {
    const SchoolSkillPo* row = Tables().GetStaticData<SchoolSkillPo>(schoolSkillId);
    if (!row || made < 0) return std::nullopt;
    const std::vector<std::string> goods = StringUtil::Split(row->needGoods, '|');
    if (static_cast<std::size_t>(made) >= goods.size()) return std::nullopt;
    return StringUtil::TryParseInt(goods[static_cast<std::size_t>(made)]);
}

// Behaviours 0 to 5 stand for seats 1 to 6, and getBehaviorBySeat is the reverse. Outside the
// range this gives seat 0.
std::int32_t SkillProxy::getSkillSeatByBehaviorType(std::int32_t type) {
    return type >= 0 && type <= 5 ? type + 1 : 0;
}

// Seat 1 and a seat out of range both give 0, so getBehaviorBySkill also returns 0 for a skill
// that is in no slot.
std::int32_t SkillProxy::getBehaviorBySeat(std::int32_t seat) {
    return seat >= 1 && seat <= 6 ? seat - 1 : 0;
}

std::int32_t SkillProxy::getBehaviorBySkill(std::int32_t skill) const {
    const SkillSlotVo* slot = GetSkillData(skill);
    return slot ? getBehaviorBySeat(slot->id) : 0;
}

std::int32_t SkillProxy::getSkillIDByBehaviour(std::int32_t behaviour) const {
    const std::int32_t seat = getSkillSeatByBehaviorType(behaviour);
    if (!InNewBieDungeon()) {
        const SkillSlotVo* slot = GetSeatData(seat);
        return slot ? slot->skillId : 0;
    }
    // In the newcomer dungeon the slot list is ignored and only seats 2 to 5 hold a skill, drawn
    // from a fixed run of four ids per clan.
    if (seat < 2 || seat > 5) return 0;
    const RoleBaseInfoVO* info = RoleInfo();
    std::int32_t first = 0;
    switch (info ? info->clan : 0) {
        case 1:
            first = 410001;
            break;
        case 4:
            first = 413001;
            break;
        case 5:
            first = 414001;
            break;
        case 6:
            first = 415001;
            break;
        default:
            return 0;
    }
    // Example: clan 4 with behaviour 2 gives seat 3, so 413001 + 3 - 2 = 413002. The four ids of a
    // clan must stay consecutive for this to hold.
    return first + seat - 2;
}

std::int32_t SkillProxy::getSkillCD(std::int32_t skill) {
    const NewSkillPo* row = Tables().GetStaticData<NewSkillPo>(skill);
    // The table holds milliseconds and the result is whole seconds, rounded down: 1500 gives 1,
    // and anything under 1000 gives 0.
    return row ? row->skillCd / 1000 : 0;
}

// The timer is keyed by skill id, the same key isSkillInCD asks for. It starts before the
// notification goes out, so a listener that queries it finds it already set. Negative seconds are
// raised to 0.
void SkillProxy::updateSkillCD(std::int32_t skill, std::int32_t seconds) {
    GameCDMgr::getInstance().startCDTimer(skill, static_cast<float>(std::max(seconds, 0)), kCDRate);
    NotifyFacade(NotificationConstant::MAINUI_UPDATE_SKILL_CD,
                 IdValueVO<std::int32_t, std::int32_t>(getBehaviorBySkill(skill), skill));
}

void SkillProxy::changeSKillCD(std::int32_t skill, std::int32_t milliseconds) {
    // Writes into the shared table row, so later getSkillCD calls see the new value. It does not
    // touch a timer that is already running.
    if (NewSkillPo* row = Tables().GetStaticData<NewSkillPo>(skill)) row->skillCd = milliseconds;
}

bool SkillProxy::isSkillInCD() const {
    if (!listSkills) return false;
    return std::any_of(listSkills->begin(), listSkills->end(), [](const SkillSlotVo& slot) {
        // Empty slots carry skill 0 and are left out, so only equipped skills count.
        return slot.skillId != 0 && GameCDMgr::getInstance().checkGameCD(slot.skillId);
    });
}

// Only sends the request. The slot list is not changed here, so queries give the old skill until
// the list is updated.
void SkillProxy::InsertSkill(std::int32_t slotId, std::int32_t skillId) {
    Send(wire::Outgoing(ProtocolIn::CMD_SKILL_POSITION_ADD, Message::SkillInsertRequest{slotId, skillId}));
}

// The typed-text request builder is a developer tool the shipped client lacks; its bytes for two
// int32 values are these.
void SkillProxy::EquipSkill(std::int32_t seatIdx, std::int32_t skillId) { InsertSkill(seatIdx, skillId); }

void SkillProxy::UpgradeSelectedSlot(std::int32_t slotId) {
    Send(wire::Outgoing(ProtocolIn::CMD_SKILL_POSITION_UPLV, Message::SkillIntRequest{slotId}));
}

void SkillProxy::UpdateOneSkill(std::int32_t seatIdx) { UpgradeSelectedSlot(seatIdx); }

void SkillProxy::UpgradeAllSlots() { Send(ByteArray(ProtocolIn::CMD_SKILL_POSITION_ATUOUPLV)); }

void SkillProxy::UpdateAllSkill() { UpgradeAllSlots(); }

void SkillProxy::GenreSkillUpdateOrReset(std::int32_t genreSkillId, std::int32_t type) {
    Send(wire::Outgoing(ProtocolIn::CMD_SCHOOL_SKILL_UPDATE,
                        Message::GenreSkillUpdateRequest{genreSkillId, type}));
}

void SkillProxy::GenrePointExchange(std::int32_t exchagePointNum) {
    Send(wire::Outgoing(ProtocolIn::CMD_SCHOOL_POINT, Message::SkillIntRequest{exchagePointNum}));
}

void SkillProxy::SwitchGenre(std::int32_t genreId) {
    Send(wire::Outgoing(ProtocolIn::CMD_SCHOOL_SWITCH, Message::SkillIntRequest{genreId}));
}

void SkillProxy::LifeSkillExp(std::int32_t lifeSkillType, std::int32_t addExpMethod, std::int32_t times) {
    Send(wire::Outgoing(ProtocolIn::CMD_LIFESKILL_EXP,
                        Message::LifeSkillExpRequest{lifeSkillType, addExpMethod, times}));
}

void SkillProxy::LifeSkillNew(std::int32_t lifeSkillType) {
    Send(wire::Outgoing(ProtocolIn::CMD_LIFESKILL_NEW, Message::LifeSkillNewRequest{lifeSkillType}));
}

void SkillProxy::LifeSkillUse(std::int32_t lifeSkillType) {
    const ItemProxy* items = ItemProxy::Current();
    // Without an item proxy, or when it reports that nothing can be put in the backpack, the
    // request is dropped silently and the caller gets no sign of it.
    if (!items || !items->canPutinBackpack()) return;
    Send(wire::Outgoing(ProtocolIn::CMD_LIFESKILL_USE, Message::SkillIntRequest{lifeSkillType}));
}

void SkillProxy::LifeSkillAward() { Send(ByteArray(ProtocolIn::CMD_LIFESKILL_AWARD)); }

void SkillProxy::LoadAllPoint() {
    trainSkillsVO.m_expItemAllCount = ParamInt(24);
    trainSkillsVO.m_expPointAllCount = ParamInt(25);
}

void SkillProxy::LoadTrainLimit() {
    struct Group {
        std::int32_t param;
        std::vector<TrainVO::Pair>* grades;
        std::vector<std::int32_t>* limits;
    };
    TrainVO& t = trainSkillsVO;
    // Each group ties one parameter row to its two target lists, which are filled in step, so
    // index i means the same grade in both.
    for (const Group& g : {Group{8, &t.firstTrainGradeList, &t.firstTrainLimit},
                           Group{9, &t.secondTrainGradeList, &t.secondTrainLimit},
                           Group{10, &t.thirdTrainGradeList, &t.thirdTrainLimit}}) {
        // Filled afresh, so each item is held once however often the practice page is made.
        g.grades->clear();
        g.limits->clear();
        for (const TrainVO::Pair& pair : ParamPairs(g.param)) {
            g.grades->push_back(pair);
            g.limits->push_back(pair.value);
        }
    }
}

void SkillProxy::UpdateGrade() {
    const std::int32_t level = RoleLevel();
    auto grade = [level](const std::vector<TrainVO::Pair>& list, std::int32_t& into) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Keeps the last index whose level the role has reached, so the list must ascend:
            // levels 10, 20, 30 at role level 25 give 1. If no entry is reached, or the list is
            // empty, the earlier grade stays as it was.
            if (list[i].id <= level) into = static_cast<std::int32_t>(i);
        }
    };
    TrainVO& t = trainSkillsVO;
    grade(t.firstTrainGradeList, t.m_firstTrainGrade);
    grade(t.secondTrainGradeList, t.m_secondTrainGrade);
    grade(t.thirdTrainGradeList, t.m_thirdTrainGrade);
    // This list is parsed on each call and needs no earlier load. tranLevelLimit is rebuilt from
    // the same pairs, so m_tranLevelGrade can serve as an index into it.
    const std::vector<TrainVO::Pair> levels = ParamPairs(11);
    grade(levels, t.m_tranLevelGrade);
    t.tranLevelLimit.clear();
    for (const TrainVO::Pair& pair : levels) t.tranLevelLimit.push_back(pair.value);
}

// Clears only the open seat count; the slot list and the genre and practice data stay.
void SkillProxy::Reset() { openCount = 0; }

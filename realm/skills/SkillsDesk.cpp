/*
 * Answers requests on skill slots and on the genre, and sends the genre, life-skill and practice
 * states at role entry. The genre lives here in genre_, but the slots belong to the SkillDesk
 * passed in: OnPayload takes a copy, edits it and stores it back. That whole round runs under
 * mutex_, so two requests handled by this desk cannot overwrite each other's slot changes. Role
 * entry resets the genre only and does not touch the slots.
 */
#include "realm/skills/SkillsDesk.h"
#include "realm/net/RequestLines.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/combat/SkillDesk.h"
#include "realm/net/GameServer.h"
#include "realm/skills/PracticeDesk.h"

namespace realm {

namespace {

Bytes SlotMessage(const SkillDesk::Slot& slot) {
    return Payload(ProtocolOut::CMD_SKILLPOSITION_ATTR,
                   Concat({SignedVarint(slot.id), SignedVarint(slot.level), SignedVarint(slot.skillId)}));
}

// The item-use command is left out because it also carries items that have nothing to do with
// skills; OnPayload tests it separately by item id.
bool IsSkillRequest(std::int32_t id) {
    switch (id) {
        case ProtocolIn::CMD_SKILL_POSITION_ADD:
        case ProtocolIn::CMD_SKILL_POSITION_UPLV:
        case ProtocolIn::CMD_SKILL_POSITION_ATUOUPLV:
        case ProtocolIn::CMD_SCHOOL_SKILL_UPDATE:
        case ProtocolIn::CMD_SCHOOL_POINT:
        case ProtocolIn::CMD_SCHOOL_SWITCH:
            return true;
        default:
            return false;
    }
}

}  // namespace

SkillsDesk::Genre SkillsDesk::DemoGenre() {
    Genre genre;
    // Each row is id, level, breaks and progress. The id 1103 has to match kBreakSkill, or using
    // the breakthrough item finds no skill and gets no answer.
    genre.skills = {{1101, 1, 0, 0}, {1102, 0, 0, 0}, {1103, 1, 0, 0}};
    genre.allPoint = 10;
    genre.curGenreId = 101;
    genre.resets = {{101, 0}};
    return genre;
}

std::vector<ItemDesk::Item> SkillsDesk::GenreItems() {
    // Bag cells past the demo bag's own; the ids are those of the genre parameters and BreakCost.
    return ItemDesk::Stacks({{20, kBreakItem, 4}, {21, 300002, 1}, {22, 300003, 10}});
}

// Only a reference to the slot desk is kept, so that desk must outlive this one.
SkillsDesk::SkillsDesk(SkillDesk& slots) : slots_(slots), genre_(DemoGenre()) {}

// The skills come first as a counted list, then the four single values, then the counted reset
// pairs. No field carries a tag, so a reader depends on exactly this order.
Bytes SkillsDesk::GenrePreview(const Genre& genre) {
    Bytes body = Int16LE(static_cast<std::int16_t>(genre.skills.size()));
    for (const GenreSkill& skill : genre.skills)
        body = Concat({body, SignedVarint(skill.id), SignedVarint(skill.level), SignedVarint(skill.breaks),
                       SignedVarint(skill.progress)});
    body = Concat({body, SignedVarint(genre.allPoint), SignedVarint(genre.curGenreId),
                   SignedVarint(genre.exchangePoint), SignedVarint(genre.totalExchangePoint),
                   Int16LE(static_cast<std::int16_t>(genre.resets.size()))});
    for (const auto& reset : genre.resets)
        body = Concat({body, SignedVarint(reset.first), SignedVarint(reset.second)});
    return Payload(ProtocolOut::CMD_SCHOOL_PRE, body);
}

// Uses the same layout as LifeSkillDesk::LifeSkills but with fixed values: kind, level,
// experience, books, then the counted ids. Kind 4 has 20 experience and one book.
Bytes SkillsDesk::LifeSkills() {
    // Cooking at level 3 with one recipe id, and body strengthening at level 1.
    return Payload(ProtocolOut::CMD_LIFESKILL_PRE,
                   Concat({Int16LE(2), Varint(4), Varint(3), Varint(20), Varint(1), Int16LE(1), Varint(7001),
                           Varint(7), Varint(1), Varint(0), Varint(0), Int16LE(0)}));
}

Bytes SkillsDesk::Practice() {
    // The practice desk answers the requests from the same demo state.
    return PracticeDesk::Preview(PracticeDesk::Demo());
}

void SkillsDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        // The genre is copied so that the three messages can be built and sent without holding
        // mutex_.
        Genre genre;
        {
            // Every login starts from the demo's genre again.
            std::lock_guard lock(mutex_);
            genre_ = DemoGenre();
            genre = genre_;
        }
        to.Send(GenrePreview(genre));
        to.Send(LifeSkills());
        to.Send(Practice());
    });
    server.On(
        {ProtocolIn::CMD_ITEM_USE, ProtocolIn::CMD_SKILL_POSITION_ADD, ProtocolIn::CMD_SKILL_POSITION_UPLV,
         ProtocolIn::CMD_SKILL_POSITION_ATUOUPLV, ProtocolIn::CMD_SCHOOL_SKILL_UPDATE,
         ProtocolIn::CMD_SCHOOL_POINT, ProtocolIn::CMD_SCHOOL_SWITCH},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

std::vector<Bytes> SkillsDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SkillsDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    // 7004: cell, count, then the item id as int64; only the breakthrough item concerns skills.
    const bool breakItem = id == ProtocolIn::CMD_ITEM_USE && Int32At(payload, 10) == kBreakItem;
    if (!breakItem && !IsSkillRequest(id)) return;
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back(payload);
        // The meaning of this value depends on the command: a slot id, a genre skill id, a number
        // of points or a genre id.
        const std::optional<std::int32_t> first = Int32At(payload, 2);
        std::vector<SkillDesk::Slot> slots = slots_.Slots();
        auto slotOf = [&slots](std::int32_t slotId) -> SkillDesk::Slot* {
            for (SkillDesk::Slot& slot : slots)
                if (slot.id == slotId) return &slot;
            return nullptr;
        };
        auto genreSkill = [this](std::int32_t skillId) -> GenreSkill* {
            for (GenreSkill& skill : genre_.skills)
                if (skill.id == skillId) return &skill;
            return nullptr;
        };
        switch (id) {
            case ProtocolIn::CMD_SKILL_POSITION_ADD: {
                const std::optional<std::int32_t> skill = Int32At(payload, 6);
                // Slot ids run from 1 to 6. Leaving the switch here sends no answer and stores the
                // slots back unchanged.
                if (!first || !skill || *first < 1 || *first > 6) break;
                SkillDesk::Slot* slot = slotOf(*first);
                if (!slot) {
                    slots.push_back({*first, 1, 0});
                    // The pointer is taken after push_back, since growing the vector may move its
                    // elements. The skill id is filled in just below for new and existing slots
                    // alike.
                    slot = &slots.back();
                }
                slot->skillId = *skill;
                answers.push_back(SlotMessage(*slot));
                break;
            }
            case ProtocolIn::CMD_SKILL_POSITION_UPLV: {
                SkillDesk::Slot* slot = first ? slotOf(*first) : nullptr;
                if (!slot) break;
                ++slot->level;
                answers.push_back(SlotMessage(*slot));
                break;
            }
            case ProtocolIn::CMD_SKILL_POSITION_ATUOUPLV:
                for (SkillDesk::Slot& slot : slots) ++slot.level;
                answers.push_back(SkillDesk::SlotList(slots));
                break;
            case ProtocolIn::CMD_SCHOOL_SKILL_UPDATE: {
                GenreSkill* skill = first ? genreSkill(*first) : nullptr;
                if (!skill || payload.size() < 7) break;
                // Byte 6 chooses the direction: 1 takes skill 1101 from level 1 to 2, and any
                // other value puts it back to 0.
                skill->level = payload[6] == 1 ? skill->level + 1 : 0;
                answers.push_back(Payload(ProtocolOut::CMD_SCHOOL_SKILL_UPDATE, SignedVarint(skill->id)));
                answers.push_back(GenrePreview(genre_));
                break;
            }
            case ProtocolIn::CMD_SCHOOL_POINT:
                if (!first || *first < 1) break;
                // Both totals grow by the amount asked for: 5 on the demo genre makes allPoint 15
                // and totalExchangePoint 5, while exchangePoint keeps its value.
                genre_.allPoint += *first;
                genre_.totalExchangePoint += *first;
                answers.push_back(
                    Payload(ProtocolOut::CMD_SCHOOL_POINT,
                            Concat({SignedVarint(genre_.allPoint), SignedVarint(genre_.exchangePoint),
                                    SignedVarint(genre_.totalExchangePoint)})));
                break;
            case ProtocolIn::CMD_SCHOOL_SWITCH:
                if (!first) break;
                genre_.curGenreId = *first;
                answers.push_back(Payload(ProtocolOut::CMD_SCHOOL_SWITCH, SignedVarint(*first)));
                answers.push_back(GenrePreview(genre_));
                break;
            // Only the breakthrough item gets here, because every command that IsSkillRequest
            // accepts has a case of its own.
            default: {
                GenreSkill* skill = genreSkill(kBreakSkill);
                if (!skill) break;
                // The first attempt moves the progress on, the next completes the breakthrough.
                skill->progress = skill->progress == 0 ? kBreakStep : 0;
                // A completed breakthrough raises the cap: the genre state carries it before the
                // completion, so the success view shows the new cap.
                if (skill->progress == 0) {
                    ++skill->breaks;
                    answers.push_back(GenrePreview(genre_));
                }
                answers.push_back(Payload(ProtocolOut::CMD_SCHOOL_MAX_LV_BY_ITEM,
                                          Concat({SignedVarint(skill->id), SignedVarint(skill->progress)})));
                break;
            }
        }
        // The edits above were made on a copy, so without this call no slot change would last
        // beyond its answer.
        slots_.SetSlots(slots);
    }
    if (print && RequestLines::Shown()) std::cout << "realm: skill request " << id << std::endl;
    server.Send(answers);
}

}  // namespace realm

/*
 * Holds one set of life skills in memory and answers the requests that train, break through and
 * use them. Role entry puts skills_ back to DemoSkills and sends the list; after that OnPayload
 * changes skills_ in place and sends the whole list again with its answer to an accepted study or
 * book and to a breakthrough request. Messages are built while mutex_ is held and sent after it is
 * released. A login does not clear requests_, so the record runs on across logins.
 */
#include "realm/skills/LifeSkillDesk.h"
#include "realm/net/RequestLines.h"

#include <iostream>
#include <optional>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"

namespace realm {

std::vector<LifeSkillDesk::Skill> LifeSkillDesk::DemoSkills() {
    std::vector<Skill> skills;
    for (std::int32_t type = 1; type <= 7; ++type) skills.push_back({type, 1, 0, 0, {}});
    // Kinds start at 1, so kind n sits at index n - 1 and index 3 is kind 4. The row follows the
    // field order of Skill: kind, level, experience, books, ids.
    skills[3] = {4, 3, 20, 1, {kDish}};
    return skills;
}

bool LifeSkillDesk::NeedsBreakthrough(std::int32_t type, std::int32_t lv) { return type == 4 && lv == 3; }

std::int32_t LifeSkillDesk::ProductOf(std::int32_t type) {
    switch (type) {
        case 1:
            return 460401;
        case 2:
            return 460402;
        case 3:
            return 460403;
        case 4:
            return kDish;
        case 5:
            return 200011;
        case 6:
            return 460406;
        default:
            return 0;
    }
}

std::vector<ItemDesk::Item> LifeSkillDesk::DemoItems() {
    return ItemDesk::Stacks({{30, kSkillBook, 3}, {31, kBreakItem, 2}});
}

// Writes an int16 count, then four varints and an int16-counted id list for each skill. The demo's
// kind 4 goes out as 4, 3, 20, 1, a count of 1 and kDish.
Bytes LifeSkillDesk::LifeSkills(const std::vector<Skill>& skills) {
    Bytes body = Int16LE(static_cast<std::int16_t>(skills.size()));
    for (const Skill& skill : skills) {
        body = Concat({body, Varint(static_cast<std::uint32_t>(skill.type)),
                       Varint(static_cast<std::uint32_t>(skill.lv)),
                       Varint(static_cast<std::uint32_t>(skill.exp)),
                       Varint(static_cast<std::uint32_t>(skill.books)),
                       Int16LE(static_cast<std::int16_t>(skill.ids.size()))});
        for (const std::int32_t id : skill.ids) body = Concat({body, Varint(static_cast<std::uint32_t>(id))});
    }
    return Payload(ProtocolOut::CMD_LIFESKILL_PRE, body);
}

LifeSkillDesk::LifeSkillDesk() : skills_(DemoSkills()) {}

void LifeSkillDesk::SetDemoPoints(std::int32_t contribution, std::int32_t energy) {
    SetLocked(points_, std::pair(contribution, energy));
}

std::vector<Bytes> LifeSkillDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<LifeSkillDesk::Skill> LifeSkillDesk::Skills() const {
    std::lock_guard lock(mutex_);
    return skills_;
}

// The pointer leads into skills_, so the caller must hold mutex_ for as long as it uses the
// result; a login replaces the vector's contents.
LifeSkillDesk::Skill* LifeSkillDesk::Find(std::int32_t type) {
    for (Skill& skill : skills_)
        if (skill.type == type) return &skill;
    return nullptr;
}

void LifeSkillDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Skill> skills;
        std::pair<std::int32_t, std::int32_t> points;
        {
            // Every login starts from the demo's life skills again.
            std::lock_guard lock(mutex_);
            skills_ = DemoSkills();
            skills = skills_;
            points = points_;
        }
        to.Send(LifeSkills(skills));
        // A negative value, the starting state of points_, sends nothing; a 0 is still sent as a
        // balance.
        if (points.first >= 0) to.Send(RoleAnswers::ResourcePoint(100006, points.first, points.first));
        if (points.second >= 0) to.Send(RoleAnswers::ResourcePoint(100012, points.second, points.second));
    });
    server.On(
        {ProtocolIn::CMD_LIFESKILL_EXP, ProtocolIn::CMD_LIFESKILL_NEW, ProtocolIn::CMD_LIFESKILL_USE,
         ProtocolIn::CMD_LIFESKILL_AWARD},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void LifeSkillDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back(payload);
        switch (id) {
            case ProtocolIn::CMD_LIFESKILL_EXP: {
                // int32 kind, byte method (0 study, 1 book), byte times.
                const std::optional<std::int32_t> type = Int32At(payload, 2);
                // Eight bytes cover the two-byte command id, the kind, the method and the times,
                // so bytes 6 and 7 can be read below. A shorter payload or an unknown kind is
                // answered with a single 0.
                Skill* skill = type && payload.size() >= 8 ? Find(*type) : nullptr;
                if (!skill) {
                    answers.push_back(Payload(ProtocolOut::CMD_LIFESKILL_EXP, {0}));
                    break;
                }
                const bool book = payload[6] == 1;
                if (book) ++skill->books;
                skill->exp += book ? kExpPerBook : kExpPerStudy * payload[7];
                // One request can raise several levels: kind 1 at level 1 with no experience gets
                // 250 from 25 studies and ends at level 3 with 50. Kind 4 at level 3 stops at
                // exactly 100 and the surplus is dropped, so the breakthrough below finds a full
                // bar.
                while (skill->exp >= kFill) {
                    if (NeedsBreakthrough(skill->type, skill->lv)) {
                        skill->exp = kFill;
                        break;
                    }
                    ++skill->lv;
                    skill->exp -= kFill;
                }
                answers.push_back(Payload(ProtocolOut::CMD_LIFESKILL_EXP,
                                          Concat({Bytes{1}, Varint(static_cast<std::uint32_t>(skill->type)),
                                                  Varint(static_cast<std::uint32_t>(skill->books))})));
                answers.push_back(LifeSkills(skills_));
                break;
            }
            case ProtocolIn::CMD_LIFESKILL_NEW: {
                Skill* skill = payload.size() >= 3 ? Find(payload[2]) : nullptr;
                // The kind is a single byte here, not an int32. Without a full bar at a
                // breakthrough level the answer is 0 and the list goes out unchanged.
                const bool broke = skill && skill->exp >= kFill && NeedsBreakthrough(skill->type, skill->lv);
                if (broke) {
                    ++skill->lv;
                    skill->exp = 0;
                }
                answers.push_back(
                    Payload(ProtocolOut::CMD_LIFESKILL_NEW, {static_cast<std::uint8_t>(broke ? 1 : 0)}));
                answers.push_back(LifeSkills(skills_));
                break;
            }
            case ProtocolIn::CMD_LIFESKILL_USE: {
                const std::optional<std::int32_t> type = Int32At(payload, 2);
                // A missing kind and a kind without a product both give 0, which leaves the
                // request unanswered.
                const std::int32_t product = type ? ProductOf(*type) : 0;
                if (product != 0)
                    answers.push_back(
                        Payload(ProtocolOut::CMD_LIFESKILL_USE, Varint(static_cast<std::uint32_t>(product))));
                break;
            }
            default:
                break;
        }
    }
    if (print && RequestLines::Shown()) std::cout << "realm: life-skill request " << id << std::endl;
    server.Send(answers);
}

}  // namespace realm

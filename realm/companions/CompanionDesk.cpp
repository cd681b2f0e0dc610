/*
 * Answers the companion requests of the demo role from state held in memory. The subscribed
 * commands all lead to OnRequest, which records the request, lets a pending refusal take the place
 * of the normal handling, and otherwise changes the companions and queues replies. All of that
 * happens under the mutex, and the replies are sent after it is released. Role entry restores the
 * companions, the dead list and the priority, while recorded requests and pending refusals carry
 * over.
 */
#include "realm/companions/CompanionDesk.h"
#include "realm/net/NameRule.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/RequestLines.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// An int list: a byte count, then varints.
Bytes SkillList(const std::vector<std::int32_t>& ids) {
    // The count is a single byte, so a list can hold at most 255 ids.
    Bytes list{static_cast<std::uint8_t>(ids.size())};
    for (std::int32_t id : ids) list = Concat({list, SignedVarint(id)});
    return list;
}

// From this many passive skills on, a study looks for one to replace.
constexpr std::size_t kPassiveSlots = 4;

// The messages carry six separate values where the desk keeps one number for all of them, so that
// number is repeated.
Bytes Six(std::int32_t value) {
    const Bytes one = SignedVarint(value);
    return Concat({one, one, one, one, one, one});
}

std::uint8_t Byte(std::int32_t value) { return static_cast<std::uint8_t>(value); }

// The power the realm gives a companion: its level and aptitudes, as a server might weigh them.
std::int64_t PowerOf(const CompanionDesk::Companion& c) {
    // Both factors are widened before multiplying, so the products are formed in 64 bits.
    return static_cast<std::int64_t>(c.lv) * 100 + static_cast<std::int64_t>(c.aptitude) * 6;
}

}  // namespace

std::vector<ItemDesk::Item> CompanionDesk::DemoItems() {
    // Ten rebirth pills pay for the locked 小书童's first rebirth; a book of skill 3002 and three lock
    // items for a study with two locks.
    return ItemDesk::Stacks({{33, 106001, 5},
                             {34, 106002, 3},
                             {35, 106003, 2},
                             {36, 106201, 1},
                             {38, kRebirthPill, 10},
                             {39, kSkillBook, 1},
                             {40, kLockItem, 3},
                             {32, kFosterPill, 6}});
}

std::vector<ItemDesk::Item> CompanionDesk::FosterItems() { return ItemDesk::Stacks({{32, kFosterPill, 6}}); }

std::vector<CompanionDesk::Companion> CompanionDesk::Demo() {
    // 铁掌僧 stands at every aptitude cap with breakthroughs left; the locked 小书童 at level 60, the
    // top of its stage before the first rebirth.
    std::vector<Companion> demo = {
        {5001, "云中鹤", 1001, 25, 40, 1100, 800, 1200, 0, 0, 1, 0},
        {5002, "铁掌僧", 1002, 30, 0, 1200, 1350, 1350, 0, 2, 0, 0},
        {5003, "小书童", 1003, 60, 5, 900, 600, 750, 1, -1, 0, 0},
        {5004, "小书童", 1003, 1, 0, 800, 500, 750, 0, -1, 0, 0},
    };
    // 云中鹤's two passive skills, for a study that locks both.
    demo[0].passive = {3001, 3003};
    // The power is left at 0 in the table and worked out here with the formula the level-ups and
    // fosters use. 云中鹤 at level 25 with aptitude 800 gets 2500 + 4800 = 7300.
    for (Companion& c : demo) c.power = PowerOf(c);
    return demo;
}

// The demo_ member is declared before companions_, so it is copied before the parameter is moved
// from. Reversing the two declarations would make the reset copy come from a moved-from vector.
CompanionDesk::CompanionDesk(std::vector<Companion> companions)
    : demo_(companions), companions_(std::move(companions)) {}

Bytes CompanionDesk::ListMessage(const std::vector<Companion>& companions) {
    Bytes body = Int16LE(static_cast<std::int16_t>(companions.size()));
    for (const Companion& c : companions) {
        // The order of the fields is the message format. The order goes out as a signed int16, so
        // the -1 of a companion outside the line-up is kept; the flags and the small counters must
        // fit in one byte each.
        body = Concat({body, Int64LE(c.id), Text(c.name), SignedVarint(c.templateId),
                       Int16LE(static_cast<std::int16_t>(c.lv)), SignedVarint(c.exp), SignedVarint(c.growth),
                       SignedVarint(0), Text(""), Bytes{0, 0, 0, 0, 0}, Six(c.cap), Six(c.aptitude),
                       SignedVarint(0), Bytes{Byte(c.isLock)},
                       // isFight, the dead time the list carries (death comes from 19122 and 19124),
                       // the rebirth count and the awakening level
                       Int16LE(static_cast<std::int16_t>(c.order)),
                       Bytes{Byte(c.isFight), 0, Byte(c.rebirthCount), Byte(c.devourLv)},
                       SignedVarint(c.devourExp), Bytes{Byte(c.breaktrough)}, SkillList({11}),
                       SkillList(c.passive), SkillList({}), Int64LE(c.power)});
    }
    return Payload(Out::CMD_HERO_LIST, body);
}

// A null pointer means that nobody is in battle. A default companion then fills the fields, which
// gives id 0 but level 1, and so 100 in both int32 values; the leading 0 is what sets this case
// apart. At level 25 both int32 values are 2500.
Bytes CompanionDesk::FightInfoMessage(const Companion* fighting, std::int32_t totalLevel) {
    const Companion none{};
    const Companion& c = fighting ? *fighting : none;
    return Payload(
        Out::CMD_HERO_ISFIGHT_INFO,
        Concat({SignedVarint(fighting ? 7101 : 0), Int64LE(c.id), SignedVarint(c.templateId),
                SignedVarint(c.lv), Int32LE(c.lv * 100), Int32LE(c.lv * 100), Bytes{0}, SkillList({11}),
                SkillList(c.passive), SkillList({}), Int16LE(static_cast<std::int16_t>(totalLevel))}));
}

Bytes CompanionDesk::DeadMessage(std::int64_t id, std::uint8_t seconds) {
    return Payload(Out::CMD_HERO_DEAD, Concat({Int64LE(id), Bytes{seconds}}));
}

Bytes CompanionDesk::DeadListMessage(const std::vector<std::pair<std::int64_t, std::uint8_t>>& dead) {
    // A one-byte count, then nine bytes an entry: the int64 id and its seconds.
    Bytes body{static_cast<std::uint8_t>(dead.size())};
    for (const auto& [id, seconds] : dead) body = Concat({body, Int64LE(id), Bytes{seconds}});
    return Payload(Out::CMD_HERO_GETRELIVELIST, body);
}

void CompanionDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer&, const Bytes&) {
        std::lock_guard lock(mutex_);
        // The dead list and the priority get the same values as their initialisers in the header.
        // The two places must change together, or the state after a role entry would differ from
        // that of a new desk.
        companions_ = demo_;
        dead_ = {{5002, 30}};
        priority_ = 1;
    });
    // OnRequest is reached only through the commands named in these two calls, so a new branch
    // there needs its command added here too.
    server.On({In::CMD_HERO_LIST, In::CMD_HERO_ISFIGHT_INFO, In::CMD_HERO_GETRELIVELIST,
               In::CMD_HERO_GETATTRIBUTE, In::CMD_HERO_UPLV_USEITEM, In::CMD_HERO_UPLV_HIGHEST,
               In::CMD_HERO_LINEUP, In::CMD_HERO_LOCK, In::CMD_HERO_SET_ISFIGHT, In::CMD_HERO_SET_PRIORITY,
               In::CMD_HERO_CHANGENAME, In::CMD_HERO_DECOMPOSE, In::CMD_HERO_RELIVE},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
    server.On({In::CMD_HERO_FOSTER, In::CMD_HERO_BREAKTROUGH, In::CMD_HERO_PHAGO,
               In::CMD_HERO_LEARNPASSIVESKILL, In::CMD_HERO_ZHUANSHENG},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
}

void CompanionDesk::RefuseNext(std::int32_t commandId, std::uint8_t result) {
    std::lock_guard lock(mutex_);
    // There is one refusal per command: a second call before the command arrives replaces the
    // result instead of queuing another.
    refusals_[commandId] = result;
}

std::vector<CompanionDesk::Request> CompanionDesk::Requests() const {
    // The caller gets a copy made under the lock and can read it while further requests are being
    // recorded.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<CompanionDesk::Companion> CompanionDesk::Companions() const {
    std::lock_guard lock(mutex_);
    return companions_;
}

// Takes no lock, so the caller must hold the mutex. The pointer goes into the vector and is good
// only until companions are erased or the list is reset. An unknown id gives null.
CompanionDesk::Companion* CompanionDesk::Find(std::int64_t id) {
    for (Companion& c : companions_)
        if (c.id == id) return &c;
    return nullptr;
}

// Runs under the lock taken by OnRequest. An empty result means the step cannot be done, and the
// caller then queues no reply. Whatever is neither a foster nor a breakthrough is handled as a
// devour, so a new command needs its own branch before that part.
std::optional<Bytes> CompanionDesk::Training(std::int32_t command, std::int64_t id, const Bytes& payload) {
    Companion* c = Find(id);
    if (!c) return std::nullopt;
    if (command == In::CMD_HERO_FOSTER) {
        // int64 id, int32 type (little-endian): 1 once, 2 the one-key foster.
        const std::uint8_t type = payload.size() > 10 ? payload[10] : 1;
        // Only the low byte of the type is read, and a missing one counts as 1. 云中鹤 goes from 800
        // to 810, or to 850 with type 2. 铁掌僧 at 1350 of 1350 stays there and is still answered.
        c->aptitude = std::min(c->cap, c->aptitude + (type == 2 ? 50 : 10));
        c->power = PowerOf(*c);
        return Payload(command, Concat({Int64LE(c->id), Six(c->aptitude)}));
    }
    if (command == In::CMD_HERO_BREAKTROUGH) {
        // Only a companion at its cap breaks through. 铁掌僧 goes from a cap of 1350 to 1450 and then
        // needs ten single fosters, or two one-key ones, before the next breakthrough.
        if (c->aptitude < c->cap) return std::nullopt;
        c->breaktrough += 1;
        c->cap += 100;
        return Payload(command, Concat({Int64LE(c->id), SignedVarint(c->breaktrough), Six(c->cap)}));
    }
    // int64 id, a byte count, then the int64 ids to devour.
    const std::size_t count = payload.size() > 10 ? payload[10] : 0;
    std::vector<std::int64_t> devoured;
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<std::int64_t> other = Int64At(payload, 11 + 8 * k);
        // Ids that run past the payload, belong to no companion or name the devouring companion
        // itself are skipped, so the count byte need not match the data.
        if (other && *other != id && Find(*other)) devoured.push_back(*other);
    }
    if (devoured.empty()) return std::nullopt;
    std::erase_if(companions_, [&devoured](const Companion& other) {
        return std::find(devoured.begin(), devoured.end(), other.id) != devoured.end();
    });
    // Erasing moves the later companions down, so the earlier pointer may now point at another one
    // or past the end. The new lookup finds the companion, because its own id was kept out of the
    // devoured ones.
    c = Find(id);
    c->devourExp += 50 * static_cast<std::int32_t>(devoured.size());
    // Whole levels are taken out and the rest is kept: 250 experience and two devoured companions
    // make 350, which is one level and 50 left over.
    for (; c->devourExp >= 300; c->devourExp -= 300) c->devourLv += 1;
    // The reply lists the ids that were taken, which can be fewer than the request named.
    Bytes ids{static_cast<std::uint8_t>(devoured.size())};
    for (std::int64_t other : devoured) ids = Concat({ids, Int64LE(other)});
    return Payload(command, Concat({Int64LE(c->id), SignedVarint(c->devourLv), SignedVarint(c->devourExp),
                                    SignedVarint(c->growth), SkillList({11}), ids}));
}

// Reads the companions without locking, so it too needs the caller to hold the mutex. The
// untouched demo list gives 25 + 30 + 60 + 1 = 116.
std::int32_t CompanionDesk::TotalLevel() const {
    std::int32_t total = 0;
    for (const Companion& c : companions_) total += c.lv;
    return total;
}

void CompanionDesk::OnRequest(GameServer& server, std::int32_t command, const Bytes& payload) {
    // The id is read from behind the two-byte command for every request, including those that
    // carry none. A payload too short for it gives 0, which matches no demo companion.
    const std::int64_t id = Int64At(payload, 2).value_or(0);
    std::vector<Bytes> replies;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock because the printing happens after it is released.
        print = print_;
        requests_.push_back({command, id});
        const auto refused = refusals_.find(command);
        // This test comes before all the branches, so a refused request is recorded but changes
        // nothing. The entry is erased once used, and the next request of that command is handled
        // normally.
        if (refused != refusals_.end()) {
            replies.push_back(Payload(command, {refused->second}));
            refusals_.erase(refused);
        } else if (command == In::CMD_HERO_LIST) {
            replies.push_back(ListMessage(companions_));
        } else if (command == In::CMD_HERO_ISFIGHT_INFO) {
            // At most one demo companion is in battle, since the battle branch clears the others,
            // so the first match is enough.
            const auto fighting = std::find_if(companions_.begin(), companions_.end(),
                                               [](const Companion& c) { return c.isFight == 1; });
            replies.push_back(
                FightInfoMessage(fighting == companions_.end() ? nullptr : &*fighting, TotalLevel()));
        } else if (command == In::CMD_HERO_GETRELIVELIST) {
            replies.push_back(DeadListMessage(dead_));
        } else if (command == In::CMD_HERO_GETATTRIBUTE) {
            // A count byte and 41 values, ten times their position: 10, 20 and so on up to 410.
            // The id is not looked at, so every companion gets the same answer.
            Bytes values{41};
            for (std::int32_t key = 1; key <= 41; ++key) values = Concat({values, SignedVarint(key * 10)});
            replies.push_back(Payload(Out::CMD_HERO_GETATTRIBUTE, values));
        } else if (command == In::CMD_HERO_UPLV_USEITEM || command == In::CMD_HERO_UPLV_HIGHEST) {
            if (Companion* c = Find(id)) {
                // With an item 云中鹤 goes from level 25 to 26 and from power 7300 to 7400; with the
                // one-key command it reaches level 28 and 7600. The level reply has no power in
                // it, so a second message brings the new value.
                c->lv += command == In::CMD_HERO_UPLV_USEITEM ? 1 : 3;
                c->exp = 0;
                c->power = PowerOf(*c);
                replies.push_back(
                    Payload(command, Concat({Bytes{1}, Int64LE(c->id), Bytes{1}, SignedVarint(c->exp),
                                             SignedVarint(c->lv), Bytes{0, 0, 0, 0, 0, 0}})));
                replies.push_back(Payload(Out::CMD_HERO_POWER, Concat({Int64LE(c->id), Int64LE(c->power)})));
            } else {
                replies.push_back(Payload(command, {2}));
            }
        } else if (command == In::CMD_HERO_LINEUP) {
            const std::int64_t ids[3] = {id, Int64At(payload, 10).value_or(0),
                                         Int64At(payload, 18).value_or(0)};
            // Everyone leaves the line-up first, so a companion that is not named ends at -1. An
            // id that matches nobody leaves its position empty, and a companion named twice keeps
            // the later position. The reply repeats the three ids as they were read.
            for (Companion& c : companions_) c.order = -1;
            for (std::int32_t pos = 0; pos < 3; ++pos)
                if (Companion* c = Find(ids[pos])) c->order = pos;
            replies.push_back(Payload(Out::CMD_HERO_LINEUP,
                                      Concat({Bytes{1}, Int64LE(ids[0]), Int64LE(ids[1]), Int64LE(ids[2])})));
        } else if (command == In::CMD_HERO_LOCK) {
            if (Companion* c = Find(id)) {
                // The request is a toggle and names no wanted state. Decomposing checks this flag.
                c->isLock = c->isLock == 1 ? 0 : 1;
                replies.push_back(
                    Payload(Out::CMD_HERO_LOCK, Concat({Bytes{1}, Int64LE(c->id), Bytes{Byte(c->isLock)}})));
            } else {
                replies.push_back(Payload(Out::CMD_HERO_LOCK, {2}));
            }
        } else if (command == In::CMD_HERO_SET_ISFIGHT) {
            if (Companion* c = Find(id)) {
                // The new state is worked out before the loop, because the loop clears this
                // companion as well. Read afterwards, the flag would always be 0 and a companion
                // could never be sent to rest.
                const std::int32_t fights = c->isFight == 1 ? 0 : 1;
                for (Companion& other : companions_) other.isFight = 0;
                c->isFight = fights;
                replies.push_back(Payload(Out::CMD_HERO_SET_ISFIGHT,
                                          Concat({Bytes{1}, Int64LE(c->id), Bytes{Byte(fights)}})));
                // After a rest the battle information goes out with a null companion, which
                // reports that nobody is fighting.
                replies.push_back(FightInfoMessage(fights == 1 ? c : nullptr, TotalLevel()));
            } else {
                replies.push_back(Payload(Out::CMD_HERO_SET_ISFIGHT, {2}));
            }
        } else if (command == In::CMD_HERO_SET_PRIORITY) {
            // A missing byte is read as 2, which is outside 0 to 1 and so leaves the priority
            // alone. The reply reports success and the value now in force in either case.
            const std::uint8_t check = payload.size() > 2 ? payload[2] : 2;
            if (check <= 1) priority_ = check;
            replies.push_back(Payload(Out::CMD_HERO_SET_PRIORITY, {1, Byte(priority_)}));
        } else if (command == In::CMD_HERO_CHANGENAME) {
            // int64 id, then an int16 byte count and the UTF-8 name.
            const std::size_t count = payload.size() >= 12 ? (payload[10] | payload[11] << 8) : 0;
            Companion* c = Find(id);
            // The name is cut out only when the payload holds all its bytes: 云中鹤 is nine bytes in
            // UTF-8 and needs a payload of 21. A shorter one gives an empty string here and fails
            // the same size test below, so it is refused and never read past its end.
            const std::string name =
                payload.size() >= 12 + count
                    ? std::string(payload.begin() + 12,
                                  payload.begin() + 12 + static_cast<std::ptrdiff_t>(count))
                    : std::string();
            if (c && payload.size() >= 12 + count && !IsIllegalName(name)) {
                c->name = name;
                replies.push_back(
                    Payload(Out::CMD_HERO_CHANGENAME, Concat({Bytes{1}, Int64LE(c->id), Text(c->name)})));
            } else {
                replies.push_back(Payload(Out::CMD_HERO_CHANGENAME, {2}));
            }
        } else if (command == In::CMD_HERO_DECOMPOSE) {
            // A locked companion is treated like an unknown one: nothing is erased and no reply is
            // queued. In the demo list 5003 therefore stays, while 5004 can be taken apart.
            const auto found = std::find_if(companions_.begin(), companions_.end(),
                                            [id](const Companion& c) { return c.id == id && c.isLock != 1; });
            if (found != companions_.end()) {
                companions_.erase(found);
                replies.push_back(Payload(Out::CMD_HERO_DECOMPOSE, Int64LE(id)));
            }
        } else if (command == In::CMD_HERO_FOSTER || command == In::CMD_HERO_BREAKTROUGH ||
                   command == In::CMD_HERO_PHAGO) {
            // These answers carry no result byte: what cannot be done is not answered.
            if (std::optional<Bytes> reply = Training(command, id, payload)) replies.push_back(*reply);
        } else if (command == In::CMD_HERO_LEARNPASSIVESKILL) {
            // int64 id, int32 skill, byte n, n int32 locked skills.
            const std::int32_t skill = Int32At(payload, 10).value_or(0);
            const std::size_t locks = payload.size() > 14 ? payload[14] : 0;
            std::vector<std::int32_t> locked;
            // Locked ids that lie beyond the end of the payload are left out.
            for (std::size_t i = 0; i < locks; ++i)
                if (const auto lockedId = Int32At(payload, 15 + 4 * i)) locked.push_back(*lockedId);
            Companion* c = Find(id);
            if (c && skill > 0) {
                // Stays 0 while there is a free slot. 云中鹤 with 3001 and 3003 studies 3002 and
                // simply has three. With 3001, 3003, 3002 and 3004 owned and 3001 locked, 3003 is
                // the one replaced.
                std::int32_t replaced = 0;
                if (c->passive.size() >= kPassiveSlots)
                    for (std::int32_t owned : c->passive)
                        if (std::find(locked.begin(), locked.end(), owned) == locked.end()) {
                            replaced = owned;
                            break;
                        }
                // With 0 this removes nothing, because the check above lets only positive skills
                // into the list. The new skill goes to the end, and the ones behind a removed
                // skill move up.
                std::erase(c->passive, replaced);
                c->passive.push_back(skill);
                replies.push_back(Payload(
                    Out::CMD_HERO_LEARNPASSIVESKILL,
                    Concat({Int64LE(c->id), SignedVarint(skill), SignedVarint(replaced), SignedVarint(0)})));
            } else {
                replies.push_back(Payload(Out::CMD_HERO_LEARNPASSIVESKILL, {2}));
            }
        } else if (command == In::CMD_HERO_ZHUANSHENG) {
            if (Companion* c = Find(id)) {
                // Only the count changes; the level and experience go back as they stand. The
                // first rebirth of 5003 reports 1 at level 60.
                ++c->rebirthCount;
                replies.push_back(
                    Payload(Out::CMD_HERO_ZHUANSHENG, Concat({Int64LE(c->id), SignedVarint(c->rebirthCount),
                                                              SignedVarint(c->lv), SignedVarint(c->exp)})));
            } else {
                replies.push_back(Payload(Out::CMD_HERO_ZHUANSHENG, {2}));
            }
        } else if (command == In::CMD_HERO_RELIVE) {
            // The answer is 0 seconds whether or not the id was in the dead list, so a repeated
            // revival gets the same reply.
            std::erase_if(dead_, [id](const auto& dead) { return dead.first == id; });
            replies.push_back(DeadMessage(id, 0));
        }
    }
    if (print && RequestLines::Shown())
        std::cout << "realm: companion request " << command << " for " << id << std::endl;
    // Sent outside the lock, in the order queued. The list is empty when the request could not be
    // done and its command has no refusal byte.
    server.Send(replies);
}

}  // namespace realm

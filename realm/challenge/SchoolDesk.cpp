/*
 * Answers two client requests about the school challenge from one State. An info request gets the
 * chiefs, teachers and master, and a box request extends the taken list and gets it back. AttachTo
 * registers a single handler for both ids, which works under mutex_. The State belongs to the desk
 * and not to a connection, so a box taken on one connection shows in the answers to the others.
 */
#include "realm/challenge/SchoolDesk.h"

#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

Bytes SchoolVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

// The order of the fields is the wire layout. Info writes the master this way with nothing in
// front, while WriteList puts a 16-bit count before its entries.
Bytes Write(const SchoolDesk::Opponent& o) {
    return Concat({SchoolVarint(o.raidId), SchoolVarint(o.finishTime), Int64LE(o.roleId),
                   SchoolVarint(o.clan), Text(o.name)});
}

Bytes WriteList(const std::vector<SchoolDesk::Opponent>& list) {
    Bytes body = Int16LE(static_cast<std::int16_t>(list.size()));
    for (const SchoolDesk::Opponent& o : list) body = Concat({body, Write(o)});
    return body;
}

}  // namespace

SchoolDesk::State SchoolDesk::DemoState() {
    State state;
    state.chiefs = {{kSchoolDungeon, 300, 801, 1, "雪山首席"},
                    {kSchoolDungeon, 420, 802, 4, "少林首席"},
                    {kSchoolDungeon, 510, 803, 6, "五毒首席"},
                    {kSchoolDungeon, 0, 804, 5, "<b>峨眉首席</b>"}};
    state.teachers = {{kSchoolDungeon, 0, 811, 1, "雪山导师"}, {kSchoolDungeon, 0, 812, 4, "少林导师"}};
    state.master = {kSchoolDungeon, 0, 821, 6, "五毒宗师"};
    return state;
}

SceneHandshake::Spawn SchoolDesk::OpponentSpawn() {
    return SceneHandshake::Make(kOpponentId, 1, 300, 600, kOpponentRow);
}

Bytes SchoolDesk::Info(const State& state) {
    return Payload(ProtocolOut::CMD_MENPAI_RAID_INFO,
                   Concat({WriteList(state.chiefs), WriteList(state.teachers), Write(state.master)}));
}

Bytes SchoolDesk::Boxes(const std::string& taken) {
    return Payload(ProtocolOut::CMD_MENPAI_REWARD, Text(taken));
}

std::vector<std::int32_t> SchoolDesk::BoxesAsked() const {
    std::lock_guard lock(mutex_);
    return boxesAsked_;
}

void SchoolDesk::AttachTo(GameServer& server) {
    server.On({kInfo, kBox}, [this](GameServer& to, std::int32_t id, const Bytes& payload) {
        if (id == kInfo) {
            std::lock_guard lock(mutex_);
            to.Send(Info(state_));
        } else if (id == kBox) {
            // A box request without its box is malformed: answered by nothing.
            if (payload.size() < 3 || payload[2] > 2) return;
            const std::string box = std::to_string(payload[2]);
            std::lock_guard lock(mutex_);
            boxesAsked_.push_back(payload[2]);
            // Boxes are single digits, so a substring search tells whether one is already there.
            // Requests 2, 0, 2 leave taken as "2,0", while boxesAsked_ records all three.
            if (state_.taken.find(box) == std::string::npos)
                state_.taken += (state_.taken.empty() ? "" : ",") + box;
            to.Send(Boxes(state_.taken));
        }
    });
}

}  // namespace realm

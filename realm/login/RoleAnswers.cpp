/*
 * Serves a role's level, VIP, title and item requests from one in-memory State that the desk's
 * connections share. OnPayload dispatches on the command id under the desk's lock, changes the
 * state where the request calls for it and sends a payload made by one of the static builders. The
 * first server-level request of a connection may also trigger Arrive, which sends the level-up and
 * the worn title. The hero and role sources are optional: where one is unset or knows nothing of
 * the connection, the handshake's hero or the stored state fills in.
 */
#include "realm/login/RoleAnswers.h"

#include <algorithm>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "realm/login/RoleFixture.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneHandshake.h"
#include "role/ExpAddMessage.h"
#include "role/ResourcePointMessage.h"

namespace realm {

namespace {

// The int32 that follows the command id; false when the body is shorter.
bool BodyInt32(const Bytes& payload, std::int32_t& value) {
    // Two bytes of command id and four of value make the minimum of 6. The value is little-endian:
    // 05 01 00 00 gives 261.
    if (payload.size() < 6) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(payload[2 + i]) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    return true;
}

// The int32 at a byte offset of the body; false when the body is shorter.
bool BodyInt32At(const Bytes& payload, std::size_t offset, std::int32_t& value) {
    // The offset counts from the end of the command id, so an int32 at offset 8 needs a payload of
    // 14 bytes.
    if (payload.size() < 2 + offset + 4) return false;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(payload[2 + offset + i]) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    return true;
}

}  // namespace

Bytes RoleAnswers::ResourcePoint(std::int32_t id, std::int32_t value, std::int64_t total) {
    return wire::Encoded(ProtocolOut::CMD_POINT_ATTR, Message::ResourcePointRecord{id, value, total});
}

void RoleAnswers::AttachTo(GameServer& server) {
    server.On(
        {ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, ProtocolIn::CMD_VIP_INFO, ProtocolIn::CMD_VIP_BUY,
         ProtocolIn::CMD_ROLE_TITLE_LOAD, ProtocolIn::CMD_ROLE_TITLE_UNLOAD, ProtocolIn::CMD_ITEM_USE,
         ProtocolIn::CMD_FRIEND_ITEM_COST, ProtocolIn::CMD_ROLE_TITLE_CHECK_IN},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

Bytes RoleAnswers::ServerLevel(std::int16_t days, std::int16_t level, std::uint8_t rate) {
    return wire::Encoded(ProtocolOut::CMD_EXP_ADDREDUCE_SERVERLV,
                         Message::ServerLevelRecord{days, level, rate});
}

Bytes RoleAnswers::TitleChange(const Title& title, bool gained, bool lost, std::int32_t worn) {
    // The order of the parts is the wire order, so a field can't be moved without breaking the
    // reader. The worn argument is the record id of the title worn after the change, 0 for none;
    // it is separate from the title being described.
    return Payload(
        ProtocolOut::CMD_TITLE_ATTR,
        Concat({Varint(static_cast<std::uint32_t>(title.id)), Int64LE(title.roleId),
                Varint(static_cast<std::uint32_t>(title.titleId)),
                Varint(static_cast<std::uint32_t>(title.quality)),
                Varint(static_cast<std::uint32_t>(title.checkNew)), Int64LE(title.createTime),
                Int64LE(title.limitTime), Text(title.titleName),
                Bytes{static_cast<std::uint8_t>(gained), static_cast<std::uint8_t>(lost)},
                Varint(static_cast<std::uint32_t>(worn)), Text(title.dyncTitleName), Int64LE(title.power)}));
}

Bytes RoleAnswers::LevelUp(std::int32_t heroId, std::int32_t level) {
    return Payload(ProtocolOut::CMD_PLAYER_LEVEL, Concat({Varint(static_cast<std::uint32_t>(heroId)),
                                                          Varint(static_cast<std::uint32_t>(level))}));
}

void RoleAnswers::SetHeroSource(HeroSource source) { SetLocked(heroSource_, std::move(source)); }

void RoleAnswers::SetRoleSource(RoleSource source) { SetLocked(roleSource_, std::move(source)); }

// Under the lock.
RoleAnswers::Title RoleAnswers::OwnedBy(Title title, const GameServer& server) const {
    // The title came in by value, so only the copy gets the connection's role id and the one in
    // state_ keeps its own. Without a source, or when it returns none, the role id stays as
    // stored.
    if (const std::optional<Playing> role = roleSource_ ? roleSource_(server.CurrentPeer()) : std::nullopt)
        title.roleId = role->roleId;
    return title;
}

Bytes RoleAnswers::BoughtLevels(const std::vector<std::int32_t>& levels) {
    std::string text;
    // The comma goes in front of each level but the first: 1 and 3 give "1,3", and an empty list
    // gives an empty text.
    for (std::int32_t level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    return Payload(ProtocolOut::CMD_VIP_BUY, Text(text));
}

RoleAnswers::State RoleAnswers::FromFixture(const RoleFixture& fixture) {
    // What the fixture does not supply keeps the defaults of State: no bought levels, an empty
    // double-experience stock and arrival off, which the caller has to turn on if it wants the
    // arrival messages.
    State state;
    state.serverDays = static_cast<std::int16_t>(fixture.serverLevel.days);
    state.serverLevel = static_cast<std::int16_t>(fixture.serverLevel.level);
    state.expRate = static_cast<std::uint8_t>(fixture.serverLevel.rate);
    state.vipExp = fixture.vipExp;
    state.level = fixture.role.level;
    state.wornTitle = fixture.role.title;
    for (const RoleFixture::Title& owned : fixture.titles) {
        Title title;
        title.id = owned.id;
        title.roleId = fixture.role.id;
        title.titleId = owned.titleId;
        title.quality = owned.quality;
        title.checkNew = owned.checkNew;
        title.createTime = owned.created;
        title.titleName = owned.name;
        title.power = owned.power;
        state.titles.push_back(title);
    }
    return state;
}

RoleAnswers::State RoleAnswers::Snapshot() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void RoleAnswers::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    // Held for the whole answer, including the sends and the calls to the hero and role sources,
    // so two requests can't interleave their changes to state_.
    std::lock_guard lock(mutex_);
    std::int32_t value = 0;
    switch (id) {
        case ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV:
            server.Send(ServerLevel(state_.serverDays, state_.serverLevel, state_.expRate));
            // insert reports true only the first time a peer is seen, so later server-level
            // requests of the same connection get just the level. The level answer goes out ahead
            // of the arrival messages.
            if (state_.arrival && arrived_.insert(server.CurrentPeer()).second) Arrive(server);
            break;
        case ProtocolIn::CMD_VIP_INFO:
            server.Send(
                Payload(ProtocolOut::CMD_VIP_INFO, Varint(static_cast<std::uint32_t>(state_.vipExp))));
            break;
        case ProtocolIn::CMD_VIP_BUY:
            if (!BodyInt32(payload, value)) break;
            // A level bought again is not added twice, yet the list is still sent. Levels stay in
            // order of purchase: buying 3, 1 and 3 leaves "3,1".
            if (std::find(state_.boughtVipLevels.begin(), state_.boughtVipLevels.end(), value) ==
                state_.boughtVipLevels.end())
                state_.boughtVipLevels.push_back(value);
            server.Send(BoughtLevels(state_.boughtVipLevels));
            break;
        case ProtocolIn::CMD_ROLE_TITLE_LOAD:
        case ProtocolIn::CMD_ROLE_TITLE_UNLOAD: {
            if (!BodyInt32(payload, value)) break;
            // The request names the title by its record id, not by titleId.
            const auto title = std::find_if(state_.titles.begin(), state_.titles.end(),
                                            [value](const Title& t) { return t.id == value; });
            // A title the role does not own is refused by silence.
            if (title == state_.titles.end()) break;
            server.Send(TitleChange(OwnedBy(*title, server), false, false,
                                    id == ProtocolIn::CMD_ROLE_TITLE_LOAD ? value : 0));
            break;
        }
        case ProtocolIn::CMD_ITEM_USE:
        case ProtocolIn::CMD_FRIEND_ITEM_COST: {
            // 7004: cell, count, item id (int64); 6019: item id, count, role id.
            std::int32_t item = 0;
            std::int32_t count = 0;
            // The count is at offset 4 in both layouts, but the item id is at 8 in 7004 and at 0
            // in 6019. For 7004 this reads the low four bytes of the int64. A body too short for
            // either field gets no answer.
            if (!BodyInt32At(payload, id == ProtocolIn::CMD_ITEM_USE ? 8 : 0, item) ||
                !BodyInt32At(payload, 4, count))
                break;
            if (item != kDoubleExpItem || count <= 0) break;
            state_.doubleExp += count * state_.doubleExpPerItem;
            // Value and total both carry the whole stock, not the amount just added: three items
            // at 25 each on an empty stock send 75 twice.
            server.Send(ResourcePoint(kDoubleExp, state_.doubleExp, state_.doubleExp));
            break;
        }
        case ProtocolIn::CMD_ROLE_TITLE_CHECK_IN:
            // The flags are cleared in the shared state, so a later title message carries checkNew
            // 0 as well.
            for (Title& title : state_.titles) title.checkNew = 0;
            server.Send(Payload(ProtocolOut::CMD_TITLE_CHECK));
            break;
        default:
            break;
    }
}

// Under the lock.
void RoleAnswers::Arrive(GameServer& server) {
    const std::optional<std::int32_t> hero = heroSource_ ? heroSource_(server.CurrentPeer()) : std::nullopt;
    const std::optional<Playing> role = roleSource_ ? roleSource_(server.CurrentPeer()) : std::nullopt;
    // The level is raised only in the message: a role of level 30 is told 31, while state_.level
    // stays as it was. The played role's level takes precedence over the stored one.
    server.Send(LevelUp(hero.value_or(SceneHandshake::kHeroId), (role ? role->level : state_.level) + 1));
    const auto worn = std::find_if(state_.titles.begin(), state_.titles.end(),
                                   [this](const Title& t) { return t.id == state_.wornTitle; });
    // When wornTitle matches no owned record, nothing is sent about titles.
    if (worn != state_.titles.end()) server.Send(TitleChange(OwnedBy(*worn, server), false, false, worn->id));
}

}  // namespace realm

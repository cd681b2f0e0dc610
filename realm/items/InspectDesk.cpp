/*
 * Answers queries about other roles from a map of roles keyed by id. OnPayload parses the request,
 * looks the role up, builds the answer with Summary or Detail and records the request, all under
 * mutex_, then prints and sends once the lock is released. The online callback decides only
 * whether a worn piece is shown; the summary does not depend on it.
 */
#include "realm/items/InspectDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// The realm's item table rows the demo roles wear (fixtures/resources/normal/NewItem.xml).
constexpr std::int32_t kSword = 201001;
constexpr std::int32_t kRobe = 202001;
constexpr std::int32_t kDagger = 201002;

// The int16 length that goes ahead of each list in both answers.
Bytes Count(std::size_t n) { return Int16LE(static_cast<std::int16_t>(n)); }

// Each entry is one key byte followed by the value as a signed varint, so {{1, 120}, {3, 45}} is
// the count 2, then 1, 120, 3, 45.
Bytes Attributes(const std::vector<InspectDesk::Attribute>& list) {
    Bytes out = Count(list.size());
    for (const InspectDesk::Attribute& entry : list) {
        out.push_back(entry.key);
        const Bytes value = SignedVarint(entry.value);
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

// Unlike an attribute's key, the row is a signed varint; mul closes each entry as a single byte.
Bytes Recasts(const std::vector<InspectDesk::Recast>& list) {
    Bytes out = Count(list.size());
    for (const InspectDesk::Recast& entry : list) {
        const Bytes fields = Concat({SignedVarint(entry.row), SignedVarint(entry.value)});
        out.insert(out.end(), fields.begin(), fields.end());
        out.push_back(entry.mul);
    }
    return out;
}

InspectDesk::Piece Weapon(std::int32_t itemId) {
    InspectDesk::Piece piece;
    piece.itemId = itemId;
    // 3000 plus slot 1. DemoRoles files the piece under the same slot, and an index of 0 would
    // make Detail send the empty form.
    piece.index = 3001;
    piece.enhance = 1;
    piece.base = {{1, 120}, {3, 45}};
    piece.wash = {{5, 12}};
    piece.clearCount = 2;
    piece.recastCount = 1;
    piece.recast = {{11, 30, 1}, {12, 18, 2}};
    piece.inscription = {{7, 9}};
    piece.inscriptionItemId = 0;
    piece.speId = 0;
    piece.equipSlotLv = 13;
    return piece;
}

InspectDesk::Piece Robe(std::int32_t itemId) {
    InspectDesk::Piece piece;
    piece.itemId = itemId;
    piece.index = 3002;
    piece.base = {{2, 300}};
    return piece;
}

}  // namespace

// The keys of pieces are the slots a query names, and worn lists the same items for the summary.
// The two are filled separately, so a change to one needs the matching change to the other.
std::vector<InspectDesk::Role> InspectDesk::DemoRoles() {
    Role first;
    first.id = 2000001;
    first.name = "逍遥子";
    first.gender = 1;
    first.clan = 1;
    first.level = 32;
    first.power = 12800;
    first.worn = {kSword, kRobe};
    first.pieces = {{1, Weapon(kSword)}, {2, Robe(kRobe)}};
    Role second;
    second.id = 2000002;
    second.name = "紫霞";
    second.gender = 2;
    second.clan = 2;
    second.level = 18;
    second.power = 5400;
    second.worn = {kDagger};
    second.pieces = {{1, Weapon(kDagger)}};
    return {first, second};
}

InspectDesk::InspectDesk(std::vector<Role> roles) {
    // If two roles share an id, the later one in the list stays.
    for (Role& role : roles) roles_[role.id] = std::move(role);
}

void InspectDesk::SetOnline(Online online) { SetLocked(online_, std::move(online)); }

void InspectDesk::AddRole(Role role) {
    std::lock_guard lock(mutex_);
    // Replaces a role already held under this id as a whole, its pieces included.
    roles_[role.id] = std::move(role);
}

void InspectDesk::AttachTo(GameServer& server) {
    server.On({kQuery, kQueryEquip}, [this](GameServer& from, std::int32_t id, const Bytes& payload) {
        OnPayload(from, id, payload);
    });
}

std::vector<InspectDesk::Request> InspectDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<std::int64_t> InspectDesk::ParseQuery(const Bytes& payload) {
    if (!IsCommand(payload, kQuery)) return std::nullopt;
    return Int64At(payload, 2);
}

// The role id fills bytes 2 to 9 after the two-byte command, so the slot starts at 10 and a full
// request has at least 14 bytes.
std::optional<std::pair<std::int64_t, std::int32_t>> InspectDesk::ParseQueryEquip(const Bytes& payload) {
    if (!IsCommand(payload, kQueryEquip)) return std::nullopt;
    const std::optional<std::int64_t> role = Int64At(payload, 2);
    const std::optional<std::int32_t> slot = Int32At(payload, 10);
    if (!role || !slot) return std::nullopt;
    return std::pair{*role, *slot};
}

// The order of the fields is the wire format: nothing in the payload names them, so moving one
// shifts all that follow it.
Bytes InspectDesk::Summary(const Role& role) {
    Bytes worn = Count(role.worn.size());
    for (std::int32_t id : role.worn) {
        const Bytes value = SignedVarint(id);
        worn.insert(worn.end(), value.begin(), value.end());
    }
    return Payload(ProtocolOut::CMD_ROLE_QUERY,
                   Concat({Int64LE(role.id), Text(role.name), SignedVarint(role.gender),
                           SignedVarint(role.clan), SignedVarint(role.level), SignedVarint(role.fashionId),
                           Int64LE(role.power), worn, SignedVarint(role.modelAvatar),
                           SignedVarint(role.weaponAvatar), SignedVarint(role.dressId)}));
}

Bytes InspectDesk::Detail(const Piece* piece) {
    // Index 0 ends the message: none of the other fields follow it.
    if (!piece || piece->index == 0) return Payload(ProtocolOut::CMD_ROLE_QUERY_EQUIP, Varint(0));
    return Payload(
        ProtocolOut::CMD_ROLE_QUERY_EQUIP,
        Concat({SignedVarint(piece->index), SignedVarint(piece->enhance), Attributes(piece->base),
                Attributes(piece->wash), SignedVarint(piece->clearCount), SignedVarint(piece->recastCount),
                Recasts(piece->recast), Recasts(piece->recastUnsaved), Attributes(piece->inscription),
                SignedVarint(piece->inscriptionItemId), SignedVarint(piece->speId),
                SignedVarint(piece->equipSlotLv), SignedVarint(piece->gems[0]), SignedVarint(piece->gems[1]),
                SignedVarint(piece->gems[2])}));
}

void InspectDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    Request request;
    request.commandId = command;
    std::optional<Bytes> answer;
    bool print = false;
    {
        // The lock covers the lookup and the building of the answer, because Summary and Detail
        // read the stored role in place while AddRole may replace it. The answer is a separate
        // copy, so it can be sent after the lock is gone.
        std::lock_guard lock(mutex_);
        print = print_;
        if (command == kQuery) {
            const std::optional<std::int64_t> id = ParseQuery(payload);
            if (!id) return;  // a broken request gets no answer
            request.roleId = *id;
            if (const auto role = roles_.find(*id); role != roles_.end()) answer = Summary(role->second);
        } else {
            const auto asked = ParseQueryEquip(payload);
            // As with a broken role query, this leaves before the request is recorded.
            if (!asked) return;
            request.roleId = asked->first;
            request.slot = asked->second;
            if (const auto role = roles_.find(asked->first); role != roles_.end()) {
                const auto piece = role->second.pieces.find(asked->second);
                // Without a callback the role counts as offline. The callback runs while mutex_ is
                // held.
                const bool online = online_ && online_(asked->first);
                // For demo role 2000001 online, slot 1 gives the weapon's detail and slot 5, where
                // nothing is worn, gives index 0. Offline, both give index 0.
                answer = Detail(online && piece != role->second.pieces.end() ? &piece->second : nullptr);
            }
        }
        // Stays false for an unknown role, which is recorded all the same but gets nothing sent.
        request.answered = answer.has_value();
        requests_.push_back(request);
    }
    if (print)
        std::cout << "realm: " << (command == kQuery ? "role query " : "worn-piece query ") << request.roleId
                  << (command == kQuery ? std::string() : " slot " + std::to_string(request.slot))
                  << (request.answered ? "" : " (no such role)") << std::endl;
    if (answer) server.Send(*answer);
}

}  // namespace realm

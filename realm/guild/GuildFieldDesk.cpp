/*
 * Runs a shared plant field: seeds are drawn, fetched and planted, and the flowers watered,
 * harvested or stolen. OnPayload takes the lock, lets Answer change the state and build the
 * replies, then sends them once the lock is free. A connection must send kEnter and then the spawn
 * request for kScene before planting or a tap on a flower has any effect. The flowers and the seed
 * draw are shared by all connections, while the scene marks are kept per connection.
 */
#include "realm/guild/GuildFieldDesk.h"

#include <algorithm>
#include <iostream>

#include "core/net/ProtocolOut.h"
#include "realm/net/RequestLines.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

Bytes FieldVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

constexpr std::int64_t kOtherMember = 300002;

// Whole comma-separated entries whose first "|" field is the role id.
bool Lists(const std::string& entries, std::int64_t roleId) {
    // Whole ids are compared, so role 30 is not found in "300002|1". An entry without "|" is
    // compared in full, and an empty list matches nothing.
    const std::string id = std::to_string(roleId);
    std::size_t at = 0;
    while (at <= entries.size()) {
        const std::size_t comma = std::min(entries.find(',', at), entries.size());
        const std::string entry = entries.substr(at, comma - at);
        if (entry.substr(0, entry.find('|')) == id) return true;
        at = comma + 1;
    }
    return false;
}

void Add(std::string& entries, const std::string& entry) { entries += (entries.empty() ? "" : ",") + entry; }

// The field's requests: its entry, the arrival in its scene, the seeds used and its own block.
std::vector<std::int32_t> FieldRequests() {
    std::vector<std::int32_t> ids = CommandIds(ProtocolIn::CMD_SEED_RANDOM_INFO, ProtocolIn::CMD_WATER);
    ids.insert(ids.end(), {GuildFieldDesk::kEnter, ProtocolIn::CMD_MAP_TELEPORT1, ProtocolIn::CMD_ITEM_USE});
    return ids;
}

}  // namespace

// The start second stays 0, which marks the flower ripe. It stands on index 1, so the first seeds
// planted take indexes 0 and 2.
std::vector<GuildFieldDesk::Flower> GuildFieldDesk::Demo() {
    Flower ripe;
    ripe.roleId = kOtherMember;
    ripe.index = 1;
    ripe.seedId = 2;
    return {ripe};
}

ItemDesk::Item GuildFieldDesk::Seed() {
    ItemDesk::Item seed;
    seed.index = kSeedCell;
    seed.itemId = kFirstSeedItem;
    seed.num = 1;
    seed.max = 99;
    return seed;
}

GuildFieldDesk::GuildFieldDesk(std::vector<Flower> flowers, RoleOf roleOf, ItemAt itemAt,
                               std::function<std::int32_t()> now)
    : flowers_(std::move(flowers)),
      roleOf_(std::move(roleOf)),
      itemAt_(std::move(itemAt)),
      now_(std::move(now)) {}

void GuildFieldDesk::SetGive(Give give) { SetLocked(give_, std::move(give)); }

void GuildFieldDesk::AttachTo(GameServer& server) {
    server.On(FieldRequests(),
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
}

std::vector<GuildFieldDesk::Flower> GuildFieldDesk::Flowers() const {
    std::lock_guard lock(mutex_);
    return flowers_;
}

Bytes GuildFieldDesk::SeedInfo(std::int32_t itemId, std::int32_t num, std::int32_t finish) {
    return Payload(ProtocolOut::CMD_SEED_RANDOM_INFO,
                   Concat({FieldVarint(itemId), FieldVarint(num), FieldVarint(finish)}));
}

// Writes a 16-bit count and then each flower's fields in wire order; an empty list is just a count
// of 0.
Bytes GuildFieldDesk::FlowerInfo(const std::vector<Flower>& flowers) {
    Bytes body = Int16LE(static_cast<std::int16_t>(flowers.size()));
    for (const Flower& f : flowers)
        body = Concat({body, Int64LE(f.roleId), FieldVarint(f.index), FieldVarint(f.seedId),
                       FieldVarint(f.startDttm), FieldVarint(f.waterStatus), Text(f.stealInfo),
                       Text(f.waterInfo)});
    return Payload(ProtocolOut::CMD_FLOWER_INFO, body);
}

Bytes GuildFieldDesk::FlowerRemoved(std::int32_t index) {
    return Payload(ProtocolOut::CMD_FLOWER_REMOVE, FieldVarint(index));
}

// The pointer leads into flowers_, so it holds only while the lock is held and until the vector
// grows or shrinks.
GuildFieldDesk::Flower* GuildFieldDesk::At(std::int32_t index) {
    const auto found =
        std::find_if(flowers_.begin(), flowers_.end(), [index](const Flower& f) { return f.index == index; });
    return found == flowers_.end() ? nullptr : &*found;
}

void GuildFieldDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        answers = Answer(peer, id, payload);
        print = print_ && !answers.empty();
    }
    if (print && RequestLines::Shown()) std::cout << "realm: guild field request " << id << std::endl;
    server.Send(answers);
}

// Called with the lock held.
std::vector<Bytes> GuildFieldDesk::Answer(GameServer::PeerId peer, std::int32_t id, const Bytes& payload) {
    using P = ProtocolIn;
    const std::optional<std::int32_t> first = FirstInt32(payload);
    if (id == kEnter) {
        moving_.insert(peer);
        if (print_) std::cout << "realm: the hero moves into the guild scene " << kScene << std::endl;
        return {SceneHandshake::Teleport(kScene)};
    }
    if (id == P::CMD_MAP_TELEPORT1) {
        // The spawn request names the scene the client has loaded.
        if (first != kScene) {
            inScene_.erase(peer);
            moving_.erase(peer);
            return {};
        }
        // Erasing the mark uses it up: a spawn without a preceding kEnter, or a second one after
        // it, gets no answer.
        if (!moving_.erase(peer)) return {};
        inScene_.insert(peer);
        std::vector<Bytes> answers{SeedInfo(drawn_, draws_, fetched_)};
        if (!flowers_.empty()) answers.push_back(FlowerInfo(flowers_));
        return answers;
    }
    if (id == P::CMD_SEED_RANDOM_INFO) return {SeedInfo(drawn_, draws_, fetched_)};
    if (id == P::CMD_RANDOM_SEED) {
        if (draws_ >= kDraws || fetched_ == 1) return {};
        // Uses the count before it is raised: the three draws give 36001, 36002 and 36003. A new
        // draw replaces the seed drawn before it.
        drawn_ = kFirstSeedItem + draws_ % kSeeds;
        ++draws_;
        return {SeedInfo(drawn_, draws_, fetched_)};
    }
    if (id == P::CMD_FETCH_SEED) {
        // A drawn_ of 0 means no draw was made yet. Once fetched_ is 1, both further draws and
        // further fetches are refused.
        if (drawn_ == 0 || fetched_ == 1) return {};
        fetched_ = 1;
        std::vector<Bytes> answers{SeedInfo(drawn_, draws_, fetched_)};
        // The seed state goes out before the bag's messages. give_ runs with this desk's lock
        // held; when it is unset, the seed is still marked fetched.
        if (give_)
            for (Bytes& told : give_(peer, drawn_)) answers.push_back(std::move(told));
        return answers;
    }
    // From here on a request needs a known role and a hero in the guild scene; the seed window's
    // requests above need neither.
    const std::optional<std::int64_t> role = roleOf_ ? roleOf_(peer) : std::nullopt;
    if (!role || !inScene_.count(peer)) return {};
    if (id == P::CMD_ITEM_USE) {
        const std::optional<std::int32_t> item = first && itemAt_ ? itemAt_(peer, *first) : std::nullopt;
        // Accepts items 36001 to 36006; any other item used from the bag is left alone here.
        if (!item || *item < kFirstSeedItem || *item >= kFirstSeedItem + kSeeds) return {};
        // Finds the lowest index without a flower, from 0 to 49; a full field refuses the seed.
        std::int32_t free = 0;
        while (free < kPoints && At(free)) ++free;
        if (free == kPoints) return {};
        Flower planted;
        planted.roleId = *role;
        planted.index = free;
        // Seed rows count from 1, so item 36003 gives seed 3.
        planted.seedId = *item - kFirstSeedItem + 1;
        // The start second must not be 0, since 0 would make the new flower ripe at once.
        planted.startDttm = now_();
        planted.waterStatus = 1;
        flowers_.push_back(planted);
        return {FlowerInfo({planted})};
    }
    Flower* flower = first ? At(*first) : nullptr;
    if (!flower) return {};
    const bool ripe = flower->startDttm == 0;
    if (id == P::CMD_HARVEST) {
        if (!ripe || flower->roleId != *role) return {};
        // The index is copied first, because the erase leaves the pointer no longer on this
        // flower.
        const std::int32_t index = flower->index;
        // The place in the vector is worked out from the pointer, as it can differ from the
        // flower's index: the demo's flower has index 1 but place 0.
        flowers_.erase(flowers_.begin() + (flower - flowers_.data()));
        return {FlowerRemoved(index)};
    }
    if (id == P::CMD_STEAL) {
        // The owner cannot steal, and each role is listed once. The flower stays on its point, so
        // other roles can still steal it and the owner can harvest it.
        if (!ripe || flower->roleId == *role || Lists(flower->stealInfo, *role)) return {};
        Add(flower->stealInfo, std::to_string(*role) + "|1");
        return {FlowerInfo({*flower})};
    }
    if (id == P::CMD_WATER) {
        // Owners may water their own flowers too. A planted flower starts with a need of 1, so its
        // first watering makes it ripe and the next is refused here.
        if (ripe || flower->waterStatus < 1 || Lists(flower->waterInfo, *role)) return {};
        Add(flower->waterInfo, std::to_string(*role));
        // The last watering it needs brings it to bloom.
        if (--flower->waterStatus == 0) flower->startDttm = 0;
        return {FlowerInfo({*flower})};
    }
    return {};
}

}  // namespace realm

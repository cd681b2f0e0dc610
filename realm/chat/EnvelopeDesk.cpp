/*
 * Answers red-envelope requests and keeps the envelopes, their takers and each connection's grab
 * counts in memory. AttachTo registers two paths: posting and grab commands go to Answer, which
 * decodes the body and passes it to Post or Rob, while the HUD-ready command sends the script once
 * per connection. Info turns an envelope into the payload clients see and Take hands out one
 * share; both Post and Rob rely on them. Answer and the ready handler hold mutex_ for their whole
 * run, so the private helpers expect it to be held already and do not lock.
 */
#include "realm/chat/EnvelopeDesk.h"

#include <algorithm>
#include <iostream>

#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

constexpr std::int32_t kUntaken = 0;
constexpr std::int32_t kTaken = 1;
constexpr std::int32_t kEmpty = 2;

// Reads the fields of a request body in order; any read past the end leaves it failed.
class EnvelopeReader {
public:
    // Fields begin at offset 2; ReadPosting and ReadGrab match the command with IsCommand before
    // they read any.
    explicit EnvelopeReader(const Bytes& payload) : bytes_(payload), at_(2) {}
    bool ok() const { return ok_; }
    std::int32_t Int32() {
        std::uint32_t value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x12C, or 300. Building the value
        // unsigned keeps the shift into the top bit well defined before the cast.
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    std::int64_t Int64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return static_cast<std::int64_t>(value);
    }
    std::string Text() {
        const std::size_t length = static_cast<std::size_t>(Byte()) | (static_cast<std::size_t>(Byte()) << 8);
        // ok_ is tested first because a payload shorter than two bytes leaves at_ past the end,
        // where the subtraction would wrap round. A length above 32767 or beyond the remaining
        // bytes fails the reader without moving it.
        if (!ok_ || length > 0x7FFF || bytes_.size() - at_ < length) {
            ok_ = false;
            return {};
        }
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return text;
    }

private:
    // Past the end this yields 0 and clears ok_, which nothing sets again, so callers may read all
    // their fields and test ok() once at the end.
    std::uint8_t Byte() {
        if (at_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[at_++];
    }
    // Borrowed, not copied: the payload has to outlive the reader.
    const Bytes& bytes_;
    std::size_t at_;
    bool ok_ = true;
};

// Joins the takers in the order they grabbed, for example "A|33,B|33,C|34"; an envelope nobody has
// grabbed gives an empty text.
std::string Takers(const EnvelopeDesk::Envelope& envelope) {
    std::string text;
    for (const auto& [name, amount] : envelope.takers) {
        if (!text.empty()) text += ',';
        text += name + "|" + std::to_string(amount);
    }
    return text;
}

}  // namespace

void EnvelopeDesk::SetWho(std::function<std::optional<Who>(GameServer::PeerId)> who) {
    SetLocked(who_, std::move(who));
}

// Appends to what earlier calls added. A connection already in served_ does not get payloads added
// afterwards, since the script is sent to it once.
void EnvelopeDesk::AddScript(std::vector<Bytes> payloads) {
    std::lock_guard lock(mutex_);
    script_.insert(script_.end(), payloads.begin(), payloads.end());
}

void EnvelopeDesk::SetPlayer(std::optional<Who> player) { SetLocked(player_, std::move(player)); }

std::vector<ItemDesk::Item> EnvelopeDesk::HornItems() {
    return ItemDesk::Stacks({{23, 104078, 3}, {24, 104079, 1}});
}

// 100 in 10 shares makes every share 10 in Take. Send type 0 is the one Rob counts in the first,
// world, number.
EnvelopeDesk::Posting EnvelopeDesk::PlayerPosting() {
    return Posting{.sendType = 0, .redType = 1, .value = 100, .num = 10, .text = "恭喜发财", .idx = 0};
}

std::vector<EnvelopeDesk::Envelope> EnvelopeDesk::Envelopes() const {
    std::lock_guard lock(mutex_);
    return envelopes_;
}

std::optional<EnvelopeDesk::Posting> EnvelopeDesk::ReadPosting(const Bytes& payload) {
    if (!IsCommand(payload, kAdd)) return std::nullopt;
    EnvelopeReader in(payload);
    Posting posting;
    posting.sendType = in.Int32();
    posting.redType = in.Int32();
    posting.value = in.Int32();
    posting.num = in.Int32();
    posting.text = in.Text();
    // A second text lies between the message and idx. It is read and dropped only to bring the
    // reader to idx.
    in.Text();
    posting.idx = in.Int64();
    if (!in.ok()) return std::nullopt;
    return posting;
}

std::optional<EnvelopeDesk::Grab> EnvelopeDesk::ReadGrab(const Bytes& payload) {
    if (!IsCommand(payload, kRob)) return std::nullopt;
    EnvelopeReader in(payload);
    Grab grab;
    grab.id = in.Int32();
    grab.sendType = in.Int32();
    grab.redType = in.Int32();
    grab.key = in.Text();
    if (!in.ok()) return std::nullopt;
    return grab;
}

// Finds the largest and smallest share in one pass, an empty name marking "none yet". The
// comparisons are strict, so the earlier taker wins a tie: with A 33, B 33 and C 34 the best is C
// and the worst is A. Without takers both stay an empty name and 0.
Bytes EnvelopeDesk::Info(const Envelope& envelope, std::int32_t status) {
    const Posting& p = envelope.posting;
    std::pair<std::string, std::int32_t> best{"", 0};
    std::pair<std::string, std::int32_t> worst{"", 0};
    for (const auto& taker : envelope.takers) {
        if (best.first.empty() || taker.second > best.second) best = taker;
        if (worst.first.empty() || taker.second < worst.second) worst = taker;
    }
    // Kind 3 moves the posting's text into the first of two neighbouring text fields and leaves
    // the second empty; other kinds do the reverse. Both fields are written either way, so the
    // ones behind them keep their places.
    const bool keyed = p.redType == 3;
    const Bytes record =
        Concat({{static_cast<std::uint8_t>(p.sendType), static_cast<std::uint8_t>(p.redType)},
                Int64LE(envelope.owner.roleId),
                Text(envelope.owner.name),
                SignedVarint(envelope.id),
                SignedVarint(0),
                SignedVarint(p.value),
                Text(worst.first),
                SignedVarint(worst.second),
                Text(best.first),
                SignedVarint(best.second),
                Text(keyed ? p.text : ""),
                Text(keyed ? "" : p.text),
                SignedVarint(status),
                Text(Takers(envelope)),
                SignedVarint(0),
                SignedVarint(1),
                Int64LE(0)});
    return Payload(ProtocolOut::CMD_REDPACKET_INFO, Concat({Int16LE(1), record}));
}

Bytes EnvelopeDesk::Taken(std::int32_t world, std::int32_t guild) {
    return Payload(ProtocolOut::CMD_ROLE_REDPACKET_INFO, Concat({SignedVarint(world), SignedVarint(guild)}));
}

Bytes EnvelopeDesk::Robbed(const Grab& grab, std::int32_t amount) {
    return Payload(ProtocolOut::CMD_REDPACKET_ROB,
                   Concat({SignedVarint(grab.id), SignedVarint(grab.sendType), SignedVarint(grab.redType),
                           Text("x|" + std::to_string(amount))}));
}

// Only the role id and the new envelope id carry values; the empty text and the four zeros hold
// the places of the fields between them.
Bytes EnvelopeDesk::Added(const Who& owner, std::int32_t id) {
    return Payload(ProtocolOut::CMD_REDPACKET_ADD,
                   Concat({Text(""), Int64LE(owner.roleId), SignedVarint(0), SignedVarint(0), SignedVarint(0),
                           SignedVarint(0), SignedVarint(id)}));
}

Bytes EnvelopeDesk::Welfare(std::int64_t idx, std::int32_t itemId, std::int64_t created, std::int64_t expires,
                            std::int32_t num) {
    return Payload(ProtocolOut::CMD_ROLE_REDPACKETITEM_INFO,
                   Concat({Int16LE(1), Int64LE(idx), SignedVarint(itemId), Int64LE(created), Int64LE(expires),
                           SignedVarint(num)}));
}

Bytes EnvelopeDesk::Removed(std::int32_t id) {
    return Payload(ProtocolOut::CMD_REDPACKET_DEL, SignedVarint(id));
}

// Looks the connection up with find, so asking about one that has grabbed nothing gives 0 and 0
// without adding an entry.
Bytes EnvelopeDesk::Counts(GameServer::PeerId peer) const {
    const auto found = grabs_.find(peer);
    return found == grabs_.end() ? Taken(0, 0) : Taken(found->second.first, found->second.second);
}

// A share count of zero or below is treated as 1, so such an envelope can be grabbed once. Take
// applies the same floor, and the two must agree.
std::int32_t EnvelopeDesk::Left(const Envelope& envelope) {
    return std::max(1, envelope.posting.num) - static_cast<std::int32_t>(envelope.takers.size());
}

// Needs at least one share left. Shares are equal by integer division and the last one takes what
// remains, so the amounts add up to the total: 100 in 3 shares gives 33, 33 and then 100 - 66 =
// 34.
void EnvelopeDesk::Take(Envelope& envelope, const Who& who) {
    const std::int32_t shares = std::max(1, envelope.posting.num);
    std::int32_t amount = envelope.posting.value / shares;
    if (Left(envelope) == 1) {
        std::int32_t given = 0;
        for (const auto& taker : envelope.takers) given += taker.second;
        amount = envelope.posting.value - given;
    }
    // Rob reads the amount back from the end of this list. takenBy is left to the caller, because
    // the scripted player has no connection to record.
    envelope.takers.emplace_back(who.name, amount);
}

void EnvelopeDesk::Post(GameServer& server, const Who& who, const Posting& posting) {
    Envelope envelope;
    // Ids count up from 1, shared with the scripted player's envelope in AttachTo, and are not
    // reused.
    envelope.id = nextId_++;
    envelope.posting = posting;
    envelope.owner = who;
    server.Send(Added(who, envelope.id));
    const Bytes info = Info(envelope, kUntaken);
    for (const GameServer::PeerId peer : server.Peers()) server.SendTo(peer, info);
    server.Send(Counts(server.CurrentPeer()));
    // The other player grabs a share at once.
    if (player_) {
        // The player's share is taken before the envelope is stored, and everyone then gets a
        // second Info. With a single share of 50 the player takes all 50, Left drops to 0 and the
        // status sent is kEmpty.
        Take(envelope, *player_);
        const Bytes taken = Info(envelope, Left(envelope) > 0 ? kUntaken : kEmpty);
        for (const GameServer::PeerId peer : server.Peers()) server.SendTo(peer, taken);
    }
    // Stored last, yet no grab can miss it: Answer holds the mutex until Post returns.
    envelopes_.push_back(std::move(envelope));
}

// Selects the envelope by id alone; an id the desk does not know gets no reply.
void EnvelopeDesk::Rob(GameServer& server, GameServer::PeerId peer, const Who& who, const Grab& grab) {
    const auto found = std::find_if(envelopes_.begin(), envelopes_.end(),
                                    [&](const Envelope& envelope) { return envelope.id == grab.id; });
    if (found == envelopes_.end()) return;
    Envelope& envelope = *found;
    const std::int32_t left = Left(envelope);
    // Nothing changes on this path. Having grabbed outranks being empty, so a connection that took
    // a share still sees kTaken after the last share has gone.
    if (left <= 0 || envelope.takenBy.count(peer) != 0) {
        server.Send(Info(envelope, envelope.takenBy.count(peer) != 0 ? kTaken : kEmpty));
        return;
    }
    Take(envelope, who);
    const std::int32_t amount = envelope.takers.back().second;
    envelope.takenBy.insert(peer);
    // The first grab creates a 0 and 0 pair, and the names bind to the stored pair itself, so the
    // increment lands in the map. The stored envelope's send type picks the counter, not the one
    // in the request: a first grab of type 0 gives 1 and 0.
    auto& [world, guild] = grabs_[peer];
    (envelope.posting.sendType == 0 ? world : guild) += 1;
    server.Send(Robbed(grab, amount));
    server.Send(Info(envelope, kTaken));
    server.Send(Counts(peer));
}

void EnvelopeDesk::Answer(GameServer& server, const Bytes& payload) {
    std::lock_guard lock(mutex_);
    const GameServer::PeerId peer = server.CurrentPeer();
    // Asked afresh for every request, so a role entered after the desk was attached is found.
    // Without one the request is still printed, but neither Post nor Rob runs.
    const std::optional<Who> who = who_ ? who_(peer) : std::nullopt;
    if (const std::optional<Posting> posting = ReadPosting(payload)) {
        if (print_)
            std::cout << "realm: envelope " << kAdd << " audience " << posting->sendType << " kind "
                      << posting->redType << " total " << posting->value << " shares " << posting->num
                      << " idx " << posting->idx << std::endl;
        if (who) Post(server, *who, *posting);
        return;
    }
    if (const std::optional<Grab> grab = ReadGrab(payload)) {
        if (print_)
            std::cout << "realm: envelope " << kRob << " id " << grab->id << " audience " << grab->sendType
                      << " kind " << grab->redType << std::endl;
        if (who) Rob(server, peer, *who, *grab);
    }
}

void EnvelopeDesk::AttachTo(GameServer& server) {
    // Both handlers capture this, so the desk must live as long as the server may call them.
    server.On({kAdd, kRob},
              [this](GameServer& to, std::int32_t, const Bytes& payload) { Answer(to, payload); });
    server.On(kReady, [this](GameServer& to, std::int32_t, const Bytes&) {
        std::lock_guard lock(mutex_);
        // insert reports false for a connection already served, so a repeated ready command sends
        // nothing more.
        if (!served_.insert(to.CurrentPeer()).second) return;
        to.Send(script_);
        // Happens once per desk, on the first newly served connection after a player is set. The
        // player takes no share of this envelope, so it starts with all ten.
        if (player_ && !playerPosted_) {
            playerPosted_ = true;
            Envelope envelope;
            envelope.id = nextId_++;
            envelope.posting = PlayerPosting();
            envelope.owner = *player_;
            const Bytes info = Info(envelope, kUntaken);
            for (const GameServer::PeerId peer : to.Peers()) to.SendTo(peer, info);
            envelopes_.push_back(std::move(envelope));
        }
    });
}

}  // namespace realm

/*
 * Runs one wedding ceremony at a time, from the couple's entry through the red-packet waves to the
 * end. Start sets the times, brings the connected couple in and sends invitations to connected
 * guests, who enter later by their own request. The handlers answer taps and item use from those
 * present, and Step, called repeatedly, sends the waves and closes the ceremony. All of this
 * shares state under mutex_; methods with Locked in their name expect the caller to hold it.
 */
#include "realm/marriage/WeddingCeremony.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

using P = ProtocolOut;

// Writes one spouse for the enter message, which carries the husband's fields and then the wife's
// in this same layout.
Bytes SpouseFields(const WeddingCeremony::Spouse& spouse) {
    return Concat({Int64LE(spouse.roleId), Int32LE(spouse.clan), Int32LE(spouse.level), Text(spouse.name)});
}

std::chrono::steady_clock::duration After(double seconds) { return SteadySeconds(seconds); }

}  // namespace

bool WeddingCeremony::Options::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--identity") {
        long long value = 0;
        // Here i moves onto the value even if it is then refused, unlike the parade's switch.
        if (i + 1 >= argc || !Number(argv[++i], 1, 2, value)) {
            error = "--identity needs 1 or 2";
            return true;
        }
        identity = static_cast<std::int32_t>(value);
        return true;
    }
    if (arg == "--packet-seconds" || arg == "--wedding-seconds") {
        const std::optional<double> seconds = i + 1 < argc ? Seconds(argv[++i]) : std::nullopt;
        // Zero must be refused: with a packet interval of 0 the next wave would never move
        // forward, and each step would send another.
        if (!seconds || *seconds <= 0) {
            error = arg + " needs seconds above 0";
            return true;
        }
        (arg == "--packet-seconds" ? packetSeconds : weddingSeconds) = *seconds;
        return true;
    }
    return false;
}

WeddingCeremony::WeddingCeremony(RoleOfPeer roles) : roles_(std::move(roles)) {}

void WeddingCeremony::SetOptions(const Options& options) { SetLocked(options_, options); }

Bytes WeddingCeremony::Invitation(const Spouse& husband, const Spouse& wife) {
    return Payload(P::CMD_MARRY_INVITE,
                   Concat({Int64LE(husband.roleId), Int64LE(wife.roleId), Text(husband.name), Text(wife.name),
                           Int32LE(kWeddingMap), Int32LE(husband.clan), Int32LE(wife.clan)}));
}

Bytes WeddingCeremony::Enter(std::int32_t timeLeft, std::int32_t candy, std::int32_t nextWave,
                             std::int32_t identity, const Spouse& husband, const Spouse& wife) {
    // Step 6 of the wedding; the bonus time left is the next wave's.
    return Payload(P::CMD_ENTER_WEDDING,
                   Concat({Int32LE(6), Int32LE(timeLeft), Int32LE(candy), Int32LE(nextWave),
                           Int32LE(nextWave), Int32LE(identity), SpouseFields(husband), SpouseFields(wife)}));
}

Bytes WeddingCeremony::Wave(std::int32_t seconds, std::int32_t count) {
    return Payload(P::CMD_MARRY_BONUS, Concat({Int32LE(1), Int32LE(seconds), Int32LE(count)}));
}

void WeddingCeremony::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(ProtocolIn::CMD_MARRY_GET_BONUS,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnPacket(on); });
    server.On(ProtocolIn::CMD_MARRY_GOINTO,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnGoInto(on); });
    server.On(ProtocolIn::CMD_ITEM_USE,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnItemUse(on); });
}

void WeddingCeremony::Start(GameServer& server, const Spouse& husband, const Spouse& wife,
                            const std::vector<std::int64_t>& guests) {
    // Held to the end, so no step or handler sees a half-set ceremony. A start during a running
    // wedding replaces it and empties the list of those present.
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    running_ = true;
    husband_ = husband;
    wife_ = wife;
    candy_ = kCandy;
    started_ = now;
    // Both times count from the same moment. With 30 and 605 seconds, waves fall due at 30, 60 and
    // so on up to 600, twenty in all, and the end comes five seconds after the last.
    nextWave_ = now + After(options_.packetSeconds);
    ends_ = now + After(options_.weddingSeconds);
    present_.clear();
    const Bytes invitation = Invitation(husband, wife);
    std::vector<GameServer::PeerId> couple;
    for (const auto& [peer, role] : RolesOfPeers(server, roles_)) {
        if (role == husband.roleId || role == wife.roleId)
            couple.push_back(peer);
        else if (std::find(guests.begin(), guests.end(), role) != guests.end())
            server.SendTo(peer, invitation);
    }
    // The couple enter once the loop has gone through all connections, so invitations go out
    // before the enter messages.
    for (GameServer::PeerId peer : couple) EnterLocked(server, peer, now);
    if (print_)
        std::cout << "realm: the wedding of " << husband.name << " and " << wife.name << " starts"
                  << std::endl;
}

bool WeddingCeremony::Running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

// Rounds up, so 0.2 seconds left reads as 1, and 0 appears only when the time is reached; the
// lower bound keeps a late call from giving a negative number.
std::int32_t WeddingCeremony::SecondsLeftLocked(Clock::time_point now) const {
    return static_cast<std::int32_t>(std::max<long long>(
        0, static_cast<long long>(std::ceil(std::chrono::duration<double>(ends_ - now).count()))));
}

std::int32_t WeddingCeremony::NextWaveLocked(Clock::time_point now) const {
    return static_cast<std::int32_t>(std::max<long long>(
        0, static_cast<long long>(std::ceil(std::chrono::duration<double>(nextWave_ - now).count()))));
}

void WeddingCeremony::EnterLocked(GameServer& server, GameServer::PeerId peer, Clock::time_point now) {
    // Keyed by connection, so entering again overwrites the entry and broadcasts still reach that
    // connection once.
    present_[peer] = options_.identity;
    server.SendTo(
        peer, Enter(SecondsLeftLocked(now), candy_, NextWaveLocked(now), options_.identity, husband_, wife_));
}

void WeddingCeremony::SendAllLocked(GameServer& server, const Bytes& payload) {
    for (const auto& [peer, identity] : present_) server.SendTo(peer, payload);
}

void WeddingCeremony::OnPacket(GameServer& server) {
    std::lock_guard lock(mutex_);
    const GameServer::PeerId peer = server.CurrentPeer();
    // Taps count only from connections that have entered the running ceremony, and the answer goes
    // to the tapper alone.
    if (!running_ || present_.count(peer) == 0) return;
    if (print_) std::cout << "realm: a red packet tapped" << std::endl;
    server.Send(Payload(P::CMD_MARRY_GET_BONUS, Int32LE(kPacketCopper)));
}

void WeddingCeremony::OnGoInto(GameServer& server) {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    // A late arrival gets the time that remains: 100 seconds into a 605-second ceremony with
    // 30-second waves, that is 505 left and 20 to the next wave.
    EnterLocked(server, server.CurrentPeer(), Clock::now());
}

void WeddingCeremony::OnItemUse(GameServer& server) {
    std::lock_guard lock(mutex_);
    const GameServer::PeerId peer = server.CurrentPeer();
    const auto present = present_.find(peer);
    if (!running_ || present == present_.end()) return;
    // Decided by the part given at entry, so options set later do not change it for those already
    // inside.
    if (present->second == 1) {
        // The couple's candy is one shared count that stops at 0; everyone present hears the new
        // number, even when it was already 0.
        candy_ = std::max(0, candy_ - 1);
        SendAllLocked(server, Payload(P::CMD_MARRY_CANDY_NUMBER, Int32LE(candy_)));
        return;
    }
    const std::optional<std::int64_t> role = roles_ ? roles_(peer) : std::nullopt;
    // A connection with no known role still sets off the message, with role id 0.
    SendAllLocked(server, Payload(P::CMD_MARRY_FIRE_MESSAGE, Int64LE(role.value_or(0))));
}

void WeddingCeremony::Step() {
    std::lock_guard lock(mutex_);
    if (!running_ || !server_) return;
    const Clock::time_point now = Clock::now();
    // The end is tested before the wave, so a step that comes late sends no wave once the time is
    // up. Clearing running_ makes later steps return early until the next Start.
    if (now >= ends_) {
        SendAllLocked(*server_, Payload(P::CMD_MARRY_END));
        running_ = false;
        present_.clear();
        if (print_) std::cout << "realm: the wedding ends" << std::endl;
        return;
    }
    if (now < nextWave_) return;
    // The message carries whole seconds, at least 1: an interval of 0.3 rounds to 0 and is sent as
    // 1, while the timer keeps the exact value.
    const auto seconds = static_cast<std::int32_t>(std::lround(options_.packetSeconds));
    SendAllLocked(*server_, Wave(std::max(1, seconds), kPacketsPerWave));
    // Counted from the due time rather than from now, so late steps do not make the waves drift.
    // After a long pause each step sends one overdue wave until the timetable has caught up.
    nextWave_ += After(options_.packetSeconds);
}

}  // namespace realm

/*
 * Sends messages from the command line to each connection after its HUD request. Take parses the
 * options into entries_, the handler set by AttachTo turns them into timed sends for the
 * requesting connection, and Step delivers those that have come due. waiting_ counts the sends a
 * connection still has to come, and told_ limits the heartbeat line to one per connection; the
 * handler and Step both touch waiting_ under the desk's lock. Options must be taken before
 * AttachTo, which registers nothing when there are none.
 */
#include "realm/script/ScriptedSends.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/Realm.h"
#include "realm/script/DueList.h"

namespace realm {

namespace {

constexpr std::int32_t kHudReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;

bool IsHeartbeat(std::optional<std::int32_t> id) {
    return id == ProtocolIn::CMD_MAP_HEARTBEAT || id == ProtocolIn::CMD_MAP_HEARTBEAT_EX;
}

}  // namespace

std::optional<Bytes> ScriptedSends::Parse(const std::string& idAndHex) {
    const std::size_t colon = idAndHex.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::int32_t id = 0;
    const char* idEnd = idAndHex.data() + colon;
    const auto [stop, rc] = std::from_chars(idAndHex.data(), idEnd, id);
    // The id has to fill everything before the colon and fit in two bytes, so ":00", "12x:00" and
    // "70000:00" are refused.
    if (colon == 0 || rc != std::errc() || stop != idEnd || id < 0 || id > 0xFFFF) return std::nullopt;
    const std::string hex = idAndHex.substr(colon + 1);
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes body;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        std::uint8_t value = 0;
        const char* end = hex.data() + at + 2;
        // For a pair such as "4g" from_chars succeeds with 4 and stops early, so the end check is
        // what refuses it.
        const auto [byteStop, byteRc] = std::from_chars(hex.data() + at, end, value, 16);
        if (byteRc != std::errc() || byteStop != end) return std::nullopt;
        body.push_back(value);
    }
    return Payload(id, body);
}

bool ScriptedSends::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) != "--send") return false;
    if (i + 1 >= argc) {
        error = "--send needs ID:HEX[@S]";
        return true;
    }
    const std::string text = argv[++i];
    const std::size_t at = text.find('@');
    double seconds = 0;
    if (at != std::string::npos) {
        const std::string rest = text.substr(at + 1);
        const char* end = rest.data() + rest.size();
        const auto [stop, rc] = std::from_chars(rest.data(), end, seconds);
        // The range is tested in this negated form because "nan" fails both comparisons and is
        // thereby refused too.
        if (rest.empty() || rc != std::errc() || stop != end || !(seconds >= 0 && seconds <= 86400)) {
            error = "--send needs ID:HEX[@S], not '" + text + "'";
            return true;
        }
    }
    // Without an "@", at is npos and substr takes the whole text.
    const std::optional<Bytes> payload = Parse(text.substr(0, at));
    if (!payload) {
        error = "--send needs ID:HEX[@S], not '" + text + "'";
        return true;
    }
    entries_.push_back({*payload, seconds});
    return true;
}

void ScriptedSends::AttachTo(GameServer& server) {
    if (entries_.empty()) return;
    SendLaterOn(server);
    server.On({kHudReady, ProtocolIn::CMD_MAP_HEARTBEAT, ProtocolIn::CMD_MAP_HEARTBEAT_EX},
              [this](GameServer& on, std::int32_t id, const Bytes&) {
                  const GameServer::PeerId peer = on.CurrentPeer();
                  std::lock_guard lock(mutex_);
                  // The waiting_ entry stays at 0 once the sends are done, so a repeated HUD
                  // request schedules nothing more.
                  if (id == kHudReady && !waiting_.contains(peer)) {
                      const auto now = std::chrono::steady_clock::now();
                      for (const Entry& entry : entries_)
                          dueSends_.push_back({peer, entry.payload, now + SteadySeconds(entry.seconds)});
                      waiting_[peer] = entries_.size();
                  } else if (IsHeartbeat(id) && waiting_.contains(peer) && waiting_[peer] == 0 &&
                             told_.insert(peer).second) {
                      std::cout << "realm: a heartbeat after the sent messages" << std::endl;
                  }
              });
}

// The lock is held to take the due entries and to lower the count, not during the send itself. The
// count drops after the send, so a heartbeat handled before that does not yet count as following
// the last message.
void ScriptedSends::Step() {
    GameServer* server = nullptr;
    const std::vector<DueSend> now = TakeDue(mutex_, dueSends_, server_, server);
    if (!server) return;
    for (const DueSend& due : now) {
        server->SendTo(due.peer, due.payload);
        // The id is read back from the first two bytes, low byte first: 133 and 78 give 133 + 78 *
        // 256 = 20101. The size told leaves those two out.
        std::cout << "realm: sent " << (due.payload[0] | due.payload[1] << 8) << " ("
                  << due.payload.size() - 2 << " bytes)" << std::endl;
        std::lock_guard lock(mutex_);
        --waiting_[due.peer];
    }
}

bool ScriptedSends::AttachTo(Realm& realm) {
    AttachTo(realm.Server());
    realm.Steps(*this);
    return true;
}

}  // namespace realm

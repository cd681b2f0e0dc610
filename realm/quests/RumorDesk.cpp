/*
 * Answers the hearsay requests from a short list of slots and holds scripted messages back until a
 * heartbeat. A role entry resets slots_ and sets entered_; the next heartbeat clears it and sends
 * scripted_, which stays stored for later entries. The other requests are recorded and then read
 * or change slots_. State is touched under mutex_, and OnPayload sends its answers after letting
 * go of it.
 */
#include "realm/quests/RumorDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// Numbers the slots 1 to 3 with state 0, so the first of kSlots becomes {48301, 1, 0}. The array
// reference makes the compiler insist on exactly three ids.
std::vector<RumorDesk::Slot> Fresh(const std::int32_t (&ids)[3]) {
    return {{ids[0], 1, 0}, {ids[1], 2, 0}, {ids[2], 3, 0}};
}

// Tells the recorded requests from the heartbeats, which reach the same handler and would
// otherwise fill requests_.
bool Kept(std::int32_t command) {
    switch (command) {
        case ProtocolIn::CMD_VENTURE_CHOSE:
        case ProtocolIn::CMD_HEARSAY_LIST:
        case ProtocolIn::CMD_HEARSAY_QUERY:
        case ProtocolIn::CMD_HEARSAY_REFRESH:
        case ProtocolIn::CMD_HEARSAY_CHOOSE:
            return true;
        default:
            return false;
    }
}

Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

}  // namespace

RumorDesk::RumorDesk() : slots_(Fresh(kSlots)) {}

void RumorDesk::ScriptAfterEntry(Bytes payload) {
    std::lock_guard lock(mutex_);
    scripted_.push_back(std::move(payload));
}

void RumorDesk::SetTruncatedList(bool on) { SetLocked(truncate_, on); }

std::vector<RumorDesk::Slot> RumorDesk::Slots() const {
    std::lock_guard lock(mutex_);
    return slots_;
}

std::vector<RumorDesk::Request> RumorDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Three varints and a 16-bit slot count, then id, index and state as varints for each slot.
Bytes RumorDesk::HearsayList(std::int32_t refreshSeconds, std::int32_t host, std::int32_t left,
                             const std::vector<Slot>& slots) {
    Bytes body =
        Concat({V(refreshSeconds), V(host), V(left), Int16LE(static_cast<std::int16_t>(slots.size()))});
    for (const Slot& slot : slots) body = Concat({body, V(slot.id), V(slot.index), V(slot.state)});
    return Payload(ProtocolOut::CMD_HEARSAY_LIST, body);
}

Bytes RumorDesk::HearsayQuery(std::int32_t id, std::int32_t state) {
    return Payload(ProtocolOut::CMD_HEARSAY_QUERY, Concat({V(id), V(state)}));
}

Bytes RumorDesk::HearsayChoose(std::int32_t id) { return Payload(ProtocolOut::CMD_HEARSAY_CHOOSE, V(id)); }

Bytes RumorDesk::VentureInfo(const std::vector<std::pair<std::int32_t, std::int32_t>>& ventures) {
    Bytes body = Int16LE(static_cast<std::int16_t>(ventures.size()));
    for (const auto& [id, ts] : ventures) body = Concat({body, V(id), V(ts)});
    return Payload(ProtocolOut::CMD_VENTURE_INFO, body);
}

Bytes RumorDesk::VentureAdd() { return Payload(ProtocolOut::CMD_VENTURE_ADD); }

Bytes RumorDesk::ZhuRongResult(std::int32_t result) {
    return Payload(ProtocolOut::CMD_ACC_ZHURONGZHENHUO, V(result));
}

Bytes RumorDesk::BossComing() { return Payload(ProtocolOut::CMD_LIMITLESSTOWER_REFRESHBOSS); }

Bytes RumorDesk::DemoVentures(std::int64_t serverMilliseconds) {
    // Venture times are in seconds, hence the division. The second start lies 2 * 30 * 60 = 3600
    // seconds back, twice a venture's life: for 1700000000000 ms the starts are 1700000000 and
    // 1699996400.
    const auto now = static_cast<std::int32_t>(serverMilliseconds / 1000);
    return VentureInfo({{kVentureFresh, now}, {kVentureOver, now - 2 * kVentureMinutes * 60}});
}

void RumorDesk::AttachTo(GameServer& server) {
    // Nothing is sent at this point; the entry only arms the next heartbeat. Resetting the slots
    // keeps the last session's queries, refreshes and choices out of the new one.
    server.AddRoleEntry([this](GameServer&, const Bytes&) {
        std::lock_guard lock(mutex_);
        entered_ = true;
        slots_ = Fresh(kSlots);
    });
    // Apart from the two heartbeats this list has to match Kept(): a command missing here never
    // arrives, and one missing there is dropped unrecorded.
    server.On(
        {ProtocolIn::CMD_MAP_HEARTBEAT, ProtocolIn::CMD_MAP_HEARTBEAT_EX, ProtocolIn::CMD_VENTURE_CHOSE,
         ProtocolIn::CMD_HEARSAY_LIST, ProtocolIn::CMD_HEARSAY_QUERY, ProtocolIn::CMD_HEARSAY_REFRESH,
         ProtocolIn::CMD_HEARSAY_CHOOSE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void RumorDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        const bool heartbeat =
            command == ProtocolIn::CMD_MAP_HEARTBEAT || command == ProtocolIn::CMD_MAP_HEARTBEAT_EX;
        if (heartbeat && entered_) {
            // The heartbeat's answer, with the server's time, has gone out before the responders.
            entered_ = false;
            // Copied, not moved, because the next role entry sends the same messages again.
            answers = scripted_;
        }
    }
    if (Kept(command)) {
        std::lock_guard lock(mutex_);
        const Bytes body(payload.begin() + 2, payload.end());
        requests_.push_back({command, body});
        const std::optional<std::int32_t> first = Int32At(payload, 2);
        switch (command) {
            case ProtocolIn::CMD_HEARSAY_LIST: {
                Bytes list = HearsayList(kRefreshSeconds, kHost, kLeftCount, slots_);
                if (truncate_) {
                    // Clears itself, so one answer is cut and the next is whole. The slot count in
                    // the cut list still covers every slot.
                    truncate_ = false;
                    // Ends inside the last slot.
                    list.resize(list.size() - 2);
                }
                answers.push_back(std::move(list));
                break;
            }
            case ProtocolIn::CMD_HEARSAY_QUERY: {
                if (!first) break;
                // Other slots keep their state, so several can be active at once. The answer
                // repeats the id with state 1 even if no slot has it.
                for (Slot& slot : slots_)
                    if (slot.id == *first) slot.state = 1;
                answers.push_back(HearsayQuery(*first, 1));
                break;
            }
            case ProtocolIn::CMD_HEARSAY_REFRESH:
                // Swaps the two sets by looking at the front slot: 48301 in front gives 48304 to
                // 48306, and 48304 in front gives 48301 to 48303. An emptied list gets kRefreshed;
                // it must be tested first, since front() needs an element.
                slots_ = Fresh(slots_.empty() || slots_.front().id != kRefreshed[0] ? kRefreshed : kSlots);
                answers.push_back(HearsayList(kRefreshSeconds, kHost, kLeftCount, slots_));
                break;
            case ProtocolIn::CMD_HEARSAY_CHOOSE: {
                if (!first) break;
                // The remaining slots keep their index: choosing 48302 leaves 1 and 3. The echo
                // goes out whether or not a slot matched.
                std::erase_if(slots_, [&](const Slot& slot) { return slot.id == *first; });
                answers.push_back(HearsayChoose(*first));
                break;
            }
            // CMD_VENTURE_CHOSE ends up here: recorded, with no answer.
            default:
                break;
        }
        if (print && RequestLines::Shown())
            std::cout << "realm: rumour request " << command << " [" << Hex(body) << "]" << std::endl;
    }
    server.Send(answers);
}

}  // namespace realm

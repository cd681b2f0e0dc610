#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the rumours and hearsay. A list request (17700) is answered by the host's
// three slots (the host 7 leaves in 30 s), a query (17701) by the slot turned active, a refresh
// (17702) by three new slots and a choice (17703) by its echo; every such request is kept in
// arrival order. Scripted messages (ventures, the new-venture flourish, the fire-soldier answer,
// the corridor's boss) go out at the first map heartbeat after a role login, once the client
// knows the server's time. The fault makes the first list answer end inside its slots.
class RumorDesk : public Desk {
public:
    static constexpr std::int32_t kHost = 7;
    static constexpr std::int32_t kRefreshSeconds = 30;
    static constexpr std::int32_t kLeftCount = 5;
    // Hearsay rows of the fixtures (fixtures/resources/normal/Hearsay.xml).
    static constexpr std::int32_t kSlots[3] = {48301, 48302, 48303};
    static constexpr std::int32_t kRefreshed[3] = {48304, 48305, 48306};
    static constexpr std::int32_t kVentureFresh = 48310;
    static constexpr std::int32_t kVentureOver = 48311;
    // Parameter 465 of the fixtures: a venture lives this many minutes.
    static constexpr std::int32_t kVentureMinutes = 30;

    struct Slot {
        std::int32_t id = 0;
        std::int32_t index = 0;
        std::int32_t state = 0;
    };
    struct Request {
        std::int32_t command = 0;
        Bytes body;
    };

    RumorDesk();
    void AttachTo(GameServer& server);
    // Sent at the first map heartbeat after each role login.
    void ScriptAfterEntry(Bytes payload);
    // The first list answer is cut inside its slots.
    void SetTruncatedList(bool on);

    std::vector<Slot> Slots() const;
    std::vector<Request> Requests() const;

    static Bytes HearsayList(std::int32_t refreshSeconds, std::int32_t host, std::int32_t left,
                             const std::vector<Slot>& slots);
    static Bytes HearsayQuery(std::int32_t id, std::int32_t state);
    static Bytes HearsayChoose(std::int32_t id);
    // Ventures as (hearsay id, start in server seconds).
    static Bytes VentureInfo(const std::vector<std::pair<std::int32_t, std::int32_t>>& ventures);
    static Bytes VentureAdd();
    static Bytes ZhuRongResult(std::int32_t result);
    static Bytes BossComing();
    // One venture started now and one whose life ended before it was sent, at the server time.
    static Bytes DemoVentures(std::int64_t serverMilliseconds);

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);

    std::vector<Slot> slots_;
    std::vector<Request> requests_;
    std::vector<Bytes> scripted_;
    bool entered_ = false;
    bool truncate_ = false;
};

}  // namespace realm

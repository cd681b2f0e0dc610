/*
 * Answers the client's new-server event requests from a list of events held in memory, built once
 * from table rows and given preset progress. AttachTo registers a handler for each command; a
 * handler reads its payload, changes the shared state under mutex_ and sends its answer after the
 * lock is released. A held ranking is the exception: it is queued through Later while still
 * locked. Event times stay 0 until the first event request starts the clock. Progress lives in
 * comma-separated strings, which a take edits before its event is sent again.
 */
#include "realm/recharge/NewAreaDesk.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

#ifndef REALM_FIXTURES_DIR
// A relative fallback, so without the build's own definition the table is looked up from the
// working directory.
#define REALM_FIXTURES_DIR "fixtures"
#endif

namespace realm {

namespace {

// The integer attribute of one table row; none when the row lacks it.
std::optional<std::int32_t> Attribute(const std::string& row, const std::string& name) {
    // The leading space keeps a short name from matching the end of a longer one: the key for id
    // does not match inside guid="5".
    const std::string key = " " + name + "=\"";
    const std::size_t at = row.find(key);
    if (at == std::string::npos) return std::nullopt;
    const char* first = row.data() + at + key.size();
    std::int32_t value = 0;
    // The number must reach the closing quote: 12" gives 12, while 12.5" and an empty value give
    // none.
    const auto [end, error] = std::from_chars(first, row.data() + row.size(), value);
    if (error != std::errc() || *end != '"') return std::nullopt;
    return value;
}

// What the demo role has reached of each kind when the events start.
void Progress(NewAreaDesk::Event& event) {
    // Kinds 8 and 10 start with one key in param3, which a take later moves to params. A kind not
    // listed, such as the 12 that OnDraw counts, starts with zero and empty fields.
    switch (event.kind) {
        case 1:
            event.param0 = 600, event.param4 = "100|1,500|1";
            break;
        case 2:
            event.param0 = 60, event.param4 = "60|1";
            break;
        case 3:
            event.param4 = "60|1";
            break;
        case 4:
            event.param0 = 6, event.param4 = "6|1";
            break;
        case 5:
            event.param0 = 600, event.param4 = "100|500";
            break;
        case 8:
            event.param3 = "101";
            break;
        case 9:
            event.param0 = 300;
            break;
        case 10:
            event.param3 = "201";
            break;
        default:
            break;
    }
}

// The comma goes in front of every key but the first, so "" becomes "5" and then "5,7". Duplicates
// are kept.
void Append(std::string& list, const std::string& key) { list += (list.empty() ? "" : ",") + key; }

// Rebuilds the list from whole pieces, so removing "10" leaves "101" in place. A key that is
// absent changes nothing.
void Remove(std::string& list, const std::string& key) {
    std::string kept;
    std::stringstream pieces(list);
    for (std::string piece; std::getline(pieces, piece, ',');)
        if (piece != key) Append(kept, piece);
    list = kept;
}

// Adds one to the count of the key in a "key|count" list, adding the pair at 1.
void Count(std::string& pairs, const std::string& key) {
    std::string out;
    bool found = false;
    std::stringstream pieces(pairs);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        const std::size_t bar = piece.find('|');
        // The key is compared up to the bar, so "10" does not count for "100". With key "100",
        // "100|1,500|1" becomes "100|2,500|1", the order kept.
        if (bar != std::string::npos && piece.substr(0, bar) == key) {
            piece = key + "|" + std::to_string(std::stoi(piece.substr(bar + 1)) + 1);
            found = true;
        }
        Append(out, piece);
    }
    // A first take of 60 on an empty list gives "60|1", a second "60|2".
    if (!found) Append(out, key + "|1");
    pairs = out;
}

// The fields are read by position, so the fixed zeros and the empty last text must stay to hold
// their places. OrderDesk::Delivery writes its event in the same layout.
Bytes EventBytes(const NewAreaDesk::Event& event) {
    return Concat({SignedVarint(event.id), SignedVarint(event.kind), SignedVarint(event.start),
                   SignedVarint(event.end), SignedVarint(0), SignedVarint(event.param0), SignedVarint(0),
                   SignedVarint(0), Text(event.params), Text(event.param3), Text(event.param4), Text("")});
}

}  // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> NewAreaDesk::FixtureRows() {
    std::ifstream in(std::string(REALM_FIXTURES_DIR) + "/resources/normal/StartSLabel.xml");
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which gives no rows and no error.
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    // The space after RECORD keeps a longer tag name, such as RECORDS, from being taken for a row.
    for (std::size_t at = xml.find("<RECORD "); at != std::string::npos; at = xml.find("<RECORD ", at + 1)) {
        const std::string row = xml.substr(at, xml.find('>', at) - at);
        const auto id = Attribute(row, "id");
        const auto kind = Attribute(row, "activityId");
        // An absent isShow is an empty optional, which never equals 1, so such a row is left out
        // like a hidden one.
        if (id && kind && Attribute(row, "isShow") == 1) rows.emplace_back(*id, *kind);
    }
    return rows;
}

NewAreaDesk::NewAreaDesk(std::vector<std::pair<std::int32_t, std::int32_t>> rows) {
    for (const auto& [id, kind] : rows) {
        Event event;
        event.id = id;
        event.kind = kind;
        Progress(event);
        events_.push_back(event);
    }
}

// The roles are stored before the handlers are registered, so the first ranking request already
// finds them. The handlers capture this desk by pointer, so it must live as long as the server can
// call them.
void NewAreaDesk::AttachTo(GameServer& server, RoleOfPeer roles) {
    {
        std::lock_guard lock(mutex_);
        roles_ = std::move(roles);
    }
    SendLaterOn(server);
    server.On(ProtocolIn::CMD_OPERATING_ACTIVITY_INFO,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnEvents(on); });
    server.On(ProtocolIn::CMD_OPERATING_GET_AWARD,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnTake(on, payload); });
    server.On(ProtocolIn::CMD_OPERATING_CHOU_INFO,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnDraw(on); });
    server.On(ProtocolIn::CMD_SEVEN_RANK_INFO,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnRank(on, payload); });
    server.On(ProtocolIn::CMD_SEVEN_RANK_REWARD, [this](GameServer&, std::int32_t, const Bytes& payload) {
        if (const auto day = FirstInt32(payload)) {
            std::lock_guard lock(mutex_);
            rewardDays_.push_back(*day);
        }
    });
    server.On(ProtocolIn::CMD_INVESTFUND_BUY,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnFund(on, payload); });
}

// The number is matched against a running count that is not reset, so a request already counted
// can no longer be chosen.
void NewAreaDesk::AnswerEmptyAt(int request) { SetLocked(emptyAt_, request); }

void NewAreaDesk::HoldRankDay(std::int32_t day) { SetLocked(holdDay_, day); }

Bytes NewAreaDesk::EventsPayload(const std::vector<Event>& events) {
    // The count goes first as 16 bits; an empty list gives a count of 0 and no events, which is
    // the answer AnswerEmptyAt asks for.
    Bytes body = Int16LE(static_cast<std::int16_t>(events.size()));
    for (const Event& event : events) {
        const Bytes bytes = EventBytes(event);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return Payload(ProtocolOut::CMD_OPERATING_ACTIVITY_INFO, body);
}

Bytes NewAreaDesk::RankPayload(std::int32_t day, std::int64_t ownRole) {
    const std::int32_t model = day == kDayWithoutLook ? -1 : 1001;
    // The last value of the own entry varies by day so that each case can be seen: 0 on day 1, 1
    // on day 2, 2 on all others. The entry count of 2 below must match the entries written, each
    // with six values in the same order.
    const std::int32_t ownState = day == 1 ? 0 : day == 2 ? 1 : 2;
    return Payload(ProtocolOut::CMD_SEVEN_RANK_INFO,
                   Concat({SignedVarint(model), SignedVarint(2001), SignedVarint(3001), SignedVarint(4001),
                           SignedVarint(day), Int16LE(2),
                           // The rival first, then the own role.
                           Int64LE(kRivalRoleId), Text(kRivalName), SignedVarint(60), SignedVarint(1),
                           Text("<b>99999</b>"), SignedVarint(2), Int64LE(ownRole), Text("少侠"),
                           SignedVarint(30), SignedVarint(2), Text("1200"), SignedVarint(ownState)}));
}

// Returns a copy made under the lock, as the getters below do, so the caller can read it while
// handlers go on adding.
std::vector<NewAreaDesk::Take> NewAreaDesk::Takes() const {
    std::lock_guard lock(mutex_);
    return takes_;
}

std::vector<std::int32_t> NewAreaDesk::RankRewardDays() const {
    std::lock_guard lock(mutex_);
    return rewardDays_;
}

std::vector<std::int32_t> NewAreaDesk::RankDays() const {
    std::lock_guard lock(mutex_);
    return rankDays_;
}

int NewAreaDesk::Draws() const {
    std::lock_guard lock(mutex_);
    return draws_;
}

// With several events of one kind, the first in table order is returned, as a copy that later
// takes do not change.
std::optional<NewAreaDesk::Event> NewAreaDesk::EventOfKind(std::int32_t kind) const {
    std::lock_guard lock(mutex_);
    for (const Event& event : events_)
        if (event.kind == kind) return event;
    return std::nullopt;
}

// The caller holds mutex_. Later requests keep the first window: a start of 1000000 ends at
// 1259200 however often the events are asked for.
void NewAreaDesk::StartClock(const GameServer& server) {
    if (started_) return;
    started_ = true;
    const auto now = static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
    for (Event& event : events_) {
        event.start = now;
        event.end = now + kRunSeconds;
    }
}

void NewAreaDesk::OnEvents(GameServer& server) {
    Bytes reply;
    {
        std::lock_guard lock(mutex_);
        StartClock(server);
        ++eventRequests_;
        // The count is raised before the comparison, so the first request is number 1. An unset
        // emptyAt_ matches no request, and events_ itself stays whole for the next one.
        reply = EventsPayload(emptyAt_ == eventRequests_ ? std::vector<Event>{} : events_);
    }
    server.Send(reply);
}

// Where a take is noted depends on the kind: 1 to 4 count it in param3, 5 lists it there, and the
// others list it in params. The default case also clears the key from param3, so key 101 of kind 8
// moves from param3 to params. The caller holds mutex_.
void NewAreaDesk::MarkTaken(Event& event, std::int32_t key) {
    const std::string text = std::to_string(key);
    switch (event.kind) {
        case 1:
        case 2:
        case 3:
        case 4:
            Count(event.param3, text);
            break;
        case 5:
            Append(event.param3, text);
            break;
        case 9:
            Append(event.params, text);
            break;
        default:
            Append(event.params, text);
            Remove(event.param3, text);
            break;
    }
}

void NewAreaDesk::OnTake(GameServer& server, const Bytes& payload) {
    // The two-byte command id comes first, so the four integers start at 2, 6, 10 and 14 and a
    // full request has 18 bytes.
    const auto kind = Int32At(payload, 2);
    const auto id = Int32At(payload, 6);
    const auto type = Int32At(payload, 10);
    const auto count = Int32At(payload, 14);
    if (!kind || !id || !type || !count) return;  // a request it cannot read gets no answer
    std::optional<Bytes> again;
    {
        std::lock_guard lock(mutex_);
        // The take is kept before any event is looked up, so one that matches no event is still
        // recorded and answered, just without an event after it.
        takes_.push_back({*kind, *id, *type, *count});
        for (Event& event : events_) {
            if (event.kind != *kind || event.id != *id) continue;
            MarkTaken(event, *type);
            again = EventsPayload({event});
        }
    }
    // The answer goes out before the changed event.
    server.Send(Payload(ProtocolOut::CMD_OPERATING_GET_AWARD));
    if (again) server.Send(*again);
}

void NewAreaDesk::OnDraw(GameServer& server) {
    std::int32_t used = 0;
    {
        std::lock_guard lock(mutex_);
        ++draws_;
        // The count goes up by one with each draw, and the reply carries the new value: 1 for the
        // first draw, or 0 when no event of kind 12 runs.
        for (Event& event : events_)
            if (event.kind == 12) used = ++event.param0;
    }
    server.Send(Payload(ProtocolOut::CMD_OPERATING_CHOU_INFO, Concat({SignedVarint(used), SignedVarint(1)})));
}

void NewAreaDesk::OnRank(GameServer& server, const Bytes& payload) {
    const auto day = FirstInt32(payload);
    if (!day) return;
    // The connection is noted here because a held reply is sent after this handler has returned.
    const GameServer::PeerId peer = server.CurrentPeer();
    Bytes reply;
    bool hold = false;
    {
        std::lock_guard lock(mutex_);
        rankDays_.push_back(*day);
        // Without a role lookup, or for a connection with no role, the own entry carries role id
        // 0.
        const std::optional<std::int64_t> role = roles_ ? roles_(peer) : std::nullopt;
        reply = RankPayload(*day, role.value_or(0));
        // An unset holdDay_ equals no day. A held reply is queued for 2000 ms later and must then
        // skip the direct send, or it would go out twice.
        hold = holdDay_ == *day;
        if (hold)
            Later(peer, reply,
                  std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<int>(kRankHoldSeconds * 1000)));
    }
    if (!hold) server.Send(reply);
}

void NewAreaDesk::OnFund(GameServer& server, const Bytes& payload) {
    const auto kind = FirstInt32(payload);
    if (!kind) return;
    std::optional<Bytes> again;
    {
        std::lock_guard lock(mutex_);
        for (Event& event : events_) {
            if (event.kind != *kind) continue;
            // Set rather than counted, so buying again leaves it at 1. Only the kind is matched
            // here, as the request names no event id.
            event.param0 = 1;
            again = EventsPayload({event});
        }
    }
    server.Send(Payload(ProtocolOut::CMD_INVESTFUND_BUY));
    if (again) server.Send(*again);
}

}  // namespace realm

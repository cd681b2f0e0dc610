/*
 * Tells clients which systems are open or closed, opens some of them on a timer and keeps the
 * level rewards taken. The constructor fixes open_, later_ and closed_; each role entry sends the
 * lists and queues one Due per later_ entry for that peer. Step, called repeatedly, takes the
 * queue's due entries and sends them, while OnPayload handles requests as they arrive. The state
 * these share is read and changed under mutex_, and the handlers here send from copies after
 * releasing it.
 */
#include "realm/settings/UnlockDesk.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/net/ProtocolOut.h"
#include "realm/script/DueList.h"

#ifndef REALM_FIXTURES_DIR
// The fallback is a relative path, so without the build's own definition the table is looked up
// from the working directory.
#define REALM_FIXTURES_DIR "fixtures"
#endif

namespace realm {

namespace {

// Builds the shared layout of both lists, a count and then the ids: {7, 9} becomes 2, 7, 9, or 12
// bytes after the command id.
Bytes IdList(std::int32_t command, const std::vector<std::int32_t>& ids) {
    Bytes body = Int32LE(static_cast<std::int32_t>(ids.size()));
    for (const std::int32_t id : ids) {
        const Bytes one = Int32LE(id);
        body.insert(body.end(), one.begin(), one.end());
    }
    return Payload(command, body);
}

}  // namespace

UnlockDesk::UnlockDesk(std::vector<std::int32_t> open, std::vector<Later> later,
                       std::vector<std::int32_t> closed)
    : later_(std::move(later)), closed_(std::move(closed)) {
    // The test reads the member later_, since the parameter later has been moved from by now. Rows
    // {1, 2, 3} with 2 opened later leave open_ as {1, 3}. An id in later_ that has no row is
    // still kept and will be sent when due.
    for (const std::int32_t id : open)
        if (std::none_of(later_.begin(), later_.end(), [id](const Later& l) { return l.id == id; }))
            open_.push_back(id);
}

std::string UnlockDesk::FixtureTablePath() {
    return std::string(REALM_FIXTURES_DIR) + "/resources/normal/OpenSystem.xml";
}

std::optional<std::vector<std::int32_t>> UnlockDesk::LoadTableIds(const std::string& path,
                                                                  std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::int32_t> ids;
    // Each row's id attribute, in table order.
    for (std::size_t at = xml.find("<RECORD "); at != std::string::npos; at = xml.find("<RECORD ", at + 1)) {
        const std::size_t key = xml.find(" id=\"", at);
        // The end of the tag bounds the search. In a row without an id, find runs on to a
        // following row's id, which lies past this '>' and is skipped by the next test.
        const std::size_t end = xml.find('>', at);
        if (key == std::string::npos || key > end) continue;
        // 5 is the length of the key with its leading space, equals sign and quote. The space
        // keeps attributes whose names merely end in "id" from matching.
        const char* first = xml.data() + key + 5;
        std::int32_t id = 0;
        const auto [stop, rc] = std::from_chars(first, xml.data() + xml.size(), id);
        // The closing quote must follow the digits at once, so "12a" is dropped. If the text ends
        // right after the digits, stop points at the string's terminating null, which can be read
        // and fails the test.
        if (rc == std::errc() && *stop == '"') ids.push_back(id);
    }
    return ids;
}

std::optional<UnlockDesk::Later> UnlockDesk::ParseLater(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    Later later;
    const char* end = text.data() + colon;
    const auto [stop, rc] = std::from_chars(text.data(), end, later.id);
    // Nothing may be left between the number and the colon: "12:1.5" gives id 12 and 1.5 seconds,
    // while "12x:3" and ":3" are refused.
    if (rc != std::errc() || stop != end || colon == 0) return std::nullopt;
    const std::string seconds = text.substr(colon + 1);
    const char* sEnd = seconds.data() + seconds.size();
    const auto [sStop, sRc] = std::from_chars(seconds.data(), sEnd, later.seconds);
    if (seconds.empty() || sRc != std::errc() || sStop != sEnd || later.seconds < 0) return std::nullopt;
    return later;
}

Bytes UnlockDesk::OpenList(const std::vector<std::int32_t>& ids) {
    return IdList(ProtocolOut::CMD_OPENEDSYATEM_INFO, ids);
}
Bytes UnlockDesk::CloseList(const std::vector<std::int32_t>& ids) {
    return IdList(ProtocolOut::CMD_CLOSEDSYATEM_INFO, ids);
}
Bytes UnlockDesk::Opened(std::int32_t id) {
    return Payload(ProtocolOut::CMD_OPENEDSYATEM_SET, Concat({Int32LE(id), Int32LE(1)}));
}
Bytes UnlockDesk::TakenAnswer(const std::vector<std::int32_t>& taken) {
    std::string text;
    // The comma is added only when text already holds an id, so {5, 8} becomes "5,8" and a single
    // id has none.
    for (const std::int32_t id : taken) text += (text.empty() ? "" : ",") + std::to_string(id);
    return Payload(ProtocolOut::CMD_LEVEL_REWARD, Text(text));
}

void UnlockDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<std::int32_t> open;
        std::vector<std::int32_t> closed;
        {
            std::lock_guard lock(mutex_);
            open = open_;
            closed = closed_;
            const auto now = std::chrono::steady_clock::now();
            // Every entry gets its own timers, tied to the peer that entered and counted from one
            // shared instant. The steady clock keeps the delays right when the system time is
            // changed.
            for (const Later& later : later_)
                due_.push_back({to.CurrentPeer(), later.id, now + SteadySeconds(later.seconds)});
        }
        // The copies made above let both lists go out without holding the lock.
        to.Send(OpenList(open));
        if (!closed.empty()) to.Send(CloseList(closed));
    });
    server.On({kOpenRequest, kTakeReward}, [this](GameServer& from, std::int32_t id, const Bytes& payload) {
        OnPayload(from, id, payload);
    });
}

void UnlockDesk::Step() {
    GameServer* server = nullptr;
    bool print = false;
    const std::vector<Due> now = TakeDueNow(due_, server, print);
    if (!server) return;
    for (const Due& due : now) {
        if (print) std::cout << "realm: opens system " << due.id << std::endl;
        // Step runs outside any request, so the message is addressed to the peer stored at role
        // entry.
        server->SendTo(due.peer, Opened(due.id));
    }
}

void UnlockDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    const std::optional<std::int32_t> id = FirstInt32(payload);
    if (!id) return;  // a broken request gets no answer
    bool print = false;
    std::vector<std::int32_t> taken;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        if (command == kOpenRequest) {
            openRequests_.push_back(*id);
        } else {
            // A reward taken twice is listed once, and the repeated take is still answered with
            // the full list. The copy belongs to the same locked block, so the answer includes
            // this id.
            if (std::find(taken_.begin(), taken_.end(), *id) == taken_.end()) taken_.push_back(*id);
            taken = taken_;
        }
    }
    if (command == kOpenRequest) {
        server.Send(Opened(*id));
        return;
    }
    if (print) std::cout << "realm: level reward " << *id << " taken" << std::endl;
    server.Send(TakenAnswer(taken));
}

std::vector<std::int32_t> UnlockDesk::OpenRequests() const {
    std::lock_guard lock(mutex_);
    return openRequests_;
}

std::vector<std::int32_t> UnlockDesk::Taken() const {
    std::lock_guard lock(mutex_);
    return taken_;
}

}  // namespace realm

#pragma once

#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <vector>

namespace realm {

// A desk's later sends wait in a list of entries with a time `at`: the entries whose time has
// come leave it, in their order there, and the rest stay.
template <class Due>
std::vector<Due> TakeDue(std::vector<Due>& due, std::chrono::steady_clock::time_point now) {
    const auto split =
        std::stable_partition(due.begin(), due.end(), [now](const Due& d) { return d.at <= now; });
    std::vector<Due> taken(std::make_move_iterator(due.begin()), std::make_move_iterator(split));
    due.erase(due.begin(), split);
    return taken;
}

// The same under the desk's lock, with the server the desk is attached to (none before), read
// under that lock too; the entries taken are gone either way.
template <class Due, class Server>
std::vector<Due> TakeDue(std::mutex& mutex, std::vector<Due>& due, Server* const& attached, Server*& server) {
    std::lock_guard lock(mutex);
    server = attached;
    return TakeDue(due, std::chrono::steady_clock::now());
}

// Sends each payload whose time has come to its connection, for desks whose entries carry a
// `peer` and a `payload`.
template <class Due, class Server>
void SendDue(std::mutex& mutex, std::vector<Due>& due, Server* const& attached) {
    Server* server = nullptr;
    const std::vector<Due> now = TakeDue(mutex, due, attached, server);
    if (!server) return;
    for (const Due& d : now) server->SendTo(d.peer, d.payload);
}

}  // namespace realm

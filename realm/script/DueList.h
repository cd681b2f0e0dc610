#pragma once

#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace realm {

// A span in seconds, fractions included, on the steady clock that times the later sends.
inline std::chrono::steady_clock::duration SteadySeconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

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
// `peer` and a `payload`. Entries in a row for one connection go in one write, as the answers to
// one request do, so that the client reads the last of them with the first.
template <class Due, class Server>
void SendDue(std::mutex& mutex, std::vector<Due>& due, Server* const& attached) {
    Server* server = nullptr;
    std::vector<Due> now = TakeDue(mutex, due, attached, server);
    if (!server) return;
    std::vector<decltype(Due::payload)> run;
    for (std::size_t i = 0; i < now.size();) {
        run.clear();
        std::size_t end = i;
        for (; end < now.size() && now[end].peer == now[i].peer; ++end)
            run.push_back(std::move(now[end].payload));
        server->SendTo(now[i].peer, std::span<const decltype(Due::payload)>(run));
        i = end;
    }
}

}  // namespace realm

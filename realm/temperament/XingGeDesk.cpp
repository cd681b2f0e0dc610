/*
 * Plays the temperament from one State that the desk shares among its connections. Role entry
 * sends the values, the unlocked buffs and the equipped ones, in that order, then schedules the
 * scripted changes. Equips and resets edit the state under the mutex, and the answer built there
 * carries the full new list, not just the difference. Scripted changes are messages only and leave
 * the state alone, so the next role entry starts from the same values.
 */
#include "realm/temperament/XingGeDesk.h"

#include <algorithm>
#include <iostream>

namespace realm {

namespace {

// {11, 12} becomes "11,12"; an empty list gives empty text.
std::string Joined(const std::vector<std::int32_t>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text;
}

// Signed, as trait values and changes may be negative. No count is written, so callers must pass
// the full set of traits.
Bytes Varints(std::int32_t commandId, const std::vector<std::int32_t>& values) {
    Bytes body;
    for (std::int32_t value : values) body = Concat({body, SignedVarint(value)});
    return Payload(commandId, body);
}

std::chrono::steady_clock::time_point After(double seconds) {
    return std::chrono::steady_clock::now() + SteadySeconds(seconds);
}

}  // namespace

XingGeDesk::State XingGeDesk::Demo() { return State{{10, -20, 0, 35, -5}, {11}, {11}}; }

Bytes XingGeDesk::Values(const std::vector<std::int32_t>& values) {
    return Varints(ProtocolOut::CMD_CHARACTER_INFO, values);
}

Bytes XingGeDesk::Changes(const std::vector<std::int32_t>& changes) {
    return Varints(ProtocolOut::CMD_CHARACTER_INFO_DELTA, changes);
}

Bytes XingGeDesk::Equipped(const std::vector<std::int32_t>& ids) {
    return Payload(ProtocolOut::CMD_CHARACTER_BUFF_INFO, Text(Joined(ids)));
}

Bytes XingGeDesk::Unlocked(const std::vector<std::int32_t>& ids) {
    return Payload(ProtocolOut::CMD_CHARACTER_ALL_BUFF, Text(Joined(ids)));
}

Bytes XingGeDesk::BuffAdded(std::int32_t id) {
    return Payload(ProtocolOut::CMD_CHARACTER_ALL_BUFF_ADD, SignedVarint(id));
}

// Only stored here; a change reaches the peers whose role entry comes after it.
void XingGeDesk::ChangeLater(const Change& change) {
    std::lock_guard lock(mutex_);
    changes_.push_back(change);
}

void XingGeDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes&) { OnRoleEntry(on); });
    server.On(kEquip, [this](GameServer& on, std::int32_t, const Bytes& payload) { OnEquip(on, payload); });
    server.On(kReset, [this](GameServer& on, std::int32_t, const Bytes& payload) { OnReset(on, payload); });
}

void XingGeDesk::OnRoleEntry(GameServer& server) {
    std::vector<Bytes> sends;
    {
        std::lock_guard lock(mutex_);
        // A State given to the constructor may hold any number of values; the message needs
        // exactly kTraits.
        state_.values.resize(kTraits, 0);
        sends.push_back(Values(state_.values));
        sends.push_back(Unlocked(state_.unlocked));
        sends.push_back(Equipped(state_.equipped));
        for (const Change& change : changes_) {
            // Traits count from 1. A change outside 1 to 5 is skipped together with its buff.
            if (change.trait < 1 || static_cast<std::size_t>(change.trait) > kTraits) continue;
            // The message covers every trait, with zeros for the untouched: trait 3 by 5 is 0, 0,
            // 5, 0, 0.
            std::vector<std::int32_t> delta(kTraits, 0);
            delta[static_cast<std::size_t>(change.trait) - 1] = change.delta;
            Later(server.CurrentPeer(), Changes(delta), After(change.seconds));
            // Its time is taken after the change's, so the unlock is never due before it.
            if (change.buff != 0) Later(server.CurrentPeer(), BuffAdded(change.buff), After(change.seconds));
        }
    }
    server.Send(sends);
}

void XingGeDesk::OnEquip(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> id = Int32At(payload, 2);
    const std::optional<std::int32_t> activity = Int32At(payload, 6);
    if (!id || !activity) return;
    Bytes answer;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({*id, *activity});
        std::vector<std::int32_t>& equipped = state_.equipped;
        // Removed first in either case, so an id is never listed twice. With {11, 12} equipped,
        // equipping 11 again gives {12, 11}; taking off an id that is not there changes nothing.
        equipped.erase(std::remove(equipped.begin(), equipped.end(), *id), equipped.end());
        // Any activity other than 1 counts as a take-off.
        if (*activity == 1) equipped.push_back(*id);
        answer = Equipped(equipped);
    }
    if (print)
        std::cout << "realm: temperament: " << (*activity == 1 ? "equip" : "take off") << " buff " << *id
                  << std::endl;
    server.Send(answer);
}

void XingGeDesk::OnReset(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> trait = Int32At(payload, 2);
    if (!trait) return;
    Bytes answer;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({*trait, -1});
        // A reset may come before any role entry, so the size is ensured here too before indexing.
        state_.values.resize(kTraits, 0);
        // An unknown trait is still recorded and answered, with the values unchanged. On the demo
        // state, resetting trait 2 answers 10, 0, 0, 35, -5.
        if (*trait >= 1 && static_cast<std::size_t>(*trait) <= kTraits)
            state_.values[static_cast<std::size_t>(*trait) - 1] = 0;
        answer = Values(state_.values);
    }
    if (print) std::cout << "realm: temperament: reset trait " << *trait << std::endl;
    server.Send(answer);
}

std::vector<XingGeDesk::Request> XingGeDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace realm

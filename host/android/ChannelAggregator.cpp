/*
 * Stands in for the store SDK by writing down what it is asked to do. Actions such as login, pay
 * and exit go through Record into one process-wide list, while the queries return values set
 * beforehand and leave no record. No action calls the listener: it is only stored here for others
 * to fetch and call.
 */
#include "host/android/ChannelAggregator.h"

#include <utility>

#include "host/log/Log.h"

namespace host {

namespace {

struct AggregatorState {
    std::vector<ChannelAggregator::Call> calls;
    bool hasExitDialog = false;
    std::string userId;
    int channelType = 0;
    ChannelAggregator::Listener* listener = nullptr;
};

AggregatorState& TheAggregatorState() {
    static AggregatorState state;
    return state;
}

// Only the name is logged; the role and order go into the list alone. They are taken by value, so
// a later change to the caller's objects does not alter the record.
void Record(std::string name, std::optional<ChannelAggregator::Role> role = std::nullopt,
            std::optional<ChannelAggregator::Order> order = std::nullopt) {
    Log::Info("aggregator: " + name);
    TheAggregatorState().calls.push_back({std::move(name), std::move(role), std::move(order)});
}

}  // namespace

void ChannelAggregator::login() { Record("login"); }
void ChannelAggregator::logout() { Record("logout"); }
void ChannelAggregator::createRole(const Role& role) { Record("createRole", role); }
void ChannelAggregator::enterGame(const Role& role) { Record("enterGame", role); }
void ChannelAggregator::updateRole(const Role& role) { Record("updateRole", role); }
// Record takes the role first, the reverse of this signature.
void ChannelAggregator::pay(const Order& order, const Role& role) { Record("pay", role, order); }
bool ChannelAggregator::isChannelHasExitDialog() { return TheAggregatorState().hasExitDialog; }
void ChannelAggregator::exit() { Record("exit"); }
void ChannelAggregator::exitGame() { Record("exitGame"); }
std::string ChannelAggregator::userId() { return TheAggregatorState().userId; }
int ChannelAggregator::channelType() { return TheAggregatorState().channelType; }
void ChannelAggregator::setListener(Listener* listener) { TheAggregatorState().listener = listener; }
ChannelAggregator::Listener* ChannelAggregator::listener() { return TheAggregatorState().listener; }
const std::vector<ChannelAggregator::Call>& ChannelAggregator::Calls() { return TheAggregatorState().calls; }
void ChannelAggregator::SetHasExitDialog(bool has) { TheAggregatorState().hasExitDialog = has; }
void ChannelAggregator::SetUserId(std::string uid) { TheAggregatorState().userId = std::move(uid); }
void ChannelAggregator::SetChannelType(int type) { TheAggregatorState().channelType = type; }
// Assigning a fresh state also empties the list behind a reference from Calls() and forgets the
// listener without deleting it.
void ChannelAggregator::ResetForTests() { TheAggregatorState() = AggregatorState{}; }

}  // namespace host

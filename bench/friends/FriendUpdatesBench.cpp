// A friend list (6000) of 200 friends and a group list (6002) of 20 groups read into the friend
// model, then 100 online changes (6114), each re-sorting every list online first, against one
// online-first sort of the same lists: what the decoders, the records and the sort after each
// change cost over sorting once.
//
// Then one online change (6114, decoded and applied, half the friends online) at 2,000 friends
// against the same at 200 (flat is the goal), and a login storm: every one of n offline friends
// coming online, at 200 and 2,000.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionMessage.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"

namespace {

// Friend, group and online-change messages are encoded up front and handed to the static message
// handlers, which update the friend proxy of the current facade. Each benchmark therefore needs a
// live Model before it loads anything, and it reads results back through the Model's proxy
// pointer. Friend ids start at 10000 in every message, which is how the groups and changes find
// their friends. The checks after the loops compare the proxy's lists with what the messages
// should have produced.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kFriends = 200;
constexpr int kGroups = 20;
constexpr int kUpdates = 100;

// `count` friends, every other one online (or none).
std::vector<std::uint8_t> FriendList(int count = kFriends, bool halfOnline = true) {
    ByteArray out;
    // The count travels as a 16-bit short, so a list can hold at most 32767 friends; the largest
    // used here is 2,000.
    out.WriteShort(static_cast<std::int16_t>(count));
    for (int f = 0; f < count; ++f) {
        out.WriteLong(10000 + f).WriteString("侠客" + std::to_string(f)).WriteRawVarint32(40);
        out.WriteString("帮").WriteString("").WriteString("").WriteRawVarint32(1).WriteString("");
        out.WriteString("").WriteString("").WriteRawVarint32(100).WriteRawVarint32(1);
        // With halfOnline the odd offsets are online and the even ones offline. BM_OneOnlineChange
        // starts its own record from the same rule, so the two must change together.
        out.WriteRawVarint32(halfOnline ? f % 2 : 0)
            .WriteRawVarint32(1)
            .WriteRawVarint32(1)
            .WriteRawVarint32(1);
        out.WriteString("").WriteString("剑客_侠士");
    }
    return out.ToArray();
}

std::vector<std::uint8_t> OnlineChange(std::int64_t id, bool online) {
    ByteArray out;
    out.WriteLong(id).WriteBool(online);
    return out.ToArray();
}

// Twenty groups of five friends each.
std::vector<std::uint8_t> GroupList() {
    ByteArray out;
    out.WriteShort(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(10 + g)).WriteString("组" + std::to_string(g));
        std::string ids;
        // Members are sent as one comma-separated string without a leading comma: group 3 gets
        // 10015,10016,10017,10018,10019. Together the groups cover the first 100 friends and stay
        // that size when the friend list grows.
        for (int m = 0; m < 5; ++m) ids += (m ? "," : "") + std::to_string(10000 + g * 5 + m);
        out.WriteString(ids);
    }
    return out.ToArray();
}

std::vector<std::vector<std::uint8_t>> Updates() {
    std::vector<std::vector<std::uint8_t>> updates;
    for (int u = 0; u < kUpdates; ++u) {
        ByteArray out;
        // Steps of 7 over 200 friends never repeat within 100 changes, as 7 and 200 share no
        // factor. Every third change is an offline one. Some only confirm the state a friend
        // already has: u = 1 reports 10007 online, which the list has already said.
        out.WriteLong(10000 + (u * 7) % kFriends).WriteBool(u % 3 != 0);
        updates.push_back(out.ToArray());
    }
    return updates;
}

struct Model {
    QuietFacade facade;
    FriendFunctionProxy* friends = nullptr;
    Model() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        // The facade owns the proxy; this pointer is valid only while the Model lives.
        friends = facade.RetrieveProxy<FriendFunctionProxy>(FriendFunctionProxy::NAME);
    }
};

void BM_ListsThenOneHundredOnlineChanges(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> list = FriendList();
    std::vector<std::uint8_t> groups = GroupList();
    auto updates = Updates();
    // Loading both lists again gives each round the same starting states, whatever the changes of
    // the round before did. Friends are loaded before the groups that name them by id.
    for (auto _ : state) {
        ByteArray friendsMessage = ByteArray::Borrow(list);
        Message::FriendFunctionMessage::LoadAllFriendData(friendsMessage);
        ByteArray groupsMessage = ByteArray::Borrow(groups);
        Message::FriendFunctionMessage::LoadGroupInfo(groupsMessage);
        for (auto& update : updates) {
            // A new reader for each message starts at the first byte, so the encoded bytes can be
            // used again in every round.
            ByteArray message = ByteArray::Borrow(update);
            Message::FriendFunctionMessage::FriendOnlineStateUpdate(message);
        }
        benchmark::DoNotOptimize(model.friends->m_onLineFriend.size());
    }
    // The proxy keeps two more groups than the message brings. An exact match after many rounds
    // also shows that reloading replaces the groups rather than piling them up.
    if (model.friends->m_friendGroupList.size() != kGroups + 2)
        state.SkipWithError("the groups did not arrive");
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_ListsThenOneHundredOnlineChanges)->Unit(benchmark::kMicrosecond);

void BM_OneSortOfTheSameLists(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> list = FriendList();
    std::vector<std::uint8_t> groups = GroupList();
    ByteArray friendsMessage = ByteArray::Borrow(list);
    Message::FriendFunctionMessage::LoadAllFriendData(friendsMessage);
    ByteArray groupsMessage = ByteArray::Borrow(groups);
    Message::FriendFunctionMessage::LoadGroupInfo(groupsMessage);
    // Both lists were loaded once above, so only the sort is timed.
    for (auto _ : state) {
        model.friends->Rearrange();
        benchmark::DoNotOptimize(model.friends->m_onLineFriend.size());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_OneSortOfTheSameLists)->Unit(benchmark::kMicrosecond);

void Load(int count, bool halfOnline) {
    std::vector<std::uint8_t> list = FriendList(count, halfOnline);
    std::vector<std::uint8_t> groups = GroupList();
    // The readers borrow from vectors that end with this function, which is enough only because
    // the handlers are called and finished here.
    ByteArray friendsMessage = ByteArray::Borrow(list);
    Message::FriendFunctionMessage::LoadAllFriendData(friendsMessage);
    ByteArray groupsMessage = ByteArray::Borrow(groups);
    Message::FriendFunctionMessage::LoadGroupInfo(groupsMessage);
}

// One online change at n friends: friends picked across the list, each turned the other way.
void BM_OneOnlineChange(benchmark::State& state) {
    Model model;
    const int count = static_cast<int>(state.range(0));
    Load(count, true);
    // Both messages are prepared for every friend, so the timed loop picks one and encodes
    // nothing.
    std::vector<std::vector<std::uint8_t>> on;
    std::vector<std::vector<std::uint8_t>> off;
    for (int f = 0; f < count; ++f) {
        on.push_back(OnlineChange(10000 + f, true));
        off.push_back(OnlineChange(10000 + f, false));
    }
    std::vector<bool> online(static_cast<std::size_t>(count));
    // This record of who is online must match what Load just sent; a mismatch would send changes
    // that change nothing.
    for (int f = 0; f < count; ++f) online[static_cast<std::size_t>(f)] = f % 2 == 1;
    std::size_t next = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 200 or 2000, so every friend is picked once before any is
        // picked again. At 200 friends the order begins 0, 119, 38, 157.
        const std::size_t f = next * 7919 % static_cast<std::size_t>(count);
        ++next;
        // The opposite of the recorded state is sent, so each message really moves a friend in or
        // out of the online list. The record is flipped only after it has been read here.
        ByteArray message = ByteArray::Borrow(online[f] ? off[f] : on[f]);
        online[f] = !online[f];
        Message::FriendFunctionMessage::FriendOnlineStateUpdate(message);
    }
    benchmark::DoNotOptimize(model.friends->m_onLineFriend.size());
    std::size_t expected = 0;
    // The recount follows every flip made, so one lost or doubled entry in the proxy's online list
    // fails the run.
    for (const bool is : online) expected += is ? 1 : 0;
    if (model.friends->m_onLineFriend.size() != expected) state.SkipWithError("the online list went astray");
    state.counters["friends"] = count;
}
// The argument name becomes part of the benchmark's name, as in BM_OneOnlineChange/friends:200,
// and the pairs in main must spell it that way.
BENCHMARK(BM_OneOnlineChange)->ArgName("friends")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Every one of n offline friends coming online, one change each, in an order across the list.
void BM_LoginStorm(benchmark::State& state) {
    Model model;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::vector<std::uint8_t>> on;
    // The multiplier visits each friend exactly once, so count messages bring everyone online. The
    // largest product, 1999 * 7919, is under 16 million and fits an int.
    for (int f = 0; f < count; ++f) on.push_back(OnlineChange(10000 + (f * 7919) % count, true));
    for (auto _ : state) {
        state.PauseTiming();
        // Everyone is set offline again with the timer stopped; otherwise the second round would
        // find all friends online already.
        Load(count, false);
        state.ResumeTiming();
        for (auto& change : on) {
            ByteArray message = ByteArray::Borrow(change);
            Message::FriendFunctionMessage::FriendOnlineStateUpdate(message);
        }
    }
    // Only the last round's result is checked, and it must hold every friend exactly once.
    if (model.friends->m_onLineFriend.size() != static_cast<std::size_t>(count))
        state.SkipWithError("not everyone came online");
    state.counters["friends"] = count;
}
BENCHMARK(BM_LoginStorm)->ArgName("friends")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The first name of each pair is set against the second. For the single change, equal cost at
    // both sizes gives a ratio near 1. The storm at 2,000 sends ten times as many changes as at
    // 200, so there a ratio near 10 means a flat cost per change, and one near 100 means a cost
    // that grows with the list.
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_ListsThenOneHundredOnlineChanges", "BM_OneSortOfTheSameLists"},
                                  {"BM_OneOnlineChange/friends:2000", "BM_OneOnlineChange/friends:200"},
                                  {"BM_LoginStorm/friends:2000", "BM_LoginStorm/friends:200"}});
}

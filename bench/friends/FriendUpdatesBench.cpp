// A friend list (6000) of 200 friends and a group list (6002) of 20 groups read into the friend
// model, then 100 online changes (6114), each re-sorting every list online first, against one
// online-first sort of the same lists: what the decoders, the records and the sort after each
// change cost over sorting once.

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

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kFriends = 200;
constexpr int kGroups = 20;
constexpr int kUpdates = 100;

std::vector<std::uint8_t> FriendList() {
    ByteArray out;
    out.WriteShort(kFriends);
    for (int f = 0; f < kFriends; ++f) {
        out.WriteLong(10000 + f).WriteString("侠客" + std::to_string(f)).WriteRawVarint32(40);
        out.WriteString("帮").WriteString("").WriteString("").WriteRawVarint32(1).WriteString("");
        out.WriteString("").WriteString("").WriteRawVarint32(100).WriteRawVarint32(1);
        out.WriteRawVarint32(f % 2).WriteRawVarint32(1).WriteRawVarint32(1).WriteRawVarint32(1);
        out.WriteString("").WriteString("剑客_侠士");
    }
    return out.ToArray();
}

// Twenty groups of five friends each.
std::vector<std::uint8_t> GroupList() {
    ByteArray out;
    out.WriteShort(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(10 + g)).WriteString("组" + std::to_string(g));
        std::string ids;
        for (int m = 0; m < 5; ++m) ids += (m ? "," : "") + std::to_string(10000 + g * 5 + m);
        out.WriteString(ids);
    }
    return out.ToArray();
}

std::vector<std::vector<std::uint8_t>> Updates() {
    std::vector<std::vector<std::uint8_t>> updates;
    for (int u = 0; u < kUpdates; ++u) {
        ByteArray out;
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
        friends = facade.RetrieveProxy<FriendFunctionProxy>(FriendFunctionProxy::NAME);
    }
};

void BM_ListsThenOneHundredOnlineChanges(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> list = FriendList();
    std::vector<std::uint8_t> groups = GroupList();
    auto updates = Updates();
    for (auto _ : state) {
        ByteArray friendsMessage = ByteArray::Borrow(list);
        Message::FriendFunctionMessage::LoadAllFriendData(friendsMessage);
        ByteArray groupsMessage = ByteArray::Borrow(groups);
        Message::FriendFunctionMessage::LoadGroupInfo(groupsMessage);
        for (auto& update : updates) {
            ByteArray message = ByteArray::Borrow(update);
            Message::FriendFunctionMessage::FriendOnlineStateUpdate(message);
        }
        benchmark::DoNotOptimize(model.friends->m_onLineFriend.size());
    }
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
    for (auto _ : state) {
        model.friends->Rearrange();
        benchmark::DoNotOptimize(model.friends->m_onLineFriend.size());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_OneSortOfTheSameLists)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_ListsThenOneHundredOnlineChanges", "BM_OneSortOfTheSameLists"}});
}

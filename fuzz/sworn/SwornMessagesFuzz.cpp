// Random sworn messages (6020, 6450 to 6460) through the registered decoders into the sworn
// model, each a length byte then the message (command id first), with the player in a team of
// two; after each message the model's records and checks are asked as the screens ask them. A
// first byte of FE instead reads the rest as each sworn record, and what reads is written again
// and must read back to the same bytes.
// Nothing may crash or raise a sanitizer report; a malformed message is refused whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornMessage.h"
#include "features/sworn/model/SwornRecords.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/RecordRoundTrip.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int64_t kSelf = 7001;

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        facade.RegisterProxy(std::make_unique<NewSwornProxy>());
        facade.RegisterProxy(std::make_unique<SwornProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        auto team = std::make_shared<TeamSVO>();
        for (std::int64_t id : {kSelf, std::int64_t{7002}}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == kSelf;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->OnResponseCreateTeam(team);
        const CommandManager::Registration decoders[] = {&Message::SwornMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(const NewSwornProxy& model) {
    for (const NewSwornRef& group : {model.GetSworn(), model.GetDataBaseSworn()}) {
        if (!group) continue;
        (void)group->IsLeader();
        (void)group->GetRids();
        (void)group->GetSelfIndex();
        (void)group->GetNameTitle();
        (void)group->GetPrefix();
        (void)group->GetNameLink();
        (void)group->GetSuffix();
        for (int i = -1; i <= static_cast<int>(group->Members->size()); ++i)
            (void)model.GetSwornNameTitle(i, 1);
        (void)NewSwornProxy::NumberWord(group->Members->size());
    }
    (void)model.IsMemberHasGroup();
    (void)model.GetIsAllVoted();
    (void)model.IsSameCamp();
    for (std::int64_t id : {std::int64_t{0}, kSelf, std::int64_t{7002}, std::int64_t{-1}}) {
        (void)model.GetIsVoteByRoleID(id);
        (void)SwornProxy::IsSworn(id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFE) {
        using namespace Message;
        RoundTrips<SwornGroupRecord, FriendlySearchRecord, SwornShipRecord, SwornCreateAnswer, SwornUpAnswer,
                   SwornShip1Record, SwornUiAnswer, SwornVoteAnswer, SwornByteAnswer, SwornSearchAnswer,
                   FriendlySearchRequest, SwornCreateRequest, SwornUpRequest, SwornRenameRequest,
                   SwornGroupRequest, SwornUiRequest, SwornVoteRequest, SwornImgRequest, SwornSearchRequest>(
            std::vector<std::uint8_t>(data + 1, data + size));
        return 0;
    }
    World world;
    const NewSwornProxy* model = NewSwornProxy::Current();
    DispatchMessageRuns(data, size, [&] { Ask(*model); });
    return 0;
}

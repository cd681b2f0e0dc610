// Random friend messages (6000 to 6024, 6114, 6017, 6018 and 7066) through the registered decoders
// into the friend and gift models, each a length byte then the message (command id first), with
// the friend-application setting on; after each message the model's queries and orders are asked.
// A first byte of FF instead reads the rest as texts: member-id lists, tags and friendliness; FE
// reads it as each friend and gift record, and what reads is written again and must read back to
// the same bytes.
// Nothing may crash or raise a sanitizer report; a malformed message is refused whole.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <cstdlib>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendWireRecords.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/friend/FriendFunctionMessage.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/gift/SendGiftsMessage.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/RecordRoundTrip.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"

namespace {

constexpr std::int64_t kSelf = 2;

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<SettingProxy>());
        facade.RegisterProxy(std::make_unique<FriendFunctionProxy>());
        facade.RegisterProxy(std::make_unique<SendGiftsProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        SettingProxy::Current()->settingModel.bBulletScreen_Friend = true;
        const CommandManager::Registration decoders[] = {&Message::FriendFunctionMessage::RegisterDecoders,
                                                         &Message::SendGiftsMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Texts(std::string_view text) {
    try {
        (void)Message::FriendFunctionMessage::ParseMemberIds(text);
    } catch (const std::exception&) {
        // a list that is no list of ids refuses its message
    }
    FriendVO f;
    f.tags = std::string(text);
    (void)f.ParseTags();
    std::int32_t points = 0;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i)
        points = points << 8 | static_cast<unsigned char>(text[i]);
    (void)FriendVO::FriendlyTitle(points);
    FriendGroupVO group;
    for (char c : text) group.frindsId.push_back(static_cast<signed char>(c));
    (void)group.MemberIdText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFE) {
        using namespace Message::friends;
        RoundTrips<FriendRecord, FriendListRecord, GroupRecord, GroupListRecord, ApplicationHead, ApplicationRest,
                   CandidateRest, CandidateRecord, CandidateListRecord, RoleSearchRest, RoleIdRecord,
                   IsHisFriendRecord, ItemPlusRecord, WishRecord, WishNotifyRecord, OnlineRecord,
                   Message::RenqiItemRecord, Message::MailRecord, Message::MailListRecord,
                   Message::MailDeletedRecord>(std::vector<std::uint8_t>(data + 1, data + size));
        return 0;
    }
    if (data[0] == 0xFF) {
        Texts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    World world;
    FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    DispatchMessageRuns(data, size, [&] {
        for (std::int64_t id : {std::int64_t{0}, kSelf, std::int64_t{7002}, std::int64_t{-1}}) {
            (void)friends->CheckIsFriend(id);
            (void)friends->CheckIfFriend(id);
            (void)friends->SearchOneFriendInfo(id);
            (void)friends->GetFriendlyByRoleId(id);
        }
        for (const FriendRef& f : friends->m_friendDataList) {
            (void)f->M_FriendLy();
            (void)f->ParseTags();
        }
        friends->Rearrange();
        friends->SendRoleWishtype(1);
    });
    return 0;
}

/*
 * Enters the proxies, message decoders and mediators of friends, mail and gifts in the class
 * catalog. It also connects two neighbours that do not know these classes: the role screens
 * through InstallForRole, and the photo mode through its checkIfFriend hook.
 */
#include "features/friends/RegisterFriendsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendFunctionMessage.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/gift/SendGiftsMediator.h"
#include "features/friends/gift/SendGiftsMessage.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "features/friends/mail/MailFunctionMediator.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/friends/mail/MailMediator.h"
#include "features/friends/social/SocialConnectionsMediator.h"
#include "features/friends/wish/FriendWishViewMediator.h"

void RegisterFriendsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<FriendFunctionProxy>();
    catalog.AddProxy<MailFunctionProxy>();
    catalog.AddProxy<SendGiftsProxy>();
    SendGiftsProxy::InstallForRole();
    // The photo mode keeps friends shown when its settings say so.
    PhotoSeams::Instance().checkIfFriend = [](std::int64_t roleId) {
        // The proxy is looked up at each call and not captured, so the hook can be set before a
        // proxy exists and never holds on to an old one. Without a proxy the answer is false:
        // nobody counts as a friend.
        const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
        return friends && friends->CheckIfFriend(roleId);
    };
    catalog.AddDecoders(&Message::FriendFunctionMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::MailFunctionMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::SendGiftsMessage::RegisterDecoders);
    catalog.AddMediator<SocialConnectionsMediator>();
    catalog.AddMediator<MailMediator>();
    catalog.AddMediator<MailFunctionMediator>();
    catalog.AddMediator<FriendWishViewMediator>();
    catalog.AddMediator<SendGiftsMediator>();
    catalog.AddMediator<FriendFunctionMediator>();
}

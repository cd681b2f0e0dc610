/*
 * Sends gift requests to the server as `ByteArray` messages and takes the answers back through the
 * Receive methods. A friend gift takes two steps: `SendFriendIsHisfriend` asks about the receiver
 * while the gift waits in `giftList`, and the answer, or the player's confirmation after it, lets
 * `SendGifts` take the gift from the queue and send it. Gift counts arrive in `friendGiftNum` and
 * are announced through the facade.
 */
#include "features/friends/gift/SendGiftsProxy.h"

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/friends/gift/SendGiftsNotice.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleSeams.h"
#include "ui/dialog/MessageBox.h"

namespace {

void Send(const ByteArray& message) {
    // With no `NetMgr` the message is dropped silently; callers get no sign of it.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}

}  // namespace

SendGiftsProxy::SendGiftsProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SendGiftsProxy* SendGiftsProxy::Current() { return host::Registered<SendGiftsProxy>(); }

// The payload order is item, count, role, whereas `SendFriendItemPlus` writes the role first.
void SendGiftsProxy::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_FRIEND_ITEM_COST);
    request.WriteInt(itemId);
    request.WriteInt(count);
    request.WriteLong(roleId);
    Send(request);
}

void SendGiftsProxy::SendFriendIsHisfriend(std::int64_t roleId) {
    ByteArray request(ProtocolIn::CMD_FRIEND_IS_HISFRIEND);
    request.WriteLong(roleId);
    Send(request);
}

void SendGiftsProxy::SendFriendItemPlus(std::int64_t roleId, std::int32_t itemId) {
    ByteArray request(ProtocolIn::CMD_FRIEND_ITEM_PLUS);
    request.WriteLong(roleId);
    request.WriteInt(itemId);
    Send(request);
}

void SendGiftsProxy::SendGifts(std::int64_t roleId) {
    if (giftList.empty()) return;
    // This is a copy, not a reference, because the erase below would leave a reference to the
    // front element dangling.
    const FriendGiftData gift = giftList.front();
    giftList.erase(giftList.begin());
    SendToSendGifts(gift.itemId, gift.itemCount, roleId);
}

// A receiver without the giver among his friends is asked about once more; the gift stays queued
// until the player confirms or the next friend gift replaces it.
void SendGiftsProxy::ReceiveFriendIsHisfriend(std::int64_t roleId, std::int32_t result) {
    // A positive result gives at once. Zero or less opens the question, and only its confirm
    // callback goes on to `SendGifts`.
    if (result > 0) {
        SendGifts(roleId);
        return;
    }
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), LocalizationText::GetText("Friend_nbsdfdhysfhyzslw"),
        [roleId] {
            // The proxy is looked up again when the player confirms, since it may have gone while
            // the box was open.
            if (SendGiftsProxy* proxy = Current()) proxy->SendGifts(roleId);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, LocalizationText::GetText("Tovan_qd"),
        LocalizationText::GetText("Tovan_qx"), CanvasLayerOption::Overlay);
}

void SendGiftsProxy::ReceiveFriendItemPlus(std::int64_t roldId, std::int32_t itemid, std::int32_t uselimit,
                                           std::int32_t receiveLimit) {
    // The whole record is replaced before the notification, so listeners that read `friendGiftNum`
    // find the new counts.
    friendGiftNum = FriendGiftNum{roldId, itemid, uselimit, receiveLimit};
    NotifyFacade(NotificationConstant::FRIEND_RECEIVE_ITEM_PLUS);
}

void SendGiftsProxy::ReceiveRenqiItem(std::int32_t itemId, std::int32_t itemNum, const std::string& sender) {
    SendGiftsNotice::Show(itemId, itemNum, sender);
}

void SendGiftsProxy::Reset() {
    giftList.clear();
    friendGiftNum.reset();
}

void SendGiftsProxy::InstallForRole() {
    RoleSeams::Instance().sendToSendGifts = [](std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
        // The seam stores no proxy pointer. It finds the current one at each call and does nothing
        // without one.
        if (SendGiftsProxy* proxy = Current()) proxy->SendToSendGifts(itemId, count, roleId);
    };
}

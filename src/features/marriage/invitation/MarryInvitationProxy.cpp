/*
 * Keeps the latest invitation and carries out the card's actions on it. Receiving one stores it
 * and notifies the facade, while a withdrawal only notifies. Congratulating sends the gift and
 * then the words, and the walk is handed to MarryProxy.
 */
#include "features/marriage/invitation/MarryInvitationProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/marriage/GiftUseRequest.h"
#include "features/marriage/MarryProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kGiftParam = 227;

}  // namespace

MarryInvitationProxy::MarryInvitationProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

MarryInvitationProxy::~MarryInvitationProxy() { DataModelManager::UnregisterDataModel(this); }

MarryInvitationProxy* MarryInvitationProxy::Current() { return host::Registered<MarryInvitationProxy>(); }

void MarryInvitationProxy::ReceiveMarryInvitation(const MarryInvitationVO& miv) {
    // Stored before the notification, because the card reads m_miv when it fills and stops early
    // while it is null.
    m_miv = std::make_shared<MarryInvitationVO>(miv);
    NotifyFacade(N::MARRY_INVITATION_VIEW_SHOW);
}

void MarryInvitationProxy::ReceiveCloseMarryInvitation() { NotifyFacade(N::MARRY_INVITATION_VIEW_CLOSE); }

std::int32_t MarryInvitationProxy::GetGiftData() const {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kGiftParam);
    if (!row) return 0;
    return StringUtil::TryParseInt(row->param).value_or(0);
}

const NewItemPo* MarryInvitationProxy::GetItemPo(std::int32_t itemId) const {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

void MarryInvitationProxy::SendCon(const std::string& words, std::int32_t giftId) {
    if (!m_miv) return;
    // One gift goes to the husband, while the words go to both partners. The gift needs only the
    // invitation; the friends model is looked up after it and serves just the chat.
    SendGiftUse(giftId, 1, m_miv->HusbandId);
    FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    if (!friends) return;
    friends->SendNewChat(words, m_miv->HusbandId);
    friends->SendNewChat(words, m_miv->WifeId);
}

void MarryInvitationProxy::GoFindYuelao() {
    if (MarryProxy* marriage = MarryProxy::Current()) marriage->FindNpcYueLao();
}

// Until the next invitation SendCon then does nothing and the card is not filled.
void MarryInvitationProxy::Reset() { m_miv = nullptr; }

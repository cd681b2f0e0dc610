#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "features/marriage/invitation/MarryInvitationVO.h"
#include "host/mvc/Proxy.h"

struct NewItemPo;

// The latest wedding invitation and what its card does: congratulate the couple with a gift, or
// walk to the matchmaker, where the wedding list is.
class MarryInvitationProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarryInvitationProxy";

    MarryInvitationProxy();
    ~MarryInvitationProxy() override;
    static MarryInvitationProxy* Current();

    // None until an invitation came; a new one replaces it.
    std::shared_ptr<MarryInvitationVO> m_miv;

    void ReceiveMarryInvitation(const MarryInvitationVO& miv);
    void ReceiveCloseMarryInvitation();

    // The congratulation gift's item id (system parameter 227); 0 when the row is missing or no
    // number.
    std::int32_t GetGiftData() const;
    const NewItemPo* GetItemPo(std::int32_t itemId) const;
    // The gift to the husband (7004 from its first cell, count 1), then the words as private chat to
    // the husband and then to the wife. Nothing without an invitation.
    void SendCon(const std::string& words, std::int32_t giftId);
    void GoFindYuelao();

    void Reset() override;
};

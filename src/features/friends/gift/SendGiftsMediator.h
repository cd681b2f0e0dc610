#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "features/friends/friend/FriendVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}
class SendGiftsView;

// The gift window: it opens for a friend (or the first online one), gives popularity gifts at once
// and friend gifts after asking the server, and keeps a friend gift's count within the limits of
// system parameter 176.
class SendGiftsMediator : public host::TableMediator<SendGiftsMediator> {
public:
    static constexpr const char* NAME = "SendGiftsMediator";
    static constexpr const char* kKeyboardType = "ZengSongLiWu";

    SendGiftsMediator();
    ~SendGiftsMediator() override;
    static host::InterestTable<SendGiftsMediator> Interests();

    FriendRef m_selectFv;
    std::int32_t useItemMax = 0;
    std::int32_t receiveItemMax = 0;

    SendGiftsView* view() const { return view_.Get(); }
    void OpenSendGiftsView(const std::any& body);
    void OnClickGiftsSend(const FriendRef& fv, std::int32_t itemId, std::int32_t count);

private:
    void OnOpen(const host::Notification& n);
    void OnKey(const host::Notification& n);
    void OnBagChanged();
    void OnInput(const host::Notification& n);
    void OnAskCounts();
    void OnCounts();
    void OnLoaded(SendGiftsView& loaded);
    void ReadLimits();

    host::Handle<SendGiftsView> view_;
    std::shared_ptr<SendGiftsMediator*> self_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ChatExtendedView;
class ChatProxy;

// The picker panel of the chat inputs: opens for a source screen on a page and hands each pick
// back to that screen as text to append; a big emotion is sent at once on the chat window's
// channel, and one equipment may be shown per line.
class ChatExtendedMediator : public host::TableMediator<ChatExtendedMediator> {
public:
    static constexpr const char* NAME = "ChatExtendedMediator";

    enum Source : std::int32_t {
        CHAT_UI = 1,
        HORN_UI = 2,
        SEND_GIFT_UI = 3,
        PRIVATE_CHAT_UI = 4,
        PET_ISLAND = 5,
        CIRCLE_UI = 6,
        EDITORCIRCLE_UI = 7,
        CIRCLEMYMESSAGEINFO = 8,
        MARRY_UI = 9,
    };

    ChatExtendedMediator();
    ~ChatExtendedMediator() override;
    static host::InterestTable<ChatExtendedMediator> Interests();

    ChatExtendedView* viewUI() const { return view_.Get(); }
    std::int32_t sourceType = CHAT_UI;

    void open(std::int32_t page, std::int32_t source);
    void onPage(std::int32_t page);
    void onEmotionPick(const std::string& key);
    void onTextPick(const std::string& text);
    void onBigEmotionPick(const std::string& key);
    void onEquipPick(const ItemVOPtr& item, std::int32_t position);
    void onCloseClick();

    // The notification that receives the picks of a source; empty for an unknown one.
    static const char* PickNotification(std::int32_t source);

private:
    void OnShow(std::int32_t source);
    void OnShowIndex(std::int32_t page);
    void OnClose();
    void OnHide();
    void OnViewReady(ChatExtendedView& view, std::int32_t page, std::int32_t source);
    void Bind(ChatExtendedView& view);
    void Pick(std::int32_t kind, const std::string& text);

    // The chat model, asked for at each use: the constructor looks nothing up.
    ChatProxy* Chat() const;
    host::Handle<ChatExtendedView> view_;
    host::Handle<ChatExtendedView> bound_;
    std::shared_ptr<ChatExtendedMediator*> self_;
};

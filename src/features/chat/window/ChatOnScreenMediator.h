#pragma once

#include <deque>
#include <memory>
#include <string>

#include "features/chat/ChatVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ChatOnScreenView;

// Floats chat lines over the world while a scene is loaded and the team bullet screen is on.
class ChatOnScreenMediator : public host::TableMediator<ChatOnScreenMediator> {
public:
    static constexpr const char* NAME = "ChatOnScreenMediator";

    ChatOnScreenMediator();
    ~ChatOnScreenMediator() override;
    static host::InterestTable<ChatOnScreenMediator> Interests();

    ChatOnScreenView* view() const { return view_.Get(); }

private:
    void OnShow(const ChatVO& vo);
    void HandOver(ChatOnScreenView& view);

    // Lines that came while the view was loading; the screen manager drops the repeated opens.
    std::deque<std::string> pending_;

    host::Handle<ChatOnScreenView> view_;
    std::shared_ptr<ChatOnScreenMediator*> self_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "features/chat/ChatVO.h"

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ChatProxy;
class ChatVoiceView;

// The talk buttons' recording screen: a press starts the microphone behind the screen, the
// release stops it, sends the clip off and closes the screen; a clip held by the chat model
// plays through the screen's own source.
class ChatVoiceMediator : public host::TableMediator<ChatVoiceMediator> {
public:
    static constexpr const char* NAME = "ChatVoiceMediator";

    ChatVoiceMediator();
    ~ChatVoiceMediator() override;
    static host::InterestTable<ChatVoiceMediator> Interests();

    ChatVoiceView* view() const;

private:
    void onPressRecord(const ChatRecordVo& order);
    void onPlay(std::int32_t clipId);
    void onSceneDestroy();
    void Loaded(ChatVoiceView& view, const ChatRecordVo& order);

    ChatProxy* chatProxy_ = nullptr;
    host::Handle<ChatVoiceView> view_;
    std::optional<ChatRecordVo> pendingRelease_;
    std::shared_ptr<ChatVoiceMediator*> self_;
};

#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}
class ChatSettingViewUI;

// Opens the chat channel settings and stores each choice the moment it changes.
class ChatSettingViewUIMediator : public host::TableMediator<ChatSettingViewUIMediator> {
public:
    static constexpr const char* NAME = "ChatSettingViewUIMediator";

    // The stored keys of the five channel toggles, in their order.
    static constexpr const char* kChannelKeys[5] = {"CHAT_SETTING_WORLD", "CHAT_SETTING_TEAM",
                                                    "CHAT_SETTING_GUILD", "CHAT_SETTING_CAMP",
                                                    "CHAT_SETTING_CURRENT"};

    ChatSettingViewUIMediator();
    ~ChatSettingViewUIMediator() override;
    static host::InterestTable<ChatSettingViewUIMediator> Interests();

    ChatSettingViewUI* viewUI() const { return view_.Get(); }
    void close();

private:
    void OnShow();
    void OnOtherOpened(const host::Notification& notification);
    void OnSceneDestroyed();
    void OnViewReady(ChatSettingViewUI& view);
    void Bind(ChatSettingViewUI& view);

    host::Handle<ChatSettingViewUI> view_;
    std::shared_ptr<ChatSettingViewUIMediator*> self_;
};

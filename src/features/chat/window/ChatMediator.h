#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/chat/ChatVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ChatProxy;
namespace host {
class Proxy;
}
class ChatView;
class ResourcePointProxy;
class RoleInfoProxy;

// Opens the chat window on a tab, fills it from the chat model, follows live lines and sends what
// the player types. Live team lines float on screen while the player has a team, whether the
// window is open or not.
class ChatMediator : public host::TableMediator<ChatMediator> {
public:
    static constexpr const char* NAME = "ChatMediator";

    ChatMediator();
    ~ChatMediator() override;
    static host::InterestTable<ChatMediator> Interests();

    ChatView* viewUI() const { return view_.Get(); }

    // The window's rules, each acting on the open view.
    void selectTab(std::int32_t tab);
    void sendInput();
    void onInputSelected();
    void refreshAutoPlay();
    void onAutoPlayClick();
    void layoutBottomRow(std::int32_t tab);
    void refreshGuildAnswer();
    void onHornClick();
    void onJoinGuildClick();
    void closeWindow();

    ChatProxy* chatProxy = nullptr;
    ResourcePointProxy* resourcePointProxy = nullptr;
    // The guild model, held by name: the guild sits above the chat, so the quiz goes through
    // ChatWindowSeams.
    host::Proxy* gangProxy = nullptr;

private:
    void OnShow(const std::int32_t* tab);
    void OnHidden();
    void OnNewChat(const ChatVO* vo);
    void OnSetInputText(const std::pair<std::int32_t, std::string>& pick);
    void OnResetPosition();
    void OnExtendedOpened();
    void OnSceneDestroyed();
    void OnViewReady(ChatView& view, std::int32_t tab);
    void BindControls(ChatView& view);
    void FillTab(const std::vector<std::int32_t>& channels);

    RoleInfoProxy* Role() const;
    std::int64_t SelfId() const;

    host::Handle<ChatView> view_;
    host::Handle<ChatView> bound_;
    std::shared_ptr<ChatMediator*> self_;
};

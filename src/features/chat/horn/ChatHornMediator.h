#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ChatHornView;

// The horn window: composes a horn line of at most sixty characters and sends it on the horn
// channel when the bag holds a horn item (the server spends it).
class ChatHornMediator : public host::TableMediator<ChatHornMediator> {
public:
    static constexpr const char* NAME = "ChatHornMediator";
    static constexpr const char* kPath = "UI/Chat/ChatHornTemplate";
    // The extension panel's source number for this window.
    static constexpr std::int32_t kHornUi = 2;
    // The item the count label counts.
    static constexpr std::int32_t kCountedItem = 104078;
    static constexpr const char* kLeft = "剩余数字：";

    ChatHornMediator();
    ~ChatHornMediator() override;
    static host::InterestTable<ChatHornMediator> Interests();

    ChatHornView* viewUI() const { return view_.Get(); }
    const std::size_t maxCount = 60;

    // The horn item: the id the tuning parameters name; 0 when they name none.
    static std::int32_t HornItem();
    void send();

private:
    void OnShow();
    void OnPick(const std::pair<std::int32_t, std::string>& pick);
    void OnItems();
    void OnNpcDialog();
    void OnSceneDestroyed();
    void OnViewReady(ChatHornView& view);
    void Bind(ChatHornView& view);
    void OnInputChanged(const std::string& text);
    void OnSendClick();
    void OnVoice(bool stop);
    void Close(bool animated);
    void ShowHornCount();
    static bool HasHorn();
    static void TipNoHorn();

    host::Handle<ChatHornView> view_;
    std::shared_ptr<ChatHornMediator*> self_;
};

#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ArtsDynamicPromptView;
namespace host {
class Notification;
}

// Opens the movement overlay on the first prompt and keeps it; the world and the team raise and
// close each prompt by its type string.
class ArtsDynamicPromptMediator : public host::TableMediator<ArtsDynamicPromptMediator> {
public:
    static constexpr const char* NAME = "ArtsDynamicPromptMediator";
    static constexpr const char* kPath = "UI/ArtsDynamicPrompt/ArtsDynamicPrompt";

    ArtsDynamicPromptMediator();
    ~ArtsDynamicPromptMediator() override;
    static host::InterestTable<ArtsDynamicPromptMediator> Interests();

    ArtsDynamicPromptView* View() const { return view_.Get(); }

    void SendToOpenView(const host::Notification& n);
    void SendToCloseView(const host::Notification& n);

private:
    host::Handle<ArtsDynamicPromptView> view_;
    std::shared_ptr<ArtsDynamicPromptMediator*> self_;
};

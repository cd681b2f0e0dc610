#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class StoryView;
class StoryViewProxy;

// Opens the cutscene screen when a cutscene with its screen starts, shows its lines and closes it
// at the end, on a skip or when a dialogue takes over.
class StoryViewMediator : public host::TableMediator<StoryViewMediator> {
public:
    static constexpr const char* NAME = "StoryViewMediator";
    static constexpr const char* kPath = "UI/Story/StoryView";

    StoryViewMediator();
    static host::InterestTable<StoryViewMediator> Interests();

    void showView();
    void hideView();
    StoryView* View() const { return view_.Get(); }
    StoryViewProxy* storyViewProxy = nullptr;

private:
    void OnHideCurtain();
    void OnTalk(const std::vector<std::string>& line);

    host::Handle<StoryView> view_;
    // What the skip button calls through: a cutscene screen that outlives its mediator calls nobody.
    std::shared_ptr<StoryViewMediator*> self_ = std::make_shared<StoryViewMediator*>(this);
};

#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class SwornProxy;
class SwornView;

// The older sworn screen's controller: it opens the screen on the vote or on a group's
// management, moves it through ordering and naming as the panels and the server say, and closes
// it. The asset it loads is shared with the formation screen, so it keeps a loaded screen only
// when it is the older one.
class SwornMediator : public host::TableMediator<SwornMediator> {
public:
    static constexpr const char* NAME = "SwornMediator";
    enum class SwornViewType { Rule = 0, Manage = 1 };

    SwornMediator();
    ~SwornMediator() override;
    static host::InterestTable<SwornMediator> Interests();

    SwornView* mView() const { return view_.Get(); }
    SwornViewType curType = SwornViewType::Rule;

    void ShowView(std::int32_t index);
    void ShowUI();
    void ShowRuleUI();
    void ShowManageUI();
    void ShowSortUI();
    void ShowNameUI();
    void UpdateUI();
    void CloseUI();
    void CMD_SWORN_SORTROLECOMPLETE();
    void CMD_SWORN_SORTROLECLICK_BACK(std::int32_t roleid);
    void OnClickBtn_Close();
    void OnClickBtn_Dialoge();
    void AddListener() {}

private:
    void OnOpen(std::int32_t index);
    void OnVote(std::int32_t vote);
    void OnUi(std::int32_t step);
    void OnSortClick() {}
    void OnItems();
    void OnFriendlyNotEnough();
    // Loads the screen (or takes the one loaded) and then runs the step.
    void Load(void (SwornMediator::*then)());
    void Keep(SwornView& view);
    SwornProxy* Proxy();
    bool IsCaptain();

    SwornProxy* mProxy = nullptr;
    host::Handle<SwornView> view_;
    std::shared_ptr<SwornMediator*> self_;
};

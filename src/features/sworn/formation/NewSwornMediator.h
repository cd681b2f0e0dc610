#pragma once

#include <memory>

#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/NewSwornView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Opens, fills and closes the sworn screen: the panel of each "OPEN_NEWSWORNUI", the model's
// records and votes forwarded to the panel showing, and the screen's buttons wired to the
// model's requests, so that every member's screen moves with the captain's.
class NewSwornMediator : public host::TableMediator<NewSwornMediator> {
public:
    using OPENVAR = NewSwornOpenVar;
    static constexpr const char* NAME = "NewSwornMediator";
    static inline NewSwornOpenVar& VAR = NewSwornMode::VAR;

    NewSwornMediator();
    ~NewSwornMediator() override;
    static host::InterestTable<NewSwornMediator> Interests();

    NewSwornView* m_View() const { return view_.Get(); }

    void ShowPanel(NewSwornView::Type type);
    void UpdateSworn();
    void UpdateSwornVote();
    void ClosePanel();
    void ExitSworn() { ClosePanel(); }

private:
    void OnOpen(NewSwornView::Type type);
    void OnRecord();
    void OnExit();
    void OnVote();
    void OnParcel();
    void Loaded(NewSwornView& view, NewSwornView::Type type);
    void AddUIEvents(NewSwornView& view);
    // Closes the screen; a step every member shares closes theirs too.
    void CloseShared();

    host::Handle<NewSwornView> view_;
    std::shared_ptr<NewSwornMediator*> self_;
};

#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class RumorNew;
class RumorPanel;

// The venture rumour list and the new-venture flourish. The list is rebuilt on opening and on
// every venture message while open, so a rumour that runs out meanwhile stays until then. The key
// Z plays the flourish.
class RumorMediator : public host::TableMediator<RumorMediator> {
public:
    static constexpr const char* NAME = "RumorMediator";

    RumorMediator();
    // Takes its key back, so that a facade built again can bind it.
    ~RumorMediator() override;
    static host::InterestTable<RumorMediator> Interests();

    RumorPanel* Panel() const { return panel.Get(); }
    RumorNew* New() const { return rumNew.Get(); }

    void UpdateDataList();
    void ClosePanel();

private:
    void OnOpen();
    void OnOpenNew();
    void OnUpdate();
    void OnLoaded(BaseUIView& loaded);
    void AddUiEvent();

    host::Handle<RumorNew> rumNew;
    host::Handle<RumorPanel> panel;
};

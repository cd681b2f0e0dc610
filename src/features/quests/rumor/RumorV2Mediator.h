#pragma once

#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class RumorV2Panel;
class RumorV2Svo;

// The list of active hearsays: drawn from the model at once on opening, asked afresh of the
// server, and redrawn on every change while open.
class RumorV2Mediator : public host::TableMediator<RumorV2Mediator> {
public:
    static constexpr const char* NAME = "RumorV2Mediator";
    static constexpr std::int32_t kOpenedNovice = 453;

    RumorV2Mediator();
    static host::InterestTable<RumorV2Mediator> Interests();

    RumorV2Panel* Panel() const { return panel.Get(); }

    void UpdateDataList();
    void ClosePanel();
    void AddUiEvent();
    // Walks to the rumour host, when the monster table has one, and closes.
    void Run2Npc();

private:
    void OnOpen();
    void OnUpdate();
    void OnLoaded(BaseUIView& loaded);

    host::Handle<RumorV2Panel> panel;
};

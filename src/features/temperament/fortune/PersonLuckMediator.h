#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class NewTaskProxy;
class PersonLuckPanel;

// The personal fortune panel: the week's group of three fortune tasks with their rewards, accepted
// with the pick button, refreshed with a token, or the running task gone to. The quest model owns
// the group record and sends the requests; the panel only reads and asks.
class PersonLuckMediator : public host::TableMediator<PersonLuckMediator> {
public:
    static constexpr const char* NAME = "PersonLuckMediator";
    // The refresh token.
    static constexpr std::int32_t ITEMID = 103012;
    static constexpr std::int32_t kWeeklyLimit = 20;

    PersonLuckMediator();
    ~PersonLuckMediator() override;
    static host::InterestTable<PersonLuckMediator> Interests();

    PersonLuckPanel* Panel() const;
    void UpdatePersonLuckInfo();
    void PickOnClick();
    void RefreshOnClick();
    void CloseOnClick();

private:
    void OnOpen();
    void OnOpened(PersonLuckPanel& panel);
    void OnChanged();
    NewTaskProxy* Tasks();

    NewTaskProxy* newTaskProxy = nullptr;
    host::Handle<PersonLuckPanel> panel_;
    std::shared_ptr<PersonLuckMediator*> self_;
};

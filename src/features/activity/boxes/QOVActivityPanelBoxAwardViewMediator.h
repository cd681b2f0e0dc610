#pragma once

#include "host/mvc/Mediator.h"

// The award popup of a swapped box. The box's award answer is announced to the facade, but no
// screen acts on it: this mediator hears no notification.
class QOVActivityPanelBoxAwardViewMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivityPanelBoxAwardViewMediator";

    QOVActivityPanelBoxAwardViewMediator() : Mediator(NAME) {}
};

#pragma once

#include "host/mvc/Mediator.h"

// The hall's assist panel. Nothing in the client opens it and it hears no notification; the facade
// keeps it under its name with the hall's other panels.
class QOVActivityPanelAssistViewMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivityPanelAssistViewMediator";

    QOVActivityPanelAssistViewMediator() : Mediator(NAME) {}
};

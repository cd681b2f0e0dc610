#pragma once

#include "host/mvc/Mediator.h"

// The choice among the swap boxes. Nothing in the client creates a swap box, so the mediator hears
// no notification and opens no screen.
class QOVActivityPanelSelectBoxMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivityPanelSelectBoxMediator";

    QOVActivityPanelSelectBoxMediator() : Mediator(NAME) {}
};

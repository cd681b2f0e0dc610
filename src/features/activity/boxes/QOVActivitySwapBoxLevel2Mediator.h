#pragma once

#include "host/mvc/Mediator.h"

// The second level of the box swap. Nothing in the client creates a swap box, so the mediator
// hears no notification and opens no screen.
class QOVActivitySwapBoxLevel2Mediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivitySwapBoxLevel2Mediator";

    QOVActivitySwapBoxLevel2Mediator() : Mediator(NAME) {}
};

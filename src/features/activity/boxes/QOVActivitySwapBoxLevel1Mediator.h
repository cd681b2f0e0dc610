#pragma once

#include "host/mvc/Mediator.h"

// The first level of the box swap. Nothing in the client creates a swap box, so the mediator
// hears no notification and opens no screen.
class QOVActivitySwapBoxLevel1Mediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivitySwapBoxLevel1Mediator";

    QOVActivitySwapBoxLevel1Mediator() : Mediator(NAME) {}
};

#pragma once

#include "host/mvc/Mediator.h"

// The tips of the live-point boxes. Nothing in the client opens them and the mediator hears no
// notification; the live-degree tab draws its boxes itself.
class QOVActivityLivePointTipsMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivityLivePointTipsMediator";

    QOVActivityLivePointTipsMediator() : Mediator(NAME) {}
};

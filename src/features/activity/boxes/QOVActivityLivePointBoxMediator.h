#pragma once

#include "host/mvc/Mediator.h"

class QOVActivityLivePointBoxProxy;

// The strip of live-point boxes. Nothing in the client binds the strip's boxes, so the mediator
// hears no notification; it holds the live-point model it was built with.
class QOVActivityLivePointBoxMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "QOVActivityLivePointBoxMediator";

    QOVActivityLivePointBoxMediator();

    QOVActivityLivePointBoxProxy* LivePointBoxes() const { return livePointBoxProxy; }

private:
    QOVActivityLivePointBoxProxy* livePointBoxProxy = nullptr;
};

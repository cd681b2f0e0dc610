/*
 * Builds the mediator under its NAME and looks its live-point model up once.
 */
#include "features/activity/boxes/QOVActivityLivePointBoxMediator.h"

#include "features/activity/QOVActivityLivePointBoxProxy.h"

QOVActivityLivePointBoxMediator::QOVActivityLivePointBoxMediator()
    : Mediator(NAME), livePointBoxProxy(QOVActivityLivePointBoxProxy::Current()) {}

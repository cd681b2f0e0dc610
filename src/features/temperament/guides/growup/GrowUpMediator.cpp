/*
 * Fetches the grow-up proxy once, at construction; without a facade proxy_ stays null.
 */
#include "features/temperament/guides/growup/GrowUpMediator.h"

#include "features/temperament/GrowUpProxy.h"
#include "host/mvc/Facade.h"

GrowUpMediator::GrowUpMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<GrowUpProxy>();
}

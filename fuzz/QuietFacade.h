#pragma once

#include "host/mvc/Facade.h"

// A fuzz target's own facade: it registers nothing by itself, so the target's world holds only the
// proxies, mediators and decoders it registers for the input to reach.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

#pragma once

#include "features/items/widgets/PropTipContentHandler.h"

// The tip of an ordinary item or a currency: icon, name, sub-type line and the description.
class ItemTipContentHandler : public PropTipContentHandler {
public:
    using PropTipContentHandler::PropTipContentHandler;
    void ContentHandler() override;
};

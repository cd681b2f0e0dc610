#pragma once

#include "features/items/widgets/PropTipContentHandler.h"

// The tip of a character buff: its icon, name and effect text in the header, no body.
class CharacterBuffTipContentHandler : public PropTipContentHandler {
public:
    using PropTipContentHandler::PropTipContentHandler;
    void ContentHandler() override;
};

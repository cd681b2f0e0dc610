#pragma once

#include <optional>

#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipContentHandler.h"

namespace host {
class Transform;
}

// The tip of a soul stone: a table row shows its header alone; an owned stone adds its
// attributes raised by the worn cell of its position (and, for a colour stone, the colour-stone
// bonus), its secondary attributes, suit affixes and the colour-stone line. A compared record
// fills the left pane the same way.
class SoulstoneTipContentHandler : public PropTipContentHandler {
public:
    // Called with the left pane's viewport once a compared record filled it; cleared by Hide.
    static CompareAction compareTipExtContentAction;

    using PropTipContentHandler::PropTipContentHandler;
    void ContentHandler() override;
    void WareEquipTip(const std::optional<ItemVO>& wareEquipVo);

    // The body lines of an owned stone, as the tip shows them (for the tests).
    static std::string BaseAttributes(const ItemVO& record);
    static std::string SecondaryAttributes(const ItemVO& record);

private:
    void Header(const PropTip::Pane& pane, const NewItemPo& row, const ItemVO* record, bool showPaneFirst);
    void Body(host::Transform& content, const NewItemPo& row, const ItemVO& record);
};

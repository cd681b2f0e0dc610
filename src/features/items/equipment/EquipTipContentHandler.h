#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipContentHandler.h"

namespace host {
class Transform;
}

// The tip of an equipment piece: a table row shows its attribute ranges, suffix count and suit;
// an owned piece its attributes raised by its refine level and by the local player's
// strengthening of its slot, recast lines, special effect, inscription, suit, strengthening and
// the gems of the slot. A compared record (the worn piece) fills the left pane the same way.
// Strengthening, gems and suit pieces are always the local player's, whoever owns the piece.
class EquipTipContentHandler : public PropTipContentHandler {
public:
    // Called with the left pane's viewport once a compared record filled it; cleared by Hide.
    static CompareAction compareTipExtContentAction;

    using PropTipContentHandler::PropTipContentHandler;
    void ContentHandler() override;
    void WareEquipTip(const std::optional<ItemVO>& wareEquipVo);
    void SuitProperties(std::int32_t itemId, bool compareTip);
    bool GemDesc(const ItemVO* itemVo, bool rightTip);

    // The value text of one attribute entry: raised by the strengthen percent P and the refine
    // factor R; two decimals and "%" for a percent attribute, the whole part otherwise.
    static std::string AttributeValue(std::int32_t attributeId, std::int32_t value, float percentAtb,
                                      float refine);
    // The refine factor of a refine level: 1 + its raise / 10000, 1 without a row.
    static float RefineFactor(std::int32_t refineLv);
    // The local player's strengthen level of a slot (0 without an entry) and its percent (0
    // without a row).
    static std::int32_t StrengthenLevel(std::int32_t slot);
    static float StrengthenPercent(std::int32_t level);
    // "<color=#8b98a1>强化：</color><color=#4487eb>【{L/5}段{L%5}级】</color>".
    static std::string StrengthenLine(std::int32_t level);

private:
    void Header(const PropTip::Pane& pane, const NewItemPo& row, const ItemVO* record, bool heirloomForm,
                bool showPaneFirst);
    // The body of an owned record into the content.
    void OwnedBody(host::Transform& content, const NewItemPo& row, const ItemVO& record, bool compareTip);
    void TableBody(host::Transform& content, const NewItemPo& row);
};

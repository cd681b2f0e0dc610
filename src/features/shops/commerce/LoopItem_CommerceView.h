#pragma once

#include <any>
#include <cstdint>

#include "core/records/ItemVO.h"
#include "ui/list/MultiSizeVerticalListRender.h"

class CommerceViewProxy;
class MsgArgs;

// A cell of the chamber of commerce's sell list: it shows the bag item at its row, and marks the
// selected row. Selecting goes through the bus key "COMMERCEVIEW_UPDATE_SELLITEM" with {index},
// which every enabled cell hears; the cell of that index tells the page its item.
class LoopItem_CommerceView : public LoopItem {
public:
    static constexpr const char* kBusKey = "COMMERCEVIEW_UPDATE_SELLITEM";
    // The item whose first sale the novice guide follows, and the guide's trigger.
    static constexpr std::int32_t kNoviceItem = 104018;
    static constexpr std::int32_t kNoviceTrigger = 349;

    // The list index this cell drew last; none before the first draw.
    std::int32_t selectID = 999;
    ItemVOPtr vo;
    CommerceViewProxy* proxy = nullptr;

    void ScrollCellIndex(std::int32_t idx) override;
    // The cell's click: the guide's trigger for its item, then the selection of its index.
    void OnClick();
    // The bus key's handler: index s is selected.
    void OnSelect(const std::any& sender, const MsgArgs* e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CommerceViewProxy* Proxy();
    void ShowMark(bool shown);
    void Announce(std::int32_t index);
};

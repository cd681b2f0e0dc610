#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class WashEquipView;
struct WashAttrRow;
struct NewItemPo;
struct NewLvConfigPo;

// The workshop's washing and recasting panel, one panel for both modes: the worn or bag equipment
// of level 40 or more, the chosen item's price (copper and materials of its level's row), its
// current lines beside the rolled ones, the wash or recast request and the save of a rolled set.
// What it shows is the item record the server keeps; replies only say which item to redraw. The
// mediator lives for the process and keeps its view between openings.
class WashEquipViewMediator : public host::TableMediator<WashEquipViewMediator> {
public:
    static constexpr const char* NAME = "WashEquipViewMediator";
    static constexpr std::int32_t kNoMaterial = 99;
    static constexpr std::int32_t kMinLevel = 40;
    static constexpr std::int32_t kDayLimit = 100;
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kWashNovice = 204;
    static constexpr std::int32_t kRecastNovice = 214;
    // The drawing states of a row: up, plain, down.
    enum class RowState { Up = 1, Plain = 2, Down = 3 };

    WashEquipViewMediator();
    ~WashEquipViewMediator() override;
    static host::InterestTable<WashEquipViewMediator> Interests();

    void OnOpen(const host::Notification& notification);
    void OnReply(const host::Notification& notification);
    void OnItemsGot(const host::Notification& notification);

    void BuildList(std::int32_t tab);
    void SelectItem(std::int32_t index);
    void OnMainButton();
    void OnSaveButton();
    void OnTipsButton();

    // The value a line shows: the slot's strengthening and the item's refine raise applied.
    static std::int32_t ShownValue(const ItemVO& item, const EquipmentAttributeVO& line, bool recast);
    // The top of a line's bar; 0 or less draws an empty bar, none leaves the bar as it was.
    static std::optional<double> BarMaximum(const ItemVO& item, const EquipmentAttributeVO& line,
                                            bool recast);
    // A value for the player: an integer, or for a percent attribute its hundredths cut to five
    // characters and "%".
    static std::string ValueText(std::int32_t attributeId, std::int32_t value);

    WashEquipView* View() const { return mView.Get(); }

    host::Handle<WashEquipView> mView;
    bool mWash = true;
    std::vector<ItemVOPtr> List_Item_RoleEquip;
    ItemVOPtr curItemVO;
    ItemVOPtr mItemVO_Panel_Right;
    const NewItemPo* mNewItemPo_Panel_Right = nullptr;
    const NewLvConfigPo* mNewLvConfigPo_Panel_Right = nullptr;
    std::int32_t Cost_Num = 0;
    std::int32_t Need_ItemID_Panel_Right = kNoMaterial;
    std::int32_t Need_ItemID_Num_Panel_Right = 0;
    std::vector<EquipmentAttributeVO> List_Temp_Panel_Attr;
    float washSpacingY_Panel_Attr = 9.7f;
    float rebuildCellSizY_Panel_Attr = 0;

private:
    void Bind(WashEquipView& view);
    void ShowRight(const ItemVOPtr& item);
    void DrawPrice();
    void DrawAttributes();
    void DrawColumn(std::array<WashAttrRow, 5>& rows, const std::vector<EquipmentAttributeVO>& lines,
                    bool compare);
    void DrawLine(WashAttrRow& row, const EquipmentAttributeVO& line, RowState state);
    void DrawPowerRow(WashAttrRow& row, const std::vector<EquipmentAttributeVO>& lines, RowState state);
    const std::string& CostText() const;
    void Say(const std::string& line) const;
    bool buildingList_ = false;
    std::shared_ptr<WashEquipViewMediator*> self_ = std::make_shared<WashEquipViewMediator*>(this);
};

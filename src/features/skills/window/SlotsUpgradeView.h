#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/skills/SkillSlotVo.h"
#include "host/mvc/ProxyCache.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class ResourcePointProxy;
class RoleInfoProxy;
class SkillProxy;
class SkillSlotUnitView;
class SkillSlotsView;

// The slot upgrade panel of the combat skills page: the selected slot's name, level now and next,
// up to three attribute gains and the cost of one level; beside it what raising every slot to the
// role's level costs. Two buttons raise the slot by one level or all slots.
class SlotsUpgradeView : public DeclaredView<SlotsUpgradeView> {
public:
    struct AttrRow {
        host::CanvasGroup* root = nullptr;
        host::Text* name = nullptr;
        host::Text* from = nullptr;
        host::Text* to = nullptr;
    };

    host::Text* txtSkillSlotName = nullptr;
    host::Text* curSlotLv = nullptr;
    host::Text* nextSlotLv = nullptr;
    host::Button* btnUpgradeSelectedSlot = nullptr;
    host::Image* imgUpgradeSelectedSlot = nullptr;
    host::Button* btnUpgradeAllSlots = nullptr;
    host::Image* imgUpgradeAllSlots = nullptr;
    host::Text* expAmountSelectedSlotUpgrade = nullptr;
    host::Text* silverAmountSelectedSlotUpgrade = nullptr;
    host::Text* expAmountAllSlotsUpgrade = nullptr;
    host::Text* silverAmountAllSlotsUpgrade = nullptr;
    host::Text* hitUpgradeMax = nullptr;
    host::Image* GoRedP1 = nullptr;
    host::Image* GoRedP2 = nullptr;
    std::array<AttrRow, 3> slotUpgradeNextLvAtr{};

    std::int64_t expAmountAllSlotsUpgradeCount = 0;
    std::int64_t silverAmountAllSlotsUpgradeCount = 0;
    // The balances the upgrade-all request needs at least: one level of the lowest raised slot.
    std::int32_t allSlotsUpgradeExpAmount = 0;
    std::int32_t allSlotsUpgradeSilverAmount = 0;
    std::optional<SkillSlotVo> selectedSkillSlotVo;
    SkillSlotsView* skillSlotsView = nullptr;

    static auto Widgets() {
        using V = SlotsUpgradeView;
        return std::array{
            Widget<&V::txtSkillSlotName>("txtSkillName"),
            Widget<&V::curSlotLv>("txtBeforeLv/value"),
            Widget<&V::nextSlotLv>("txtAfterLv/value"),
            Widget<&V::btnUpgradeSelectedSlot>("updateOneLv/btnUpdate"),
            Widget<&V::imgUpgradeSelectedSlot>("updateOneLv/btnUpdate"),
            Widget<&V::btnUpgradeAllSlots>("updateAllLv/btnUpdate"),
            Widget<&V::imgUpgradeAllSlots>("updateAllLv/btnUpdate"),
            Widget<&V::expAmountSelectedSlotUpgrade>("updateOneLv/1need/value"),
            Widget<&V::silverAmountSelectedSlotUpgrade>("updateOneLv/2need/value"),
            Widget<&V::expAmountAllSlotsUpgrade>("updateAllLv/1need/value"),
            Widget<&V::silverAmountAllSlotsUpgrade>("updateAllLv/2need/value"),
            Widget<&V::hitUpgradeMax>("txtTips"),
            Widget<&V::GoRedP1>("updateOneLv/btnUpdate/RedTip1"),
            Widget<&V::GoRedP2>("updateAllLv/btnUpdate/RedTip1"),
        };
    }

    void Build(SkillSlotsView& strip);
    void UpdateView();
    void OnSkillSlotSelected(SkillSlotUnitView& cell);
    void AllSlotsUpgradeNeedResPoint();
    void UpgradeSelectedSlot();
    void UpgradeAllSlots();
    void SkillViewVoUpdate();
    void OnSlotUpgradeRedTipVisibleChanged(bool visible);
    // Among the slots of level 1 or more, the lowest, the first on ties; none without one.
    static const SkillSlotVo* GetMinLvSkillSlotVo(const std::vector<SkillSlotVo>& slots);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetButton(host::Button& button, host::Image& image, bool enabled);
    // Everything a refresh reads that can change while the panel is shown, from the models the
    // caller holds.
    void ReadRefreshInputs(const SkillProxy* skills, RoleInfoProxy* role, const ResourcePointProxy* points,
                           std::vector<std::int64_t>& into) const;
    bool built_ = false;
    // The models the frame's check reads, kept from enable to disable.
    host::ProxyCache<SkillProxy> skills_;
    host::ProxyCache<RoleInfoProxy> role_;
    host::ProxyCache<ResourcePointProxy> points_;
    std::vector<std::int64_t> shownInputs_;
    std::vector<std::int64_t> frameInputs_;
    int updateToken_ = 0;
    int selectedToken_ = 0;
    int redTipToken_ = 0;
};

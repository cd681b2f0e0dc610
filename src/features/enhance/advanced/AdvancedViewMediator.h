#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class AdvancedView;
class AdvancedViewProxy;
struct AdvanvedData;
struct RoleStepPo;

// The advancement panel of the role window: the stages with their locks and red points, the
// selected stage's activation (the worn items against its level, the material) or its attributes
// and washes, and the activation, wash and save. It lives for the process, and keeps the advancement
// red point of the role window and the HUD up to date whenever the worn items change, the panel
// opened or not; its view is bound at the first opening and kept.
class AdvancedViewMediator : public host::TableMediator<AdvancedViewMediator> {
public:
    static constexpr const char* NAME = "AdvancedViewMediator";
    static constexpr std::int32_t kSlots = 8;
    static constexpr std::int32_t kNoviceGroup = 304;
    // The VIP function that grants extra washes, and the washes every stage allows.
    static constexpr std::int32_t kVipWashes = 10;
    static constexpr std::int32_t kWashes = 100;

    AdvancedViewMediator();
    ~AdvancedViewMediator() override;
    static host::InterestTable<AdvancedViewMediator> Interests();

    // Whether every one of the eight slots wears an item of at least the stage's required level;
    // false for a stage the table lacks.
    static bool CheckAction(std::int32_t stage);
    // The activation rule of the first stage not yet activated (the material does not count).
    static bool ShowRedPoint();

    void OnOpen(const host::Notification& notification);
    void OnStageInfo();
    void OnEquipmentChanged();
    void OnBagChanged();

    void SelectStage(std::int32_t stage);
    void OnMainButton();
    void OnSaveButton();
    void OnConfirmSave();
    void HideConfig();

    // 100 and the VIP extra, less the washes done on the selected stage.
    std::int32_t RemainingWashes() const;

    AdvancedView* View() const { return mAdvancedView.Get(); }

    host::Handle<AdvancedView> mAdvancedView;
    AdvancedViewProxy* mAdvancedViewProxy = nullptr;
    std::int32_t mStep = 1;
    const RoleStepPo* mRoleStepPo = nullptr;
    const AdvanvedData* mAdvanvedData = nullptr;
    std::array<ItemVOPtr, kSlots> List_ItemVO_Panel_Activation{};
    const AdvanvedData* mData_Panel_Attr = nullptr;

private:
    void Bind(AdvancedView& view);
    void Open(int index);
    void DrawStageList();
    void DrawActivationPanel();
    void DrawAttrPanel();
    void DrawBottom();
    // What the player reads of the selected stage, as one line.
    void SayStage() const;
    std::int32_t Activated() const;
    std::int32_t VipExtra() const;
    bool updatingToggles_ = false;
    std::shared_ptr<AdvancedViewMediator*> self_ = std::make_shared<AdvancedViewMediator*>(this);
};

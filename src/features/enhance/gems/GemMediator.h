#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/GemVO.h"
#include "core/records/ItemVO.h"
#include "features/enhance/gems/GemSet.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class GemProxy;
class GemView;
class ItemProxy;
class RoleInfoProxy;
struct GemsSlotPo;

// The gem panel of the role window: the eight slots with their gem markers and red points, the
// selected slot's holes (open, put a gem in, take it out, raise it by the quick level-up) and the
// bag gems of the slot's kind. Every change goes to the server; the panel redraws from the gem
// list and the bag. It lives for the process; the role window keeps its panel.
class GemMediator : public host::TableMediator<GemMediator> {
public:
    static constexpr const char* NAME = "GemMediator";
    // Opening a hole costs this much copper, every hole of every slot.
    static constexpr std::int32_t kOpenHolePrice = 20000;
    static constexpr std::int32_t kGemSubType = 17;
    static constexpr std::int32_t kKindsParam = 13;
    // A gem of this level or above is past what the quick level-up makes.
    static constexpr std::int32_t kQuickUpTopLevel = 8;
    static constexpr std::int32_t kQuickUpButtonBelow = 7;

    GemMediator();
    ~GemMediator() override;
    static host::InterestTable<GemMediator> Interests();

    void OnShow(const host::Notification& notification);
    void OnGemsChanged();
    void OnBagChanged();

    void SelectSlot(const GemVO& entry, int index);
    void InsertGem(std::int32_t itemId);
    void ClickHole(int hole);
    void OpenHole(int hole);
    void QuickUpLevel(int hole);
    void OpenCommerce();

    GemView* View() const { return view_.Get(); }

    int nowSelectEquip = 0;
    int nowPage = 0;
    std::vector<const GemVO*> GemList;
    std::vector<ItemVOPtr> roleEquipmentlist;
    const GemsSlotPo* po = nullptr;
    std::array<bool, 3> GemPart{};
    std::optional<GemBagRecord> CanUseGem;
    bool canSetGem = false;
    int NowGemIndex = 0;
    bool _showRedPoint = false;

private:
    void Bind(GemView& view);
    void Unbind();
    // A bag gem cell's action: the insertion, while this mediator lives.
    std::function<void(std::int32_t)> InsertAction() const;
    void RefreshSlots();
    void RedrawSelected(const GemVO& entry, int index);
    void RefreshGemList();
    void SendUnlock();
    void PlayEffect(host::Component* holder);
    // The gem kind that fits the selected slot, or none when the table lacks it.
    std::optional<std::int32_t> SlotKind() const;
    std::int32_t RoleLevel() const;

    host::Handle<GemView> view_;
    GemProxy* gems_ = nullptr;
    ItemProxy* items_ = nullptr;
    RoleInfoProxy* role_ = nullptr;
    std::vector<GemSet*> cells_;
    bool updatingToggles_ = false;
    std::shared_ptr<GemMediator*> self_ = std::make_shared<GemMediator*>(this);
};

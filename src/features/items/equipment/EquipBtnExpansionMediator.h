#pragma once

#include <optional>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class EquipBtnExpansionView;
namespace host {
class Notification;
class Transform;
}  // namespace host

// The side buttons of an equipment tip opened from the equipment list: a fold-out button, a lock
// or unlock button for pieces that can be locked, and a share button. The bar lives in the tip's
// extra-button area, which the next tip clears, so the mediator holds it by a checked handle and a
// press after that finds no bar.
class EquipBtnExpansionMediator : public host::TableMediator<EquipBtnExpansionMediator> {
public:
    static constexpr const char* NAME = "EquipBtnExpansionMediator";

    EquipBtnExpansionMediator();
    ~EquipBtnExpansionMediator() override;
    static host::InterestTable<EquipBtnExpansionMediator> Interests();

    const std::optional<ItemVO>& itemVO() const { return itemVO_; }
    EquipBtnExpansionView* View() const { return view_.Get(); }

    void InitData(const ItemVO& itemvo);
    void ShowUI();
    void InitLeftBtn();
    void TestBtnInit();
    void ExtContentAction(host::Transform& content);
    void CompareTipExtContentAction(host::Transform& content, const ItemVO& itemVo);
    void OnClickBtnMore();
    void OnClickLockOrUnlock();
    void OnClickShare();
    void CloseUI();

private:
    void OnTipsOpen(const host::Notification& n);

    std::optional<ItemVO> itemVO_;
    bool m_IsInit = false;
    host::Handle<EquipBtnExpansionView> view_;
};

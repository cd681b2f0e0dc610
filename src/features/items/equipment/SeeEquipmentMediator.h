#pragma once

#include <cstdint>
#include <optional>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/items/model/PlayerRoleEquipVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class SeeEquipmentProxy;
class SeeEquipmentView;

// Opens the inspection screen on a role id, asks the server for that player's summary and fills
// the screen with it; a tap on a worn piece asks for its full record and opens its tip, or tells
// that the record needs the player online.
class SeeEquipmentMediator : public host::TableMediator<SeeEquipmentMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SeeEquipmentMediator";
    static constexpr const char* kOfflineTip = "玩家在线时才可查看装备！";

    SeeEquipmentMediator();
    ~SeeEquipmentMediator() override;
    static host::InterestTable<SeeEquipmentMediator> Interests();

    void OnShow(const host::Notification& n);
    void OnPlayerEquipInfo(const PlayerRoleEquipVO& s);
    void OnEquipDetail(const ItemVOPtr* v);

    void Reset() override { m_isInit = false; }

    SeeEquipmentView* View() const { return view_.Get(); }

    SeeEquipmentProxy* m_sep = nullptr;
    std::optional<PlayerRoleEquipVO> m_prev;
    std::int32_t m_equipId = 0;
    bool m_isInit = false;

private:
    void Proxy();
    void OnViewLoaded(SeeEquipmentView& view, std::int64_t roleId);
    void OnSlotToggle(std::int32_t slot, bool on);
    void Close();

    host::Handle<SeeEquipmentView> view_;
    // The view whose toggles have the listener.
    host::Handle<SeeEquipmentView> listened_;
};

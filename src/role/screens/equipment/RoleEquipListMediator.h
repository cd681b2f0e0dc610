#pragma once

#include <cstdint>
#include <map>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "role/screens/equipment/RoleEquipListBody.h"
#include "role/screens/equipment/RoleEquipListView.h"

struct ItemVO;
class RoleInfoProxy;
namespace host {
class Proxy;
}

// Drives the worn-equipment column of the attribute panel: the icons of what is worn, the red
// marks of slots the bag could better, and the equipment list of a slot when the player picks it.
// A slot asked for while the column is not shown waits for the next time it is set up.
class RoleEquipListMediator : public host::TableMediator<RoleEquipListMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "RoleEquipListMediator";

    RoleEquipListMediator();
    static host::InterestTable<RoleEquipListMediator> Interests();

    RoleEquipListView* View() const { return view_.Get(); }
    std::int32_t SubType() const { return _subType; }

    // The worn items by slot type.
    static std::map<std::int32_t, const ItemVO*> getRoleEquipList();
    void setAllEquipMentData(const std::map<std::int32_t, const ItemVO*>& equips);
    void showRed();
    void equipToggleEvent(bool isOn, std::int32_t equipType);

    void Reset() override { _subType = 0; }

private:
    void OnShow(const RoleEquipListBody& body);
    void OnClose();
    void OnOpenType(std::int32_t subType);
    void OnEquipmentUpdate();
    void OnEquipmentDeleted(std::int32_t subType);
    void InitPanel();
    bool ColumnShown() const;
    // Switches the slot's toggle on, the toggle event running once.
    void Select(std::int32_t subType);

    RoleInfoProxy* roleProxy = nullptr;
    [[maybe_unused]] host::Proxy* itemProxy = nullptr;
    host::Handle<host::GameObject> panelObj;
    host::Handle<RoleEquipListView> view_;
    std::int32_t _subType = 0;
};

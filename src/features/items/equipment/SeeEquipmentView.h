#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "features/items/model/PlayerRoleEquipVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/equipment/RoleEquipmentToggle.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class RoleShowModelView;
struct CommonWidgetData;

// The inspection screen: another player's name, level, clan badge, battle power and model, with
// the eight worn pieces beside it, and a second tab (soul stones) that only says the function is
// not there.
class SeeEquipmentView : public DeclaredView<SeeEquipmentView> {
public:
    static constexpr const char* kAssetName = "SeeEquipmentView";
    static constexpr const char* kPath = "UI/SeeEquipmentView/SeeEquipmentView";
    static constexpr const char* kNumberAtlas = "SpriteSheet/number";
    static constexpr float kPowerSpacing = -10;
    static constexpr float kTabTextShift = 6;

    struct Slot {
        std::int32_t type;
        std::string_view name;
    };
    static constexpr std::array<Slot, 8> kSlots{{{1, "Weapon"},
                                                 {2, "Clothes"},
                                                 {3, "Pants"},
                                                 {4, "Helmet"},
                                                 {5, "Wrist"},
                                                 {6, "Ring"},
                                                 {7, "Accessory"},
                                                 {8, "Necklace"}}};

    host::CanvasGroup* m_tabParentNode = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Text* m_name = nullptr;
    host::Text* m_lv = nullptr;
    host::Image* m_clan = nullptr;
    host::CanvasGroup* m_powParentNode = nullptr;
    host::CanvasGroup* m_rsmvNode = nullptr;
    host::Handle<RoleShowModelView> m_rsmv;
    host::Handle<host::GameObject> m_shadow;

    // The summary shown.
    std::optional<PlayerRoleEquipVO> m_prev;
    host::Handle<host::GameObject> m_powObj;
    // Bound by the mediator: runs after the view's own closing.
    std::function<void()> m_close;
    // Slot to its toggle, its name and its item cell; none until the first summary.
    std::optional<std::map<std::int32_t, RoleEquipmentToggle>> m_togEquipList;
    std::shared_ptr<CommonWidgetData> m_tabs;

    static auto Widgets() {
        using V = SeeEquipmentView;
        return std::array{
            Widget<&V::m_tabParentNode>("Node/ToggleGroup"),
            Widget<&V::m_btnClose>("Node/Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::m_name>("Node/Info/Name"),
            Widget<&V::m_lv>("Node/Info/Lv/Lv"),
            Widget<&V::m_clan>("Node/Info/Clan"),
            Widget<&V::m_powParentNode>("Node/BattlePower"),
            Widget<&V::m_rsmvNode>("Node/Node/RoleShowModel"),
        };
    }

    // Finds the parts, binds the close button, builds the tab bar and readies the model preview;
    // once per view.
    void InitView();
    // Fills the screen from a summary: texts, badge, power number, slot toggles and model.
    void ResetValue(PlayerRoleEquipVO& s);
    // Closes the screen: the power number goes, the model preview hides, then m_close runs.
    void Close();
    void OnClickTabToggle(host::GameObject* obj, int index, bool selected);

    // The item cell component of a slot's toggle, or nullptr.
    ItemCellView* CellOf(const RoleEquipmentToggle& slot) const;

private:
    void ShowPower(std::int64_t power);
    void ShowModel(PlayerRoleEquipVO& s);
    bool initialised_ = false;
};

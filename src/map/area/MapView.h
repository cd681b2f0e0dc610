#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace host

// Hands the map image's presses, drags and releases to the map screen.
class MapImagePointer : public host::Component,
                        public host::IPointerDownHandler,
                        public host::IDragHandler,
                        public host::IPointerUpHandler {
public:
    using Delegate = std::function<void(host::PointerEventData&)>;
    Delegate onDown;
    Delegate onDrag;
    Delegate onUp;

    void OnPointerDown(host::PointerEventData& data) override { Forward(onDown, data); }
    void OnDrag(host::PointerEventData& data) override { Forward(onDrag, data); }
    void OnPointerUp(host::PointerEventData& data) override { Forward(onUp, data); }

private:
    static void Forward(const Delegate& callback, host::PointerEventData& data) {
        if (auto copy = callback) copy(data);
    }
};

// The area tab's NPC list: one toggle per listed NPC of the scene, one on at a time; picking one
// puts the flag on it and walks the hero there.
class MapBtn_MapView;

class Panel_NPC_Search_MapView {
public:
    host::GameObject* Grid = nullptr;
    host::Toggle* Template_NPC = nullptr;
    host::ToggleGroup* mToggleGroup = nullptr;
    int curMapID = 0;
    std::vector<host::Handle<host::GameObject>> List_GO_NPC;
    std::function<void(glm::vec2)> Action_Target;

    // The entries' texts, in list order.
    std::vector<std::string> Names() const;
};

// The map screen: the area tab with the scene's image, its markers, the hero, the flag and the
// route, and the world tab with the scene buttons.
class MapView : public DeclaredView<MapView> {
public:
    static constexpr const char* kAssetName = "MapView";

    host::Toggle* Toggle_WorldMap = nullptr;
    host::Image* Toggle_Checkmark = nullptr;
    host::Button* Btn_World = nullptr;
    host::Button* Btn_Secondary = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Faction = nullptr;
    host::Button* Btn_Fomalhaut = nullptr;
    host::Button* Btn_Search = nullptr;
    host::Text* Text_SecondaryMapName = nullptr;
    host::Image* GO_SecondaryMap = nullptr;
    host::Image* GO_WorldMap = nullptr;
    host::Image* Grid_SecondaryMap = nullptr;
    host::Image* Tran_Grid_Text = nullptr;
    host::Text* Text_NpcName_Template = nullptr;
    host::Image* Image_Template = nullptr;
    host::Image* Tran_Hero = nullptr;
    host::Image* Tran_Target = nullptr;
    host::Image* Point_Template = nullptr;
    std::array<host::Image*, 4> corners{};
    host::Image* Panel_NPC_Search_Root = nullptr;
    host::Image* Panel_NPC_Search_Grid = nullptr;
    host::Toggle* Panel_NPC_Search_Template = nullptr;
    host::ToggleGroup* Panel_NPC_Search_Group = nullptr;

    static auto Widgets() {
        using V = MapView;
        return std::array{
            Widget<&V::Toggle_WorldMap>("Toggle_WorldMap"),
            Widget<&V::Toggle_Checkmark>("Toggle_WorldMap/Background/Checkmark"),
            Widget<&V::Btn_World>("Btn_World"),
            Widget<&V::Btn_Secondary>("Btn_Secondary"),
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Btn_Faction>("Btn_Faction"),
            Widget<&V::Btn_Fomalhaut>("Btn_Fomalhaut"),
            Widget<&V::Btn_Search>("Btn_Search"),
            Widget<&V::Text_SecondaryMapName>("SecondaryMapName/Text_SecondaryMapName"),
            Widget<&V::GO_SecondaryMap>("GO_SecondaryMap"),
            Widget<&V::GO_WorldMap>("GO_WorldMap"),
            Widget<&V::Grid_SecondaryMap>("GO_SecondaryMap/Grid_SecondaryMap"),
            Widget<&V::Tran_Grid_Text>("GO_SecondaryMap/Grid_SecondaryMap/Tran_Grid_Text"),
            Widget<&V::Text_NpcName_Template>("GO_SecondaryMap/Grid_SecondaryMap/Text_NpcName_Template"),
            Widget<&V::Image_Template>("GO_SecondaryMap/Grid_SecondaryMap/Image_Template"),
            Widget<&V::Point_Template>("GO_SecondaryMap/Grid_SecondaryMap/Points/Point"),
            Widget<&V::Tran_Target>("GO_SecondaryMap/Grid_SecondaryMap/Tran_Target"),
            Widget<&V::Tran_Hero>("GO_SecondaryMap/Grid_SecondaryMap/Tran_Hero"),
            Widget<&V::Panel_NPC_Search_Root>("Panel_NPC_Search"),
            Widget<&V::Panel_NPC_Search_Grid>("Panel_NPC_Search/Grid"),
            Widget<&V::Panel_NPC_Search_Template>("Panel_NPC_Search/Grid/Template_NPC"),
            Widget<&V::Panel_NPC_Search_Group>("Panel_NPC_Search/Grid"),
        };
    }

    // Spacing of the route dots in image units.
    float mInterval = 1;
    std::vector<host::Handle<host::GameObject>> List_Use_Point;
    std::vector<host::Handle<host::GameObject>> List_UnUse_Point;
    Panel_NPC_Search_MapView Panel_NPC_Search;
    // The world map's scene buttons, as the template places them.
    std::vector<host::Handle<MapBtn_MapView>> List_MapButton;
    // Run once per frame while the view lives.
    std::function<void()> update;

    // Binds the widgets and prepares the templates, once.
    void Prepare();
    host::Transform* List_Tran(std::size_t index) const;

protected:
    void Update() override;

private:
    bool prepared_ = false;
};

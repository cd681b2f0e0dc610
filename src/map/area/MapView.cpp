/*
 * Binds the map screen's widgets and brings its template into the state the map screen's mediator
 * builds on. Markers, hero, flag, route dots and corners are all anchored to the image's
 * lower-left corner, so that one set of image coordinates serves them all. Templates are hidden
 * and later copied, and route dots move between an idle and a used list. Prepare has to run before
 * anything is placed on the image.
 */
#include "map/area/MapView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "map/worldmap/MapBtn_MapView.h"

namespace {

constexpr const char* kCornerPaths[4] = {
    "GO_SecondaryMap/Grid_SecondaryMap/Corners/Corner0", "GO_SecondaryMap/Grid_SecondaryMap/Corners/Corner1",
    "GO_SecondaryMap/Grid_SecondaryMap/Corners/Corner2", "GO_SecondaryMap/Grid_SecondaryMap/Corners/Corner3"};

// Children placed in the image's frame: origin at its lower-left corner.
void AnchorAtOrigin(host::Component* widget) {
    if (!widget) return;
    if (auto* rect = widget->GetGameObject().GetComponent<host::RectTransform>()) {
        rect->SetAnchorMin(glm::vec2(0));
        rect->SetAnchorMax(glm::vec2(0));
    }
}

}  // namespace

// Entries whose object is gone or has no label text are left out, so a name's index need not match
// its index in List_GO_NPC.
std::vector<std::string> Panel_NPC_Search_MapView::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : List_GO_NPC) {
        const host::GameObject* object = entry.Get();
        const host::GameObject* label = object ? object->FindChild("Text_Name") : nullptr;
        const auto* text = label ? label->GetComponent<host::Text>() : nullptr;
        if (text) names.push_back(text->text);
    }
    return names;
}

void MapView::Prepare() {
    if (prepared_) return;
    // A second run would put the template's dot into the idle pool twice and list the scene
    // buttons again.
    prepared_ = true;
    // Fills the widget fields that everything below tests for null, so it comes first. The corners
    // are not in the Widgets() table and are declared one by one after it.
    DeclareWidgets();
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = &DeclareWidget<host::Image>(kCornerPaths[i]);
    // With the pivot at the lower left, the image's local position is the position of that corner.
    // The mediator's centring and pan limits are worked out for this pivot.
    if (Grid_SecondaryMap) {
        if (auto* rect = Grid_SecondaryMap->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetPivot(glm::vec2(0));
    }
    for (host::Component* widget : std::initializer_list<host::Component*>{
             Tran_Grid_Text, Text_NpcName_Template, Image_Template, Tran_Hero, Tran_Target, Point_Template})
        AnchorAtOrigin(widget);
    // The dots have a parent of their own. It is shrunk to a point at the image's origin, as the
    // markers' parent is below, so that dots and markers share coordinates.
    if (Point_Template) {
        if (host::GameObject* points = Point_Template->GetGameObject().Parent())
            if (auto* rect = points->GetComponent<host::RectTransform>()) {
                rect->SetAnchorMin(glm::vec2(0));
                rect->SetAnchorMax(glm::vec2(0));
                rect->SetSizeDelta(glm::vec2(0));
                points->GetTransform().SetLocalPosition(glm::vec3(0));
            }
    }
    for (host::Image* corner : corners) AnchorAtOrigin(corner);
    // The markers' parent is a point at the image's origin, so that their positions are image units.
    if (Tran_Grid_Text) {
        if (auto* rect = Tran_Grid_Text->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta(glm::vec2(0));
        Tran_Grid_Text->GetTransform().SetLocalPosition(glm::vec3(0));
    }
    // The templates stay hidden; copies are switched on after they have been filled and placed.
    if (Text_NpcName_Template) Text_NpcName_Template->GetGameObject().SetActive(false);
    if (Image_Template) Image_Template->GetGameObject().SetActive(false);
    if (Tran_Target) Tran_Target->GetGameObject().SetActive(false);
    // The template's dot waits in the idle pool.
    if (Point_Template) {
        Point_Template->GetGameObject().SetActive(false);
        List_UnUse_Point.emplace_back(&Point_Template->GetGameObject());
    }
    if (Panel_NPC_Search_Template) {
        Panel_NPC_Search_Template->GetGameObject().SetActive(false);
        // The entry's label.
        host::GameObject& entry = Panel_NPC_Search_Template->GetGameObject();
        // The label is declared only when the template does not already have one, so that an entry
        // never carries two.
        if (!entry.FindChild("Text_Name"))
            DeclareWidget<host::Text>("Panel_NPC_Search/Grid/Template_NPC/Text_Name");
    }
    Panel_NPC_Search.Grid = Panel_NPC_Search_Grid ? &Panel_NPC_Search_Grid->GetGameObject() : nullptr;
    Panel_NPC_Search.Template_NPC = Panel_NPC_Search_Template;
    Panel_NPC_Search.mToggleGroup = Panel_NPC_Search_Group;
    // Nothing is picked until the player picks.
    if (Panel_NPC_Search_Group) Panel_NPC_Search_Group->allowSwitchOff = true;
    if (Panel_NPC_Search_Root) Panel_NPC_Search_Root->GetGameObject().SetActive(false);
    if (GO_WorldMap)
        for (MapBtn_MapView* button :
             GO_WorldMap->GetGameObject().GetComponentsInChildren<MapBtn_MapView>(true)) {
            button->SetUp();
            List_MapButton.emplace_back(button);
        }
}

// Gives null for an index of 4 or more, and for a corner that was not bound.
host::Transform* MapView::List_Tran(std::size_t index) const {
    return index < corners.size() && corners[index] ? &corners[index]->GetTransform() : nullptr;
}

void MapView::Update() {
    // Calls a copy, so that the function stays alive even if the step replaces or clears the field
    // while it runs.
    if (auto step = update) step();
}

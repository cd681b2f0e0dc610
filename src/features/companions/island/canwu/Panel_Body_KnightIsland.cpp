/*
 * Runs a board on which the player drags a finger through linked points to draw a figure. Bind
 * prepares the points, lines, Back button and drag triggers once; ShowView then starts a fresh
 * attempt and its timer. Each drag event is converted to board coordinates and passed to DragAt,
 * which draws the lines and takes new points into List_Int, the ordered path that Update also
 * reads to hide spare lines. A full path or an expired timer both end in Complete, which hides the
 * board and runs Action_Success once.
 */
#include "features/companions/island/canwu/Panel_Body_KnightIsland.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/canwu/Point_Body_KnightIsland.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZAD.h"

namespace {

// Bind, UpdatePoints and DragAt all find a point's light by this name, so a layout must use it
// too.
constexpr const char* kLight = "Image_Point_FG";
// A board without its layout: four columns and three rows, 100 units apart, point 0 top left.
constexpr float kGridStep = 100;

double Now() {
    const host::Engine* engine = host::Engine::Current();
    // Without an engine the clock stays at 0, so the timer in Update does not advance.
    return engine ? engine->Time().time : 0;
}

host::GameObject& Child(host::GameObject& parent, const std::string& name) {
    if (host::GameObject* found = parent.FindChild(name)) return *found;
    return host::GameObject::Create(name, &parent);
}

host::RectTransform& Rect(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

}  // namespace

void Panel_Body_KnightIsland::Bind() {
    if (!bound_.First()) return;
    host::GameObject& board = GetGameObject();
    host::RectTransform& rect = Rect(board);
    // A board with no size would give the finger nothing to touch, so it gets a default one.
    if (rect.SizeDelta() == glm::vec2(0, 0)) rect.SetSizeDelta({500, 400});
    // The board takes the finger over all of its rectangle.
    if (!board.GetComponent<host::Graphic>()) board.AddComponent<host::Image>();
    List_Points.clear();
    for (std::size_t i = 0; i < kPoints; ++i) {
        const std::string name = "Point_" + std::to_string(i);
        // Checked before Child, which would create the point and hide the difference. Points from
        // a layout keep their own place and size.
        const bool made = board.FindChild(name) == nullptr;
        host::GameObject& point = Child(board, name);
        if (made) {
            const float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
            // Centres the grid on the board: point 0 lands at (-150, 100), and point 6, in column
            // 2 and row 1, at (50, 0).
            point.GetTransform().SetLocalPosition({(column - 1.5f) * kGridStep, (1 - row) * kGridStep, 0});
            Rect(point).SetSizeDelta({30, 30});
        }
        host::GameObject& light = Child(point, kLight);
        // A light made here ignores the pointer, so that the drag reaches the board beneath it.
        if (!light.GetComponent<host::Image>()) light.AddComponent<host::Image>().raycastTarget = false;
        auto& marker = point.GetOrAddComponent<Point_Body_KnightIsland>();
        marker.FG = &light;
        marker.mProxy = KnightIslandProxy::Current();
        List_Points.emplace_back(&point);
    }
    const bool madeLine = board.FindChild(std::string("Image_Line")) == nullptr;
    host::GameObject& line = Child(board, "Image_Line");
    if (madeLine) {
        host::RectTransform& lineRect = Rect(line);
        // The pivot lies at the left end, so a line stretches and turns from its starting point;
        // DrawLine relies on this.
        lineRect.SetPivot({0, 0.5f});
        lineRect.SetSizeDelta({0, 6});
        line.AddComponent<host::Image>().raycastTarget = false;
    }
    lineTemplate = &line;
    // The template is active while it is copied and hidden afterwards, so only the copies are ever
    // drawn on.
    line.SetActive(true);
    List_Line.clear();
    host::GameObject* lineParent = line.Parent();
    for (std::int32_t i = 0; i < Count_Points; ++i) {
        host::GameObject& copy = host::GameObject::Instantiate(line, lineParent);
        copy.SetName("Image_Line_" + std::to_string(i));
        List_Line.emplace_back(&copy);
    }
    line.SetActive(false);

    const bool madeBack = board.FindChild(std::string("Btn_Back")) == nullptr;
    host::GameObject& back = Child(board, "Btn_Back");
    if (madeBack) {
        // At the board's top right, clear of the points.
        Rect(back).SetSizeDelta({60, 40});
        back.GetTransform().SetLocalPosition({rect.SizeDelta().x / 2 - 40, rect.SizeDelta().y / 2 - 30, 0});
    }
    if (!back.GetComponent<host::Button>()) {
        // A button without a graphic has nothing for the pointer to hit, so one is added where the
        // layout has none.
        if (!back.GetComponent<host::Image>()) back.AddComponent<host::Image>();
        back.AddComponent<host::Button>();
    }
    Btn_Back = back.GetComponent<host::Button>();
    host::Handle<Panel_Body_KnightIsland> self(this);
    // Back hides the board and reports through onBack; Action_Success is not run.
    BindClick(Btn_Back, self, [](Panel_Body_KnightIsland& live) {
        live.GetGameObject().SetActive(false);
        if (live.onBack) live.onBack();
    });

    auto& trigger = board.GetOrAddComponent<host::EventTrigger>();
    using Kind = host::EventTrigger::EventTriggerType;
    // Triggers are appended to the list, so binding twice would handle each drag twice; the guard
    // at the top of Bind prevents that.
    trigger.triggers.push_back({Kind::BeginDrag, [self](host::PointerEventData&) {
                                    if (Panel_Body_KnightIsland* live = self.Get()) live->OnDragEnter();
                                }});
    trigger.triggers.push_back({Kind::Drag, [self](host::PointerEventData& data) {
                                    if (Panel_Body_KnightIsland* live = self.Get()) live->OnDrag(data);
                                }});
    trigger.triggers.push_back({Kind::EndDrag, [self](host::PointerEventData&) {
                                    if (Panel_Body_KnightIsland* live = self.Get()) live->OnDragExit();
                                }});
    mProxy = KnightIslandProxy::Current();
}

void Panel_Body_KnightIsland::ShowView() {
    Bind();
    bFinish = false;
    // Complete switches Back off, so each showing has to switch it on again.
    if (host::Button* back = Btn_Back.Get()) back->interactable = true;
    // Restarts the time limit that Update measures.
    time = Now();
    List_Int.clear();
    UpdatePoints();
}

void Panel_Body_KnightIsland::UpdatePoints() {
    // Only the lights go out here; Update hides the lines once the path is shorter.
    for (const auto& point : List_Points) {
        host::GameObject* object = point.Get();
        if (!object) continue;
        if (host::GameObject* light = object->FindChild(std::string(kLight))) light->SetActive(false);
    }
}

void Panel_Body_KnightIsland::DrawLine(const glm::vec3& start, const glm::vec3& end, std::size_t i) {
    // There are only as many lines as Count_Points had at binding; a segment beyond them is not
    // drawn.
    if (i >= List_Line.size()) return;
    host::GameObject* line = List_Line[i].Get();
    if (!line) return;
    line->SetActive(true);
    line->GetTransform().SetLocalPosition(start);
    host::RectTransform& rect = Rect(*line);
    // Length and angle come from the difference of the ends, and the thickness is kept. From
    // (-150, 100) to (-50, 0) the line is about 141.4 long and turned by -45 degrees.
    const glm::vec2 along(end.x - start.x, end.y - start.y);
    rect.SetSizeDelta({glm::length(along), rect.SizeDelta().y});
    const float degrees = static_cast<float>(std::atan2(along.y, along.x) * 180.0 / 3.14159265358979323846);
    line->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void Panel_Body_KnightIsland::OnDragEnter() {
    // Each drag starts a new path; nothing carries over from the one before.
    List_Int.clear();
    bFinish = false;
    UpdatePoints();
}

void Panel_Body_KnightIsland::OnDrag(const host::PointerEventData& data) {
    // Pointer events carry canvas points; the board reads the finger's screen point as the root
    // canvas's camera sees it.
    const host::Camera* camera = UIManager::uiCamera();
    const glm::vec2 screen =
        host::RectTransformUtility::WorldToScreenPoint(camera, glm::vec3(data.position, 0));
    glm::vec2 p(0, 0);
    // When the screen point cannot be mapped onto the board, the event is ignored and the path
    // stays as it is.
    if (!host::RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(GetGameObject()), screen, camera,
                                                                        p))
        return;
    DragAt(p);
}

glm::vec3 Panel_Body_KnightIsland::PointAt(std::int32_t index) const {
    // An index off the board, or a point that is gone, gives the board's origin instead of
    // failing.
    if (index < 0 || static_cast<std::size_t>(index) >= List_Points.size()) return glm::vec3(0);
    const host::GameObject* point = List_Points[static_cast<std::size_t>(index)].Get();
    return point ? point->GetTransform().LocalPosition() : glm::vec3(0);
}

void Panel_Body_KnightIsland::DragAt(const glm::vec2& p) {
    Bind();
    // Taken before this call adds a point, so a path filled now is drawn in full and completed by
    // the next call.
    const std::size_t n = List_Int.size();
    const std::size_t need = static_cast<std::size_t>(std::max(Count_Points, 0));
    if (n >= 2) {
        for (std::size_t k = 1; k < n; ++k) DrawLine(PointAt(List_Int[k - 1]), PointAt(List_Int[k]), k - 1);
        if (n < need) DrawLine(PointAt(List_Int[n - 1]), glm::vec3(p, 0), n - 1);
    }
    if (n >= need && !bFinish) {
        Util_ZAD::LogZad("滑动成功发送消息！");
        // Without an action the full path just stays on the board, and the return keeps further
        // points from being added.
        if (Action_Success) Complete();
        return;
    }
    const std::vector<std::vector<std::int32_t>>* graph = mProxy ? &mProxy->List_Point() : nullptr;
    for (std::size_t i = 0; i < List_Points.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // A point can be in the path only once.
        if (std::find(List_Int.begin(), List_Int.end(), index) != List_Int.end()) continue;
        // The first point may be any on the board. After that the graph decides: with point 0
        // last, point 5 is accepted only if entry 0 of the graph lists 5.
        if (!List_Int.empty()) {
            const auto last = static_cast<std::size_t>(List_Int.back());
            // Without the model, or past its graph, no point may follow.
            if (!graph || last >= graph->size()) continue;
            const std::vector<std::int32_t>& next = (*graph)[last];
            if (std::find(next.begin(), next.end(), index) == next.end()) continue;
        }
        // The finger must be closer to the point's centre than Distance; exactly at Distance is
        // not enough.
        if (glm::distance(glm::vec3(p, 0), PointAt(index)) < static_cast<float>(Distance)) {
            if (host::GameObject* point = List_Points[i].Get())
                if (host::GameObject* light = point->FindChild(std::string(kLight))) light->SetActive(true);
            List_Int.push_back(index);
        } else if (List_Int.size() >= need) {
            break;
        }
    }
}

void Panel_Body_KnightIsland::OnDragExit() {
    bFinish = false;
    // Lifting the finger drops an unfinished path, so the figure has to be drawn in one drag.
    List_Int.clear();
    UpdatePoints();
}

void Panel_Body_KnightIsland::Update() {
    for (std::size_t i = List_Int.size(); i < List_Line.size(); ++i)
        if (host::GameObject* line = List_Line[i].Get()) line->SetActive(false);
    // Running out of time completes the board just as a full path does. With no action set nothing
    // happens, which also prevents a second completion.
    if (Now() - time > Timer && Action_Success) Complete();
}

void Panel_Body_KnightIsland::Complete() {
    bFinish = true;
    // Cleared before it runs, so that what it starts may set the next showing's action.
    const std::function<void()> action = std::move(Action_Success);
    // A moved-from function is not guaranteed to be empty, so it is cleared explicitly.
    Action_Success = nullptr;
    if (host::Button* back = Btn_Back.Get()) back->interactable = false;
    // Hidden before the action runs, so an action that shows the board again is not undone.
    GetGameObject().SetActive(false);
    if (action) action();
}

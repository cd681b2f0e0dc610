#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/OnceGuard.h"

class KnightIslandProxy;
namespace host {
class Button;
class GameObject;
struct PointerEventData;
}  // namespace host

// The pattern board of the comprehension: with one finger the player joins four of its twelve
// points, each next one a point the island's point graph allows after the last. Four points and a
// further movement, or ten seconds since the showing, complete it: the board hides itself and runs
// the owner's action once.
class Panel_Body_KnightIsland : public host::Component {
public:
    static constexpr std::size_t kPoints = 12;

    std::vector<host::Handle<host::GameObject>> List_Points;
    host::Handle<host::Button> Btn_Back;
    host::Handle<host::GameObject> lineTemplate;
    std::vector<host::Handle<host::GameObject>> List_Line;
    std::int32_t Count_Points = 4;
    std::int32_t Distance = 16;
    float Timer = 10;
    double time = 0;
    std::vector<std::int32_t> List_Int;
    bool bFinish = true;
    std::function<void()> Action_Success;
    KnightIslandProxy* mProxy = nullptr;
    // The owner's own reaction to the back button, after the board has hidden itself.
    std::function<void()> onBack;

    // The set-up: points "Point_0" to "Point_11" (each with its light "Image_Point_FG"), the line
    // "Image_Line" and "Btn_Back", built where the board lacks them; the line copies, the drag
    // handlers and the model. Once.
    void Bind();
    void ShowView();
    void UpdatePoints();
    void DrawLine(const glm::vec3& start, const glm::vec3& end, std::size_t i);

    void OnDragEnter();
    // A drag step with the finger at a screen point.
    void OnDrag(const host::PointerEventData& data);
    // The same step with the finger at a point of the board's own space.
    void DragAt(const glm::vec2& p);
    void OnDragExit();

protected:
    void Update() override;

private:
    void Complete();
    glm::vec3 PointAt(std::int32_t index) const;
    OnceGuard bound_;
};

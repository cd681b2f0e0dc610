#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "features/quests/games/SmallGameUnit.h"

namespace host {
class GameObject;
class Text;
}  // namespace host
class CircleEvent;
class CollisionEvent;

// The unlock pattern: the player presses a dot and draws through the others without lifting;
// every dot the growing line touches is joined in turn. On release the joined dots are compared
// with the given pattern: a match praises, moves the task on and closes; otherwise it says so and
// clears the grid. A release that joined nothing re-arms the grid quietly. No close button.
class UnLockGame : public SmallGameUnit {
public:
    static constexpr const char* kName = "UnLockGame";
    static constexpr int MaxClickCount = 9;
    static constexpr const char* kSolvedTip = "你真棒！你已成功完成了解密。";
    static constexpr const char* kFailedTip = "很遗憾，你没有解密成功，请参照左边示例图再尝试一下吧。";

    host::Handle<host::GameObject> m_lineTemplate;
    host::Handle<host::GameObject> m_lineParent;
    std::vector<host::Handle<CircleEvent>> m_buttons;
    host::Handle<CircleEvent> m_preClicked;
    host::Handle<host::GameObject> m_line;
    std::vector<host::Handle<host::GameObject>> m_lineList;
    bool m_doLine = false;
    bool m_clicked = false;
    host::Handle<CollisionEvent> m_ce;
    int m_crossNum = 0;
    host::Handle<host::Text> m_linePath;
    std::string m_givenLine;
    std::string m_selectedLine;
    int m_lineCount = 0;

    // Stores the pattern and re-arms the grid; false when the grid's parts are missing.
    bool SetGivenValue(const std::string& given);
    void ResetValue();
    void CheckIsRight();
    void CreateLine(glm::vec2 pos);
    void LianChengLine(glm::vec2 cur);
    void LineHasCollCircle(CircleEvent& ce);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool FindParts();
    CircleEvent* DotAt(glm::vec2 point) const;
    static glm::vec2 At(const host::GameObject& object);

    bool found_ = false;
    std::optional<glm::vec2> pointer_;
    glm::vec2 lastPointer_{0, 0};
};

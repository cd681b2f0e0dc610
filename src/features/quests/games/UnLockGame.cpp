/*
 * Runs a pattern lock: the player presses a dot and drags through others, and the names of the
 * dots crossed are joined into a string that must equal the given one. SetGivenValue has to
 * succeed first, as Update does nothing until the parts are found. Update tracks press and
 * release, and LateUpdate stretches the current line to the pointer. Each line carries a trigger
 * whose callback, LineHasCollCircle, records the dot and starts the next line there. Release
 * compares the strings and either finishes the game or clears the grid for another try.
 */
#include "features/quests/games/UnLockGame.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "features/quests/games/CircleEvent.h"
#include "features/quests/games/CollisionEvent.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/physics/BoxCollider2D.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

bool UnLockGame::FindParts() {
    // Success is remembered, so later calls cost nothing; after a failure the next call searches
    // again.
    if (found_) return true;
    host::GameObject& root = GetGameObject();
    m_linePath = small_game::FindComponent<host::Text>(root, "JieSuo/Path/LinePath", kName);
    m_lineParent = small_game::Find(root, "JieSuo/Lines", kName);
    m_lineTemplate = small_game::Find(root, "JieSuo/Lines/Line", kName);
    host::Handle<host::GameObject> grid = small_game::Find(root, "JieSuo/Grid", kName);
    if (!m_linePath || !m_lineParent || !m_lineTemplate || !grid) return false;
    m_buttons.clear();
    // Children of the grid without a CircleEvent are skipped, so decoration among the dots does no
    // harm.
    for (std::size_t i = 0; i < grid->ChildCount(); ++i)
        if (auto* dot = grid->GetChild(i).GetComponent<CircleEvent>()) m_buttons.emplace_back(dot);
    // The template line serves only as a model for CreateLine and must not show on the grid
    // itself.
    m_lineTemplate->SetActive(false);
    found_ = true;
    return true;
}

bool UnLockGame::SetGivenValue(const std::string& given) {
    if (!FindParts()) return false;
    m_givenLine = given;
    ResetValue();
    small_game::Say(kName, "draw the pattern of the example");
    return true;
}

// Returns the grid to its state before a stroke: no text, no recorded dots, no lines. The given
// pattern and the found parts stay, so the next press can start at once.
void UnLockGame::ResetValue() {
    m_doLine = false;
    if (host::Text* path = m_linePath.Get()) path->text.clear();
    m_clicked = false;
    m_preClicked = nullptr;
    m_selectedLine.clear();
    m_crossNum = 0;
    for (const host::Handle<CircleEvent>& dot : m_buttons)
        if (dot) dot->Clear();
    for (const host::Handle<host::GameObject>& line : m_lineList)
        if (line) host::Engine::Destroy(*line);
    // Emptied together with m_line and m_ce, which would otherwise still refer to lines just
    // destroyed.
    m_lineList.clear();
    m_line = nullptr;
    m_ce = nullptr;
}

glm::vec2 UnLockGame::At(const host::GameObject& object) {
    return glm::vec2(object.GetTransform().Position());
}

// Tests the point against each active dot's world rectangle; the first hit in grid order wins
// where rectangles overlap.
CircleEvent* UnLockGame::DotAt(glm::vec2 point) const {
    for (const host::Handle<CircleEvent>& dot : m_buttons) {
        if (!dot || !dot->GetGameObject().ActiveInHierarchy()) continue;
        const auto* rect = dot->GetGameObject().GetComponent<host::RectTransform>();
        if (rect && rect->WorldRect().Contains(point)) return dot.Get();
    }
    return nullptr;
}

void UnLockGame::Update() {
    if (!found_) return;
    const std::optional<glm::vec2> now = host::EventSystem::PressedPosition(0);
    // Press and release are changes between two updates: a position now and none before is a
    // press, none now and one before is a release. Holding gives neither, so a stroke starts once.
    const bool pressed = now && !pointer_;
    const bool released = !now && pointer_;
    pointer_ = now;
    // On release there is no position any more, so the last one is kept to tell whether the stroke
    // ended on a dot.
    if (now) lastPointer_ = *now;
    if (pressed && !m_clicked) {
        if (CircleEvent* dot = DotAt(*now)) {
            m_preClicked = dot;
            m_clicked = true;
            CreateLine(At(dot->GetGameObject()));
            m_doLine = true;
        }
    }
    if (released) {
        if (m_doLine) {
            m_doLine = false;
            if (!DotAt(lastPointer_) && m_lineCount <= 7 && !m_lineList.empty()) {
                if (m_lineList.back()) host::Engine::Destroy(*m_lineList.back());
                m_lineList.pop_back();
            }
        }
        CheckIsRight();
    }
}

void UnLockGame::LateUpdate() {
    if (m_doLine && pointer_) LianChengLine(*pointer_);
}

// Builds a line of zero length at the point, with the model's width, layer, sprite and colour;
// LianChengLine gives it length and direction afterwards.
void UnLockGame::CreateLine(glm::vec2 pos) {
    ++m_lineCount;
    const host::GameObject& model = *m_lineTemplate;
    const auto* modelRect = model.GetComponent<host::RectTransform>();
    const float width = modelRect ? modelRect->SizeDelta().x : 10;
    host::GameObject& line =
        host::GameObject::Create("line" + std::to_string(m_lineCount), m_lineParent.Get());
    line.SetLayer(model.Layer());
    auto& rect = line.GetOrAddComponent<host::RectTransform>();
    // It hangs from the end where it starts.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({width, 0});
    auto& image = line.AddComponent<host::Image>();
    if (const auto* modelImage = model.GetComponent<host::Image>()) {
        image.sprite = modelImage->sprite;
        image.color = modelImage->color;
    }
    image.raycastTarget = false;
    auto& box = line.AddComponent<host::BoxCollider2D>();
    box.isTrigger = true;
    // The trigger starts as flat as the picture and grows with it in LianChengLine; the two must
    // keep the same size for a dot to count where the line is seen to touch it.
    box.size = {width, 0};
    box.offset = {0, 0};
    line.GetTransform().SetPosition(glm::vec3(pos, 0));
    line.SetActive(true);
    m_lineList.emplace_back(&line);
    m_line = &line;
    auto& ce = line.AddComponent<CollisionEvent>();
    // The callback holds a handle, not a plain pointer, so a hit that arrives after the game is
    // gone is ignored.
    host::Handle<UnLockGame> self{this};
    ce.m_actIsColl = [self](CircleEvent& dot) {
        if (self) self->LineHasCollCircle(dot);
    };
    m_ce = &ce;
}

void UnLockGame::LianChengLine(glm::vec2 cur) {
    if (!m_preClicked || !m_line) return;
    const glm::vec2 start = At(m_preClicked->GetGameObject());
    const glm::vec2 along = cur - start;
    const float d = glm::length(along);
    auto* rect = m_line->GetComponent<host::RectTransform>();
    const float width = rect ? rect->SizeDelta().x : 10;
    if (rect) rect->SetSizeDelta({width, d});
    float angle = 0;
    // The angle is measured from straight down, the way an unrotated line hangs. The clamp keeps a
    // rounding error from pushing the cosine past 1, where acos gives no number, and a zero length
    // skips the division.
    if (d > 0)
        angle =
            std::acos(std::clamp(glm::dot(glm::vec2(0, -1), along / d), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    // acos gives only 0 to 180, so the side comes from x: a pointer straight to the right gives
    // 90, straight to the left -90.
    if (cur.x < start.x) angle = -angle;
    m_line->GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, angle));
    if (auto* box = m_line->GetComponent<host::BoxCollider2D>()) {
        box->size = {width, d};
        // The line hangs from its top end, so the box centre lies half a length below it: length
        // 10 gives offset -5 and covers 0 to -10.
        box->offset = {0, -d / 2};
    }
}

void UnLockGame::LineHasCollCircle(CircleEvent& ce) {
    ++m_crossNum;
    const std::string name = ce.GetGameObject().Name();
    if (host::Text* path = m_linePath.Get()) path->text += name + " - >";
    // The dot's object name is its symbol in the pattern: crossing 7 and then 4 makes "74", so the
    // names in the template have to match those in the given string.
    m_selectedLine += name;
    // The first hit is the dot the stroke began on, whose line already exists; it is recorded but
    // starts no second one. Hits after the release add no lines either.
    if (m_crossNum == 1 || !m_doLine) return;
    // Snaps the finished line to the centre of the dot before the next one starts there.
    LianChengLine(At(ce.GetGameObject()));
    if (m_crossNum <= 8) {
        // The start dot moves on before the new line is stretched, since LianChengLine measures
        // from m_preClicked. Hits 2 to 8 get here; the ninth clears it, which stops further
        // stretching.
        m_preClicked = &ce;
        CreateLine(At(ce.GetGameObject()));
    } else {
        m_preClicked = nullptr;
    }
}

void UnLockGame::CheckIsRight() {
    if (m_selectedLine.empty()) {
        // Nothing joined: the grid takes a new stroke.
        ResetValue();
        return;
    }
    // The whole string must match in order: for "7418369", neither "741836" nor the reverse
    // "9638147" passes.
    if (m_selectedLine == m_givenLine) {
        small_game::Tip(kSolvedTip);
        // The task moves on first, because closing may take this game down with its screen.
        CompleteGame();
        CloseGame();
        return;
    }
    small_game::Tip(kFailedTip);
    ResetValue();
}

/*
 * Runs drawers once a frame and records the controls they draw instead of rendering them.
 * AddDrawer hooks RunEvent to the engine; RunEvent calls the drawers, whose control calls append
 * to recording, and then makes that list the last event. PressButton queues a label seen in the
 * last event, and Button answers true for it during the next one. The state is one shared static
 * without a lock.
 */
#include "host/gui/Gui.h"

#include <algorithm>

#include "host/scene/Component.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"

namespace host {
namespace {

struct Entry {
    int id = 0;
    Handle<Component> owner;
    Gui::Drawer draw;
};

struct State {
    std::vector<Entry> drawers;
    int nextId = 1;
    // The kept object whose late-frame callback runs the GUI event; it goes with its engine.
    Handle<GameObject> runner;
    std::vector<GuiControl> recording;
    std::vector<GuiControl> last;
    std::string pressed;
    bool pressTaken = false;
    glm::vec4 color{1, 1, 1, 1};
    int depth = 0;
    GuiStyle button;
    GuiStyle label{0, {1, 1, 1, 1}, false};
    GuiStyle textField;
};

State& S() {
    static State state;
    return state;
}

// One GUI event per frame, after the late-frame callbacks, on the engine in use.
void Hook() {
    State& s = S();
    Engine* engine = Engine::Current();
    // One runner serves the drawers together. Without an engine nothing is hooked, and the next
    // AddDrawer tries again.
    if (!engine || s.runner) return;
    GameObject& runner = GameObject::Create("Debug GUI");
    engine->Scenes().DontDestroyOnLoad(runner);
    s.runner = &runner;
    engine->AddLateFrameCallback([] { Gui::RunEvent(); }, Handle<Object>(&runner));
}

// Copies the colour and depth of the moment, so later changes leave recorded controls alone.
void Record(GuiKind kind, GuiRect rect, std::string text, const GuiStyle& style) {
    State& s = S();
    s.recording.push_back(GuiControl{kind, rect, std::move(text), s.color, style.textColor, style.fontSize,
                                     style.background, s.depth});
}

}  // namespace

int Gui::AddDrawer(Component& owner, Drawer draw) {
    Hook();
    State& s = S();
    const int id = s.nextId++;
    s.drawers.push_back(Entry{id, Handle<Component>(&owner), std::move(draw)});
    return id;
}

void Gui::RemoveDrawer(int id) {
    auto& drawers = S().drawers;
    drawers.erase(std::remove_if(drawers.begin(), drawers.end(), [id](const Entry& e) { return e.id == id; }),
                  drawers.end());
}

glm::vec4 Gui::color() { return S().color; }
void Gui::SetColor(glm::vec4 value) { S().color = value; }
GuiStyle& Gui::button() { return S().button; }
GuiStyle& Gui::label() { return S().label; }
GuiStyle& Gui::textField() { return S().textField; }

void Gui::BeginArea(GuiRect rect) { Record(GuiKind::Area, rect, {}, GuiStyle{0, S().color, false}); }

bool Gui::Button(GuiRect rect, const std::string& text) {
    State& s = S();
    Record(GuiKind::Button, rect, text, s.button);
    // The first button drawn with the label takes the press; a second one with the same text gets
    // false.
    if (s.pressTaken || s.pressed.empty() || s.pressed != text) return false;
    s.pressTaken = true;
    return true;
}

void Gui::Label(GuiRect rect, const std::string& text, const GuiStyle& style) {
    Record(GuiKind::Label, rect, text, style);
}

void Gui::DrawTexture(GuiRect rect, const std::string& texture) {
    Record(GuiKind::Texture, rect, texture, GuiStyle{0, S().color, false});
}

int Gui::depth() { return S().depth; }
void Gui::SetDepth(int value) { S().depth = value; }

void Gui::TextField(GuiRect rect, const std::string& text) {
    Record(GuiKind::TextField, rect, text, S().textField);
}

// Hands the position back unchanged; nothing scrolls here.
glm::vec2 Gui::BeginScrollView(GuiRect rect, glm::vec2 scrollPosition) {
    Record(GuiKind::ScrollView, rect, {}, GuiStyle{0, S().color, true});
    return scrollPosition;
}

const std::vector<GuiControl>& Gui::LastEvent() { return S().last; }

bool Gui::PressButton(const std::string& label) {
    const auto& last = S().last;
    const bool drawn = std::any_of(last.begin(), last.end(), [&](const GuiControl& c) {
        return c.kind == GuiKind::Button && c.text == label;
    });
    // A second press before the next event replaces the first.
    if (drawn) S().pressed = label;
    return drawn;
}

void Gui::RunEvent() {
    State& s = S();
    s.recording.clear();
    s.pressTaken = false;
    // Each event starts from the default colour, as drawers set theirs for what follows.
    s.color = {1, 1, 1, 1};
    s.depth = 0;
    // A drawer may add or remove drawers: run over a copy of the ids.
    std::vector<int> ids;
    for (const Entry& e : s.drawers) ids.push_back(e.id);
    for (int id : ids) {
        // Looked up afresh by id, because an earlier drawer may have shifted or removed entries.
        // Drawers added meanwhile wait for the next event.
        auto it =
            std::find_if(s.drawers.begin(), s.drawers.end(), [id](const Entry& e) { return e.id == id; });
        if (it == s.drawers.end()) continue;
        if (!it->owner) {
            s.drawers.erase(it);
            continue;
        }
        // Skipped for this event but kept, unlike a drawer whose owner is gone.
        if (!it->owner->IsActiveAndEnabled()) continue;
        // A copy, since the drawer may remove itself or grow the vector while it runs.
        const Drawer draw = it->draw;
        draw();
    }
    s.last = std::move(s.recording);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.recording.clear();
    // A press that no button took is dropped here, so it lasts one event.
    s.pressed.clear();
}

// Ids start again at 1, so ids handed out before must not be used afterwards.
void Gui::ResetForTests() { S() = State{}; }

}  // namespace host

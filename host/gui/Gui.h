#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace host {

class Component;

struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const GuiRect&) const = default;
};

enum class GuiKind { Area, Button, Label, TextField, ScrollView, Texture };

// One control of a GUI event as a renderer would draw it. Rectangles are screen pixels from the
// top left, as the drawer gave them.
struct GuiControl {
    GuiKind kind = GuiKind::Label;
    GuiRect rect;
    std::string text;
    glm::vec4 color{1, 1, 1, 1};      // the GUI colour the control was drawn with
    glm::vec4 textColor{1, 1, 1, 1};  // its style's text colour
    int fontSize = 0;                 // its style's font size; 0 the default
    bool background = true;           // whether its style draws a background
    int depth = 0;                    // the GUI depth it was drawn at; lower draws on top
};

struct GuiStyle {
    int fontSize = 0;
    glm::vec4 textColor{1, 1, 1, 1};
    bool background = true;
};

// The immediate-mode debug GUI, kept as state. Once per frame, after the late-frame step, a GUI
// event runs every drawer whose owner is active and enabled, in the order added; each control a
// drawer makes is recorded, so that tests and dumps see what would be drawn and tests can press a
// button by its label. Main thread only.
class Gui {
public:
    using Drawer = std::function<void()>;

    // The drawer is dropped once its owner is destroyed. Returns an id for RemoveDrawer (never 0).
    static int AddDrawer(Component& owner, Drawer draw);
    static void RemoveDrawer(int id);

    // For drawers.
    static glm::vec4 color();
    static void SetColor(glm::vec4 value);
    static GuiStyle& button();
    static GuiStyle& label();
    static GuiStyle& textField();
    static void BeginArea(GuiRect rect);
    static void EndArea() {}
    // True in the event after PressButton named this label (the first such button only).
    static bool Button(GuiRect rect, const std::string& text);
    static void Label(GuiRect rect, const std::string& text, const GuiStyle& style);
    static void Label(GuiRect rect, const std::string& text) { Label(rect, text, label()); }
    static void TextField(GuiRect rect, const std::string& text);
    static glm::vec2 BeginScrollView(GuiRect rect, glm::vec2 scrollPosition);
    static void EndScrollView() {}
    // A texture by name stretched over the rectangle, tinted by the GUI colour.
    static void DrawTexture(GuiRect rect, const std::string& texture);
    static int depth();
    static void SetDepth(int value);

    // The controls of the last GUI event, in drawing order.
    static const std::vector<GuiControl>& LastEvent();
    // Presses the button of that label in the next GUI event; false when the last event drew none.
    static bool PressButton(const std::string& label);
    // Runs a GUI event now (the frame runs one on its own).
    static void RunEvent();
    static void ResetForTests();
};

}  // namespace host

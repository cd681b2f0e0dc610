#pragma once

#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/scene/ObjectCopies.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetComponent.h"
#include "host/widgets/WidgetEvent.h"

namespace host {

class RectTransform;

// A widget the player operates. It answers only while interactable, enabled, active and under no
// canvas group that forbids interaction.
//
// A press selects it (when it can be operated); it has nothing of its own to do then.
class Selectable : public Component, public ISelectHandler, public IDeselectHandler {
public:
    bool interactable = true;
    // The graphic that shows the widget's state (usually an Image on the same object).
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    virtual const char* Kind() const = 0;
    virtual std::string Describe() const { return {}; }
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}

protected:
    void RetargetCopy(const ObjectCopies& copies) override;
    // The settings a copy takes over (the target graphic follows once the tree is copied).
    void CopySettingsTo(Selectable& copy) const;
};

// A button is pressed while a finger that went down on it is held over it; with the sprite swap
// its target image shows the pressed sprite then.
class Button : public Selectable,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    // How the button shows that it is pressed: not at all, or (SpriteSwap) by its target image
    // showing the pressed sprite in place of its own.
    enum class Transition { None, SpriteSwap };
    struct SpriteState {
        Sprite pressedSprite;
    };

    WidgetEvent<> onClick;
    Transition transition = Transition::None;
    SpriteState spriteState;

    bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    const char* Kind() const override { return "Button"; }

protected:
    void OnDisable() override;
    Component* CopyTo(GameObject& object) const override;

private:
    void ShowState();

    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    WidgetEvent<bool> onValueChanged;
    Handle<ToggleGroup> group;

    bool IsOn() const { return isOn_; }
    // Sets the state and tells the listeners when it changed; a toggle in a group switches the
    // others of the group off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(PointerEventData& data) override;
    const char* Kind() const override { return "Toggle"; }
    std::string Describe() const override { return isOn_ ? "on" : "off"; }

protected:
    Component* CopyTo(GameObject& object) const override;
    void RetargetCopy(const ObjectCopies& copies) override;

private:
    bool isOn_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Switches every toggle of the group but the given one off.
    void NotifyToggleOn(Toggle& toggle);
    // Switches every toggle of the group off, telling the listeners of each that was on; the group
    // then has none on even when it does not allow switching off.
    void SetAllTogglesOff();

private:
    std::vector<Handle<Toggle>> toggles_;
};

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    WidgetEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear of a change.
    void SetValue(float value);
    float NormalizedValue() const;

    const char* Kind() const override { return "Slider"; }
    std::string Describe() const override;

private:
    float value_ = 0;
};

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    // 0: no limit. Counted in code points.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    // A read-only field still takes the focus and shows its text, but typing changes nothing;
    // the game may still set its text.
    bool readOnly = false;
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;
    // Focus gained and lost.
    WidgetEvent<> onSelect;
    WidgetEvent<> onDeselect;
    Handle<Text> textComponent;
    Handle<Text> placeholder;

    const std::string& GetText() const { return text_; }
    // Takes the text as typed, cut to the character limit and filtered by the content type; what a
    // player cannot type (malformed UTF-8, control characters) is left out.
    void SetText(const std::string& text);
    // What the player typed, then the end of editing; nothing while read-only or not interactable.
    void Type(const std::string& text);
    bool IsFocused() const { return focused_; }
    // Takes the focus (while interactable) or gives it up; each tells its listeners on a change.
    void Select();
    void Deselect();

    void OnPointerClick(PointerEventData& data) override;
    const char* Kind() const override { return "InputField"; }
    std::string Describe() const override;

private:
    std::string Filter(const std::string& text) const;

    std::string text_;
    bool focused_ = false;
};

// A scrolling viewport over a content rectangle. Positions are normalised: 0 bottom/left, 1
// top/right.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    // Clamped keeps the content inside the view while dragging; Unrestricted lets it go anywhere;
    // Elastic lets a drag pull it past either end (the position then reads below 0 or above 1,
    // as if the content were at least one unit taller than the view) and puts it back in range
    // when the drag ends.
    enum class MovementType { Clamped, Unrestricted, Elastic };
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    WidgetEvent<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    glm::vec2 ViewSize() const;
};

// Clips the graphics under it to its rectangle, for hits as for drawing.
class Mask : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Mask; }
    bool showMaskGraphic = true;
};
class RectMask2D : public WidgetComponent {
public:
    Role WidgetRole() const override { return Role::Mask; }
};

}  // namespace host

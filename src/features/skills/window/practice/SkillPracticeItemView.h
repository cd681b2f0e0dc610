#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/press/UIScale.h"
#include "ui/view/DeclaredView.h"

class SkillPracticeView;
struct TrainVO;

// One practice row's cell: an editable part (increase, decrease, the input box with the count,
// the value) while the player has points to place, a read-only part (the value and the count in
// parentheses) otherwise. A cell of groups 2 and 3 locks until the earlier groups hold its row's
// points; a lock takes back what was placed in it.
class SkillPracticeItemView : public DeclaredView<SkillPracticeItemView> {
public:
    host::Text* m_name = nullptr;
    host::Image* m_edit = nullptr;
    host::Button* m_increaseBtn = nullptr;
    host::Button* m_decreaseBtn = nullptr;
    host::Button* m_inputBtn = nullptr;
    host::Text* m_count = nullptr;
    host::Text* m_value = nullptr;
    host::Image* m_readOnly = nullptr;
    host::Text* m_readOnlyValue = nullptr;
    host::Text* m_readOnlyCount = nullptr;
    host::Image* m_changeColorSample = nullptr;

    static auto Widgets() {
        using V = SkillPracticeItemView;
        return std::array{
            Widget<&V::m_name>("Name"),
            Widget<&V::m_edit>("Edit"),
            Widget<&V::m_increaseBtn>("Edit/BtnIncrease"),
            Widget<&V::m_decreaseBtn>("Edit/BtnDecrease"),
            Widget<&V::m_inputBtn>("Edit/Input"),
            Widget<&V::m_count>("Edit/Input/Count"),
            Widget<&V::m_value>("Edit/Value"),
            Widget<&V::m_readOnly>("ReadOnly"),
            Widget<&V::m_readOnlyValue>("ReadOnly/Value"),
            Widget<&V::m_readOnlyCount>("ReadOnly/Count"),
            Widget<&V::m_changeColorSample>("ChangeColor"),
        };
    }

    std::int32_t m_skillId = 0;
    std::int32_t m_attrGrade = 0;
    std::int32_t m_stepPoint = 0;
    float m_percentPerPoint = 0;
    std::int64_t m_keyboard = 0;
    glm::vec4 m_changeColor{1, 1, 1, 1};
    glm::vec4 m_iniColor{1, 1, 1, 1};
    std::function<void(host::GameObject*)> m_actClicked;

    // Finds the widgets, reads the two colours and binds the buttons, once.
    void Build(SkillPracticeView& page);
    // Puts back what the page's filling and gating change, as the template made it, so that a
    // rebuild can fill the cell again in place and show what a new cell would; the number typed on
    // the keypad stays, as the keypad's target does.
    void Renew();
    void SetItem(const std::string& name);
    void SetSkillPoint(std::int32_t point);
    void Show(bool isEnough);
    void HideAll();
    // Both value texts.
    void SetValue(double value);
    void SetValueText(const std::string& text);
    void SetValueColor(bool changed);
    double EditableValue() const;
    double ReadOnlyValue() const;
    std::int32_t Count() const { return count_; }

    void IncreaseBtnOnClick();
    void DecreaseBtnOnClick();
    void InputBtnOnClick();
    void SetCount(std::int32_t value);
    void SetPoint(std::int32_t value, std::int32_t tempValue);
    void UpdateButtonState();

private:
    TrainVO* Train() const;
    void SetUsable(bool usable);
    std::int32_t GroupCap() const;

    // The template's colours of the two value texts, which the filling and the gating change.
    struct Made {
        glm::vec4 valueColor{1, 1, 1, 1};
        glm::vec4 readOnlyValueColor{1, 1, 1, 1};
    };

    SkillPracticeView* page_ = nullptr;
    std::int32_t count_ = 0;
    bool built_ = false;
    Made made_;
    // The press-scale effects of increase and decrease.
    std::array<host::Handle<UIScale>, 2> scales_;
};

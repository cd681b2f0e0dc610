/*
 * Runs one cell in which points are placed on a skill, by two step buttons or by the keypad. Build
 * comes first, since it sets the page and the widgets the other methods use. Committed points are
 * read from curTrainSkillList and pending ones kept in tempTrainSkillList, while count_ holds the
 * shown total. An accepted click or key updates the pending list, the texts and the totals of
 * groups 1 and 2 in the shared TrainVO, and then has the page refresh its buttons.
 */
#include "features/skills/window/practice/SkillPracticeItemView.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/TrainVO.h"
#include "features/skills/window/practice/PracticeParams.h"
#include "features/skills/window/practice/SkillPracticeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

// The pointer leads into the vector and is good only until the list grows, so callers use it at
// once. With a duplicated id the first entry counts.
TrainVO::Pair* PairOf(std::vector<TrainVO::Pair>& list, std::int32_t id) {
    for (TrainVO::Pair& pair : list)
        if (pair.id == id) return &pair;
    return nullptr;
}

}  // namespace

void SkillPracticeItemView::Build(SkillPracticeView& page) {
    // Set before the guard, so that a repeated call can move the cell to another page without
    // binding its buttons twice.
    page_ = &page;
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    // The template's hidden sample holds the colour of a changed value; the editable value text
    // holds the normal one.
    m_changeColor = m_changeColorSample->color;
    m_changeColorSample->GetGameObject().SetActive(false);
    m_iniColor = m_value->color;
    host::Handle<SkillPracticeItemView> self(this);
    BindClick(m_increaseBtn, self, &SkillPracticeItemView::IncreaseBtnOnClick);
    BindClick(m_decreaseBtn, self, &SkillPracticeItemView::DecreaseBtnOnClick);
    BindClick(m_inputBtn, self, &SkillPracticeItemView::InputBtnOnClick);
    // Looked up once: every rebuild and every gating switches them.
    scales_ = {host::Handle<UIScale>(&m_increaseBtn->GetGameObject().GetOrAddComponent<UIScale>()),
               host::Handle<UIScale>(&m_decreaseBtn->GetGameObject().GetOrAddComponent<UIScale>())};
    // Kept apart from m_iniColor, as the read-only text may have a colour of its own in the
    // template.
    made_.valueColor = m_value->color;
    made_.readOnlyValueColor = m_readOnlyValue->color;
}

void SkillPracticeItemView::Renew() {
    m_skillId = 0;
    m_attrGrade = 0;
    m_stepPoint = 0;
    m_percentPerPoint = 0;
    m_value->color = made_.valueColor;
    m_readOnlyValue->color = made_.readOnlyValueColor;
    // The buttons keep their state: nothing changes a group-1 cell's, and the gating that ends
    // every rebuild sets those of groups 2 and 3, whose cells come from another template. Switching
    // the press-scale effects back and forth would wake the engine's start pass each time.
}

TrainVO* SkillPracticeItemView::Train() const { return page_ ? page_->Train() : nullptr; }

void SkillPracticeItemView::SetItem(const std::string& name) { m_name->text = name; }

void SkillPracticeItemView::SetSkillPoint(std::int32_t point) {
    count_ = point;
    // Written into the texts in place: every rebuild sets each cell's count once or twice.
    char digits[12];
    // The longest value, "-2147483648", takes 11 of the 12 characters. to_chars adds no
    // terminator, so the length comes from the returned end.
    const char* end = std::to_chars(digits, digits + sizeof digits, point).ptr;
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    m_count->text.assign(number);
    std::string& readOnly = m_readOnlyCount->text;
    readOnly.assign(1, '(');
    readOnly.append(number);
    readOnly.push_back(')');
    m_readOnlyCount->color = point != 0 ? m_changeColor : m_iniColor;
}

void SkillPracticeItemView::Show(bool isEnough) {
    m_edit->GetGameObject().SetActive(isEnough);
    m_readOnly->GetGameObject().SetActive(!isEnough);
}

void SkillPracticeItemView::HideAll() {
    host::GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.GetChild(i).SetActive(false);
}

void SkillPracticeItemView::SetValue(double value) { SetValueText(PracticeParams::PercentText(value)); }

void SkillPracticeItemView::SetValueText(const std::string& text) {
    m_value->text = text;
    m_readOnlyValue->text = text;
}

void SkillPracticeItemView::SetValueColor(bool changed) {
    m_value->color = changed ? m_changeColor : m_iniColor;
}

double SkillPracticeItemView::EditableValue() const {
    return PracticeParams::NumberBeforePercent(m_value->text);
}

double SkillPracticeItemView::ReadOnlyValue() const {
    return PracticeParams::NumberBeforePercent(m_readOnlyValue->text);
}

// The cap is the group's limit list read at the group's current grade: with limits 5, 10, 15 and
// grade 1 it is 10. A grade past the list gives 0, and IncreaseBtnOnClick then refuses even the
// first point, since a count of 0 already reaches the cap.
std::int32_t SkillPracticeItemView::GroupCap() const {
    const TrainVO* train = Train();
    if (!train) return 0;
    switch (m_attrGrade) {
        case 1:
            return PracticeParams::At(train->firstTrainLimit, train->m_firstTrainGrade);
        case 2:
            return PracticeParams::At(train->secondTrainLimit, train->m_secondTrainGrade);
        case 3:
            return PracticeParams::At(train->thirdTrainLimit, train->m_thirdTrainGrade);
        default:
            return 0;
    }
}

void SkillPracticeItemView::IncreaseBtnOnClick() {
    TrainVO* train = Train();
    if (!page_ || !train) return;
    const std::int32_t free = page_->FreePoint();
    if (free < 1) return;
    if (count_ >= GroupCap()) {
        PopTips::ShowPopTips("加点已达上限");
        return;
    }
    page_->SetFreePoint(free - 1);
    if (TrainVO::Pair* pending = PairOf(train->tempTrainSkillList, m_skillId))
        ++pending->value;
    else
        train->tempTrainSkillList.emplace_back(m_skillId, 1);
    SetSkillPoint(count_ + 1);
    // The sum starts from the shown text, thus from a figure with one decimal: "2.5%" and 0.5 per
    // point give "3.0%".
    SetValue(EditableValue() + m_percentPerPoint);
    SetValueColor(true);
    if (m_attrGrade == 1) ++train->m_firstTrainSkillsPoint;
    if (m_attrGrade == 2) ++train->m_secondTrainSkillsPoint;
    page_->UpdateButtonState();
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{248});
}

void SkillPracticeItemView::DecreaseBtnOnClick() {
    TrainVO* train = Train();
    if (!page_ || !train) return;
    // A used-up entry stays in the list with value 0, so finding one does not yet mean there is a
    // point to take back.
    TrainVO::Pair* pending = PairOf(train->tempTrainSkillList, m_skillId);
    // Committed points cannot be taken back.
    if (count_ == 0 || !pending || pending->value <= 0) return;
    if (pending->value == 1) SetValueColor(false);
    page_->SetFreePoint(page_->FreePoint() + 1);
    --pending->value;
    SetSkillPoint(count_ - 1);
    const double value = EditableValue() - m_percentPerPoint;
    if (value <= 0)
        SetValueText("0.0%");
    else
        SetValue(value);
    if (m_attrGrade == 1) --train->m_firstTrainSkillsPoint;
    if (m_attrGrade == 2) --train->m_secondTrainSkillsPoint;
    page_->UpdateButtonState();
    // The normal colour set above lasts only when the count has come down to 0.
    if (count_ != 0) SetValueColor(true);
}

void SkillPracticeItemView::InputBtnOnClick() {
    if (!page_) return;
    host::GameObject& anchor = page_->m_keyboardAnchor->GetGameObject();
    NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, &anchor, SkillPracticeView::kKeyboardSource);
    // Each opening starts a new number; the click itself leaves the shown count as it is.
    m_keyboard = 0;
    // The keypad opens below a cell in the upper half, above one in the lower half.
    const glm::vec3 at = GetTransform().Position();
    anchor.GetTransform().SetPosition(at + glm::vec3(0, at.y > 0 ? -150.0f : 150.0f, 0));
    if (m_actClicked) m_actClicked(&m_inputBtn->GetGameObject());
}

// Keys 0 to 9 append a digit and 10 removes the last one: after 1, key 2 gives 12, and key 10 then
// gives 1 again. The number is the wanted total, committed points included, and both limits are
// tested before the list or the texts change.
void SkillPracticeItemView::SetCount(std::int32_t value) {
    TrainVO* train = Train();
    if (!page_ || !train || value < 0 || value > 10) return;
    // A refused digit restores the number before it, while a refused deletion leaves 0.
    std::int64_t fallback = 0;
    if (value == 10) {
        m_keyboard /= 10;
    } else {
        fallback = m_keyboard;
        m_keyboard = m_keyboard * 10 + value;
    }
    // Passing this test keeps the number within 32 bits, so the cast below loses nothing and the
    // next digit cannot overflow m_keyboard.
    if (m_keyboard > std::min<std::int64_t>(page_->FreePoint(), GroupCap())) {
        m_keyboard = fallback;
        PopTips::ShowPopTips("已到达点数上限");
        return;
    }
    const TrainVO::Pair* committed = PairOf(train->curTrainSkillList, m_skillId);
    // Without points committed nothing is refused here.
    if (committed && committed->value >= m_keyboard) {
        m_keyboard = fallback;
        PopTips::ShowPopTips("已到达点数下限");
        return;
    }
    // SetPoint overwrites count_, so the old count is saved for the totals: going from 5 to 2 adds
    // -3.
    const std::int32_t old = count_;
    SetPoint(static_cast<std::int32_t>(m_keyboard), committed ? committed->value : 0);
    if (m_attrGrade == 1) train->m_firstTrainSkillsPoint += count_ - old;
    if (m_attrGrade == 2) train->m_secondTrainSkillsPoint += count_ - old;
    page_->UpdateButtonState();
}

// value is the new total and tempValue the committed part of it; the list stores the difference,
// so 7 with 3 committed leaves 4 pending. The percentage moves by the change in count: from 4 to 7
// at 0.5 per point adds 1.5. ReadOnlyValue can serve as the start because SetValueText writes both
// texts alike.
void SkillPracticeItemView::SetPoint(std::int32_t value, std::int32_t tempValue) {
    TrainVO* train = Train();
    if (!train) return;
    if (TrainVO::Pair* pending = PairOf(train->tempTrainSkillList, m_skillId))
        pending->value = value - tempValue;
    else
        train->tempTrainSkillList.emplace_back(m_skillId, value - tempValue);
    const std::int32_t old = count_;
    SetSkillPoint(value);
    const double step = std::abs(static_cast<double>(value) - old) * m_percentPerPoint;
    SetValue(ReadOnlyValue() + (value < old ? -step : step));
    SetValueColor(true);
}

void SkillPracticeItemView::SetUsable(bool usable) {
    for (host::Button* button : {m_increaseBtn, m_decreaseBtn, m_inputBtn}) button->interactable = usable;
    for (const host::Handle<UIScale>& handle : scales_)
        if (UIScale* scale = handle.Get()) scale->SetEnabled(usable);
}

// Group 1 is never locked. Group 3 needs the first two totals together to reach m_stepPoint, group
// 2 the first alone: with a step of 10, totals of 6 and 3 keep a group-3 cell locked, and one more
// point opens it. The sum is widened to 64 bits so that it cannot overflow.
void SkillPracticeItemView::UpdateButtonState() {
    TrainVO* train = Train();
    if (!train || m_attrGrade == 1) return;
    bool locked = false;
    if (m_attrGrade == 3) {
        locked = static_cast<std::int64_t>(train->m_firstTrainSkillsPoint) + train->m_secondTrainSkillsPoint <
                 m_stepPoint;
    } else if (m_attrGrade == 2) {
        locked = train->m_firstTrainSkillsPoint < m_stepPoint;
        if (locked) {
            // Group 3's test adds this shared total, so the order in which the cells are updated
            // affects its result.
            train->m_secondTrainSkillsPoint = 0;
            m_value->color = m_iniColor;
            m_readOnlyValue->color = m_iniColor;
        }
    }
    if (!locked) {
        SetUsable(true);
        return;
    }
    SetUsable(false);
    if (TrainVO::Pair* pending = PairOf(train->tempTrainSkillList, m_skillId)) {
        // The entry is kept at 0 rather than erased; DecreaseBtnOnClick treats that like no entry.
        pending->value = 0;
        count_ = 0;
        m_count->text = "0";
    }
    SetValueText("0.0%");
}

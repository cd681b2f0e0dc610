/*
 * Fills the GM window and polls its input fields. Start writes the fixed captions and the starting
 * date; Update then compares each entry, date and time field's focus with a stored flag, so an
 * action follows only the change from unfocused to focused. Rows puts the scroll component on the
 * result list at the first request and lets GMRenderer make its rows. Rows, SetListShown, Start
 * and Update call DeclareWidgets before they read the widget pointers.
 */
#include "map/devtools/GMView.h"

#if CLIENT_DEV_TOOLS

#include <string>

#include "base/time/DateTime.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/errors/ServerMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/GMRenderer.h"

namespace {

constexpr float kRowHeight = 40;
constexpr float kListHeight = 400;

void Fill(host::InputField* field, std::int32_t value) {
    if (field) field->SetText(std::to_string(value));
}

// The server clock as the window shows it: "2019/5/3 8:05:09".
std::string DateTimeText(const DateTime& at) {
    // Pads to two digits, so 5 gives "05" and 12 stays "12". Only minutes and seconds go through
    // it.
    const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(at.year) + "/" + std::to_string(at.month) + "/" + std::to_string(at.day) + " " +
           std::to_string(at.hour) + ":" + two(at.minute) + ":" + two(at.second);
}

}  // namespace

// Start writes entry i to funcTexts[i], so the order must follow the button numbers: index 0 is
// the caption of func1, index 11 that of func12.
const std::array<const char*, GMView::kFunctions>& GMView::FunctionLabels() {
    static const std::array<const char*, kFunctions> labels = {
        "升一级",   "升十级",   "1亿所有货币", "移动加速", "50活跃度", "一键牛逼",
        "快速通关", "解锁背包", "日志开关",    "开启功能", "暂未开放", "还原时间"};
    return labels;
}

const char* GMView::HelpText() {
    return "F1 - 升一级\nF2 - 1亿所有货币\nF3 - 结算当前副本(成功)\nF4 - 结算当前副本(失败)\nF5 - 复活\n"
           "F6 - 无\nF7 - 死亡\nF8 - 一键牛逼\nF9 - 无\nF10 - 升十级\nF11 - 移动加速\nF12 - 布怪编辑器";
}

// A type outside the five enumerators ends in null, and a field that is not bound yet is null as
// well.
host::InputField* GMView::EntryField(LIST_TYPE type) const {
    switch (type) {
        case LIST_TYPE::ITEM:
            return itemInputField;
        case LIST_TYPE::TASK:
            return taskInputField;
        case LIST_TYPE::MONSTER:
            return monsterInputField;
        case LIST_TYPE::SCENE:
            return sceneInputField;
        case LIST_TYPE::DUNGEON:
            return dungeonInputField;
    }
    return nullptr;
}

void GMView::BindFunctions() {
    // The numbered buttons are declared here by built paths, apart from the Widgets table; the
    // flag keeps a repeated call from declaring them again.
    if (functionsBound_) return;
    functionsBound_ = true;
    for (int n = 1; n <= kFunctions; ++n) {
        // Widget names count from 1 and the arrays from 0: n = 12 binds "btnGroup/func12" to slot
        // 11.
        const std::string path = "btnGroup/func" + std::to_string(n);
        funcBtns[static_cast<std::size_t>(n - 1)] = &DeclareWidget<host::Button>(path);
        funcTexts[static_cast<std::size_t>(n - 1)] = &DeclareWidget<host::Text>(path + "/Text");
    }
}

host::LoopScrollRect& GMView::Rows() {
    if (host::LoopScrollRect* made = rows_.Get()) return *made;
    DeclareWidgets();
    // From here on list has to be bound, as it is dereferenced directly.
    host::GameObject& object = list->GetGameObject();
    host::LoopScrollRect& rows = object.GetOrAddComponent<host::LoopScrollRect>();
    host::GameObject* content = object.FindChild("content");
    // A "content" child that is already there is kept, so a second one is created only when none
    // is found.
    if (!content) {
        content = &host::GameObject::Create("content", &object);
        content->AddComponent<host::RectTransform>();
    }
    rows.content = &content->GetOrAddComponent<host::RectTransform>();
    // Rows 40 high in a view 400 high make ten full rows visible at once.
    rows.cellHeight = kRowHeight;
    rows.viewHeight = kListHeight;
    rows.makeCell = [](host::GameObject& parent) -> host::GameObject& { return GMRenderer::Make(parent); };
    rows_ = &rows;
    return rows;
}

void GMView::SetListShown(bool shown) {
    DeclareWidgets();
    if (list) list->GetGameObject().SetActive(shown);
}

void GMView::Start() {
    DeclareWidgets();
    BindFunctions();
    // With the flags down, a field that already holds the focus counts as newly focused at the
    // next Update.
    m_isItemInputFieldFocused = m_isTaskInputFieldFocused = m_isMonsterInputFieldFocused = false;
    m_isSceneInputFieldFocused = m_isDungeonInputFieldFocused = false;
    m_isYearFocused = m_isMonthFocused = m_isDayFocused = false;
    m_isHourFocused = m_isMinuteFocused = m_isSecondFocused = false;
    if (helpText) helpText->text = HelpText();
    for (std::size_t i = 0; i < funcTexts.size(); ++i)
        if (funcTexts[i]) funcTexts[i]->text = FunctionLabels()[i];
    // Read once: these fields are starting values to edit and do not follow the clock, unlike
    // timeText, which Update rewrites.
    const DateTime now = DateTime::FromMillisecondsSince1970(Message::ServerMessage::LocalNowMilliseconds());
    Fill(yearInputField, now.year);
    Fill(monthInputField, now.month);
    Fill(dayInputField, now.day);
    Fill(hourInputField, now.hour);
    Fill(minuteInputField, now.minute);
    Fill(secondInputField, now.second);
}

void GMView::Update() {
    DeclareWidgets();
    struct Entry {
        host::InputField* field;
        bool* flag;
        LIST_TYPE type;
    };
    const Entry entries[] = {
        {itemInputField, &m_isItemInputFieldFocused, LIST_TYPE::ITEM},
        {taskInputField, &m_isTaskInputFieldFocused, LIST_TYPE::TASK},
        {monsterInputField, &m_isMonsterInputFieldFocused, LIST_TYPE::MONSTER},
        {sceneInputField, &m_isSceneInputFieldFocused, LIST_TYPE::SCENE},
        {dungeonInputField, &m_isDungeonInputFieldFocused, LIST_TYPE::DUNGEON},
    };
    for (const Entry& entry : entries) {
        const bool focused = entry.field && entry.field->IsFocused();
        // Raised on the change only: focus seen as false, true, true over three updates gives one
        // notification. Storing the flag afterwards arms it again once the focus is lost.
        if (focused && !*entry.flag) NotifyFacade(NotificationConstant::ACTIVE_GM_ITEM_TEXT, entry.type);
        *entry.flag = focused;
    }
    const std::pair<host::InputField*, bool*> clocks[] = {
        {yearInputField, &m_isYearFocused},     {monthInputField, &m_isMonthFocused},
        {dayInputField, &m_isDayFocused},       {hourInputField, &m_isHourFocused},
        {minuteInputField, &m_isMinuteFocused}, {secondInputField, &m_isSecondFocused},
    };
    for (const auto& [field, flag] : clocks) {
        const bool focused = field && field->IsFocused();
        // Emptied only when the focus arrives, so what is typed afterwards survives the following
        // updates.
        if (focused && !*flag) field->SetText("");
        *flag = focused;
    }
    if (timeText) timeText->text = DateTimeText(GameApp::getDateTime());
}

#endif

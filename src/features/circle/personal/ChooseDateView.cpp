/*
 * Runs a date picker whose columns are lists of numbered text entries cloned from one template.
 * SetShow fills the columns, hooks the end of each drag and resets the selection. From then on a
 * drag end goes through Snap, which turns the entry nearest the column's line into a number, and a
 * new year or month also rebuilds the day column. Confirm reads those stored numbers, not the
 * columns, so a selection counts only once its drag has ended. The widget pointers start out null,
 * which is why the entry points call Bind before using them.
 */
#include "features/circle/personal/ChooseDateView.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/CellWidget.h"

namespace {

host::Text& EntryText(host::GameObject& entry) { return WidgetOn<host::Text>(CellObject(entry, "Text")); }

// Entry 0 sits at the content's origin and each later one 40 lower: index 3 goes to y = -120. Snap
// measures these positions, so they must follow list order.
void Place(host::GameObject& entry, std::size_t index) {
    entry.GetTransform().SetLocalPosition({0, -static_cast<float>(index) * ChooseDateView::kEntryHeight, 0});
}

std::string DateText(int year, int month, int day) {
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace

int ChooseDateView::DaysIn(int year, int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            // Every month not listed above lands here, not only 2. A year divisible by 4 but not
            // by 100 gives 29, and 2000 is named because the second test would refuse it: 1996
            // gives 29, 1997 gives 28.
            return year == 2000 || (year % 4 == 0 && year % 100 != 0) ? 29 : 28;
    }
}

void ChooseDateView::SetShow(bool isShow, const std::string& year, const std::string& mon,
                             const std::string& day) {
    Bind();
    GetGameObject().SetActive(isShow);
    viewNode->SetActive(false);
    // Hiding stops here, so the columns and the selection keep what they held.
    if (!isShow) return;
    // The template entry is only copied, never shown itself.
    EntryText(*m_itemTemplate);
    m_itemTemplate->SetActive(false);
    host::Handle<ChooseDateView> self(this);
    BindButton(m_btnShow, self, &ChooseDateView::OpenPicker);
    host::Text& shown = WidgetOn<host::Text>(CellObject(m_btnShow->GetGameObject(), "Text"));
    // The date may come from the stored record: shown as it is, never as markup.
    shown.richText = false;
    shown.text = year + "年" + mon + "月" + day + "日";

    FillColumn(m_listYear, *m_parentNodeYear, MaxYear - MinYear, MinYear);
    FillColumn(m_listMon, *m_parentNodeMonth, MonNum, StartNum);
    FillColumn(m_listDay, *m_parentNodeDay, m_dayNum, StartNum);

    // Assigned, not added: showing the part again keeps one listener a column.
    const auto onEnd = [self](void (ChooseDateView::*end)()) {
        // The listener holds a handle and a method pointer instead of the view itself, so a drag
        // that ends after the view is gone does nothing.
        return [self, end](host::GameObject*) {
            if (ChooseDateView* view = self.Get()) (view->*end)();
        };
    };
    EventTriggerListener::Get(m_scrollYear->GetGameObject()).onDragEnd =
        onEnd(&ChooseDateView::OnYearDragEnd);
    EventTriggerListener::Get(m_scrollMon->GetGameObject()).onDragEnd =
        onEnd(&ChooseDateView::OnMonthDragEnd);
    EventTriggerListener::Get(m_scrollDay->GetGameObject()).onDragEnd = onEnd(&ChooseDateView::OnDayDragEnd);

    m_selYear = MinYear;
    m_selMonth = StartNum;
    m_selDay = StartNum;
    m_isFirstCreate = false;
}

// Makes the column hold exactly `count` entries numbered from `start`. Entries still alive are
// reused and renumbered, surplus ones are destroyed from the end, and missing ones are cloned.
// Going from 31 days to 28 destroys the last three; going back clones three new ones. A negative
// count empties the column.
void ChooseDateView::FillColumn(std::vector<host::Handle<host::GameObject>>& list, host::GameObject& content,
                                int count, int start) {
    // Dead handles must go first: the loop below dereferences every remaining handle without a
    // check.
    std::erase_if(list, [](const host::Handle<host::GameObject>& entry) { return !entry.Get(); });
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    while (list.size() > wanted) {
        if (host::GameObject* surplus = list.back().Get()) host::Engine::Destroy(*surplus);
        list.pop_back();
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::string number = std::to_string(start + static_cast<int>(i));
        if (i == list.size()) {
            host::GameObject& made = host::GameObject::Instantiate(*m_itemTemplate, &content);
            // The template is inactive by now, so its copies have to be switched on.
            made.SetActive(true);
            made.SetSiblingIndex(i + kBlankEntries);
            list.emplace_back(&made);
        }
        host::GameObject& entry = *list[i].Get();
        entry.SetName(number);
        EntryText(entry).text = number;
        Place(entry, i);
    }
    // The blanks keep to the end of the column, however its length changed.
    for (host::Handle<host::GameObject>& blank : blanks_) {
        host::GameObject* object = blank.Get();
        // The list of blanks is shared by the three columns; comparing the parent keeps the other
        // columns' blanks in place.
        if (object && &object->GetTransform().Parent()->GetGameObject() == &content)
            host::Engine::Destroy(*object);
    }
    // A destroyed object may still be reachable through its handle at this point, so a requested
    // destroy counts as gone too.
    std::erase_if(blanks_, [](const host::Handle<host::GameObject>& blank) {
        return !blank.Get() || blank.Get()->IsDestroyRequested();
    });
    for (int k = 0; k < kBlankEntries; ++k) {
        host::GameObject& blank = host::GameObject::Instantiate(*m_itemTemplate, &content);
        blank.SetName("Empty");
        blank.SetActive(true);
        EntryText(blank).GetGameObject().SetActive(false);
        Place(blank, wanted + static_cast<std::size_t>(k));
        blanks_.emplace_back(&blank);
    }
}

// Compares world heights: with the line at 100 and entries at 130 and 90, the second wins with a
// distance of 10 and the content moves up by 10. On a tie the earlier entry in the list is kept.
int ChooseDateView::Snap(host::ScrollRect& column, std::vector<host::Handle<host::GameObject>>& list,
                         int previous) {
    const float line = column.GetGameObject().GetTransform().Position().y;
    host::GameObject* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const host::Handle<host::GameObject>& handle : list) {
        host::GameObject* entry = handle.Get();
        // RecountDays may just have destroyed entries; one on its way out must not be picked.
        if (!entry || entry->IsDestroyRequested()) continue;
        const float d = std::fabs(entry->GetTransform().Position().y - line);
        if (d < distance) {
            distance = d;
            nearest = entry;
        }
    }
    if (!nearest) return previous;
    const std::string& text = EntryText(*nearest).text;
    int number = previous;
    // Parsing fails on text that does not start with a number, and the old selection then stands.
    // The content is still moved to the nearest entry.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) number = previous;
    host::GameObject* content =
        nearest->GetTransform().Parent() ? &nearest->GetTransform().Parent()->GetGameObject() : nullptr;
    if (content) {
        glm::vec3 at = content->GetTransform().LocalPosition();
        at.y += line - nearest->GetTransform().Position().y;
        content->GetTransform().SetLocalPosition(at);
    }
    return number;
}

// Must run after the new year or month is stored, since the length is computed from both. With the
// 31st selected, a change to April removes entry 31 and lowers the selection to 30; returning to
// May brings the entry back but leaves the selection at 30.
void ChooseDateView::RecountDays() {
    m_dayNum = DaysIn(m_selYear, m_selMonth);
    FillColumn(m_listDay, *m_parentNodeDay, m_dayNum, StartNum);
    // A day the month does not have (the 31st, then April) would send a date that never was.
    if (m_selDay > m_dayNum) m_selDay = m_dayNum;
}

void ChooseDateView::OnYearDragEnd() {
    Bind();
    m_selYear = Snap(*m_scrollYear, m_listYear, m_selYear);
    RecountDays();
}

void ChooseDateView::OnMonthDragEnd() {
    Bind();
    m_selMonth = Snap(*m_scrollMon, m_listMon, m_selMonth);
    RecountDays();
}

void ChooseDateView::OnDayDragEnd() {
    Bind();
    m_selDay = Snap(*m_scrollDay, m_listDay, m_selDay);
}

void ChooseDateView::OpenPicker() {
    Bind();
    viewNode->SetActive(true);
    host::Handle<ChooseDateView> self(this);
    // Each opening adds the listener anew; without this, a second opening would make one tap
    // confirm twice.
    m_btnSure->onClick.RemoveAllListeners();
    m_btnSure->onClick.AddListener([self] {
        if (ChooseDateView* view = self.Get()) view->Confirm();
    });
}

void ChooseDateView::Confirm() {
    Bind();
    ShowDate(m_selYear, m_selMonth, m_selDay);
    viewNode->SetActive(false);
    // Calling an empty std::function throws, so a picker without a receiver only updates its own
    // label.
    if (m_actSendDate) m_actSendDate(m_selYear, m_selMonth, m_selDay);
}

void ChooseDateView::ShowDate(int year, int month, int day) {
    WidgetOn<host::Text>(CellObject(m_btnShow->GetGameObject(), "Text")).text = DateText(year, month, day);
}

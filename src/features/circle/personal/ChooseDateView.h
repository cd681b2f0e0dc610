#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class ScrollRect;
}  // namespace host

// The birthday part of the personal page: a button showing the date and a picker of three
// columns (year, month, day), each snapping to the entry nearest its centre line when a drag ends.
class ChooseDateView : public DeclaredCell<ChooseDateView> {
public:
    static constexpr float AniTime = 0.5f;
    static constexpr int MinYear = 1950;
    static constexpr int MaxYear = 2017;
    static constexpr int MonNum = 12;
    static constexpr int StartNum = 1;
    // The blank entries after each column's own, so that its last entry can reach the line.
    static constexpr int kBlankEntries = 3;
    // The height of one entry; a column lays its entries out downwards from its content's top.
    static constexpr float kEntryHeight = 40;

    host::Button* m_btnSure = nullptr;
    host::Button* m_btnShow = nullptr;
    host::GameObject* m_itemTemplate = nullptr;
    host::GameObject* m_parentNodeYear = nullptr;
    host::GameObject* m_parentNodeMonth = nullptr;
    host::GameObject* m_parentNodeDay = nullptr;
    host::ScrollRect* m_scrollYear = nullptr;
    host::ScrollRect* m_scrollMon = nullptr;
    host::ScrollRect* m_scrollDay = nullptr;
    host::GameObject* viewNode = nullptr;

    static auto Widgets() {
        using V = ChooseDateView;
        return std::array{
            Widget<&V::m_btnSure>("View/ButtonSure"),
            Widget<&V::m_btnShow>("ButtonShowDate"),
            ObjectAt<&V::m_itemTemplate>("Item"),
            ObjectAt<&V::m_parentNodeYear>("View/Year/Viewport/Content"),
            ObjectAt<&V::m_parentNodeMonth>("View/Month/Viewport/Content"),
            ObjectAt<&V::m_parentNodeDay>("View/Day/Viewport/Content"),
            Widget<&V::m_scrollYear>("View/Year"),
            Widget<&V::m_scrollMon>("View/Month"),
            Widget<&V::m_scrollDay>("View/Day"),
            ObjectAt<&V::viewNode>("View"),
        };
    }

    std::vector<host::Handle<host::GameObject>> m_listYear;
    std::vector<host::Handle<host::GameObject>> m_listMon;
    std::vector<host::Handle<host::GameObject>> m_listDay;
    int m_selYear = MinYear;
    int m_selMonth = StartNum;
    int m_selDay = StartNum;
    int m_dayNum = 31;
    bool m_isFirstCreate = true;
    std::function<void(int year, int month, int day)> m_actSendDate;

    // Shows or hides the part; the picker starts hidden, the selection at 1950-1-1.
    void SetShow(bool isShow, const std::string& year, const std::string& mon, const std::string& day);

    // What the end of a drag on a column does: snap it (and recount the days after the year or
    // the month); what the picker's buttons do.
    void OnYearDragEnd();
    void OnMonthDragEnd();
    void OnDayDragEnd();
    void OpenPicker();
    void Confirm();

    // The days of a month of a year.
    static int DaysIn(int year, int month);

private:
    void FillColumn(std::vector<host::Handle<host::GameObject>>& list, host::GameObject& content, int count,
                    int start);
    // The number of the entry nearest the column's line, the content moved to put it there; the
    // previous number when the column has no entry that reads as one.
    int Snap(host::ScrollRect& column, std::vector<host::Handle<host::GameObject>>& list, int previous);
    void RecountDays();
    void ShowDate(int year, int month, int day);

    std::vector<host::Handle<host::GameObject>> blanks_;
};

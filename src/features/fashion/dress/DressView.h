#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "features/fashion/model/DressVO.h"
#include "host/widgets/PagedDrag.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The fashion screen: the treasure-point level on the left, the tabs and the paged group list in
// the middle, the chosen appearance and its unlock panel on the right. Its list pages nine cells
// (three by three) side by side; the dots under it mark the current page.
class DressView : public DeclaredView<DressView> {
public:
    static constexpr const char* kAssetName = "DressView";
    static constexpr const char* kPath = "UI/DressView/DressView";
    static constexpr std::int32_t kPerPage = 9;
    static constexpr std::int32_t kColumns = 3;

    host::Button* closeBtn = nullptr;
    host::Button* levelUpBtn = nullptr;
    host::Image* m_redPoint = nullptr;
    host::Text* level = nullptr;
    host::Text* treasureNum = nullptr;
    host::Button* clothBtn = nullptr;
    host::Button* rideBtn = nullptr;
    host::Button* wingBtn = nullptr;
    host::Button* weaponBtn = nullptr;
    host::Text* m_title = nullptr;
    host::Text* dressName = nullptr;
    host::Text* dressContent = nullptr;
    host::Text* dressAdds = nullptr;
    host::Text* timeLeft = nullptr;
    host::Button* dressItem = nullptr;
    host::Image* dressesGrid = nullptr;
    host::Image* PanelMove = nullptr;
    host::Image* idItem = nullptr;
    host::Image* idGrid = nullptr;
    host::Image* groupDressRoot = nullptr;
    host::Button* groupDressItem = nullptr;
    host::Image* groupDressGrid = nullptr;
    // The unlock panel's widgets.
    host::Image* timeLimitRoot = nullptr;
    host::Button* weekBtn = nullptr;
    host::Button* monthBtn = nullptr;
    host::Button* foreverBtn = nullptr;
    host::Text* foreverText = nullptr;
    host::Image* dressLimitRoot = nullptr;
    host::Image* dressLimitItem = nullptr;
    host::Image* dressLimitGrid = nullptr;
    host::Button* conditionBtn = nullptr;
    host::Image* condition_2_parent = nullptr;
    host::Button* conditionBtn1 = nullptr;
    host::Button* conditionBtn2 = nullptr;
    host::Image* rightView = nullptr;
    host::Button* directionBtn = nullptr;
    host::Image* Effects = nullptr;

    static auto Widgets() {
        using V = DressView;
        return std::array{
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::levelUpBtn>("leftView/levelUp"),
            Widget<&V::m_redPoint>("leftView/levelUp/RedPoint"),
            Widget<&V::level>("leftView/level"),
            Widget<&V::treasureNum>("leftView/treasureNum"),
            Widget<&V::clothBtn>("tabs/clothBtn"),
            Widget<&V::rideBtn>("tabs/rideBtn"),
            Widget<&V::wingBtn>("tabs/wingBtn"),
            Widget<&V::weaponBtn>("tabs/weaponBtn"),
            Widget<&V::m_title>("m_title"),
            Widget<&V::dressName>("rightView/dressName"),
            Widget<&V::dressContent>("rightView/dressContent"),
            Widget<&V::dressAdds>("rightView/dressAdds"),
            Widget<&V::timeLeft>("rightView/timeLeft"),
            Widget<&V::dressItem>("listView/dressItem"),
            Widget<&V::PanelMove>("listView/Viewport/PanelMove"),
            Widget<&V::dressesGrid>("listView/Viewport/PanelMove/dressesGrid"),
            Widget<&V::idItem>("listView/idItem"),
            Widget<&V::idGrid>("listView/idGrid"),
            Widget<&V::groupDressRoot>("rightView/groupDressRoot"),
            Widget<&V::groupDressItem>("rightView/groupDressRoot/groupDressItem"),
            Widget<&V::groupDressGrid>("rightView/groupDressRoot/groupDressGrid"),
            Widget<&V::timeLimitRoot>("rightView/timeLimitRoot"),
            Widget<&V::weekBtn>("rightView/timeLimitRoot/weekBtn"),
            Widget<&V::monthBtn>("rightView/timeLimitRoot/monthBtn"),
            Widget<&V::foreverBtn>("rightView/timeLimitRoot/foreverBtn"),
            Widget<&V::foreverText>("rightView/timeLimitRoot/foreverText"),
            Widget<&V::dressLimitRoot>("rightView/dressLimitRoot"),
            Widget<&V::dressLimitItem>("rightView/dressLimitRoot/dressLimitItem"),
            Widget<&V::dressLimitGrid>("rightView/dressLimitRoot/dressLimitGrid"),
            Widget<&V::conditionBtn>("rightView/conditionBtn"),
            Widget<&V::condition_2_parent>("rightView/condition_2_parent"),
            Widget<&V::conditionBtn1>("rightView/condition_2_parent/conditionBtn1"),
            Widget<&V::conditionBtn2>("rightView/condition_2_parent/conditionBtn2"),
            Widget<&V::rightView>("rightView"),
            Widget<&V::directionBtn>("rightView/directionBtn"),
            Widget<&V::Effects>("Effects"),
        };
    }

    // Paging state.
    float speed = 5;
    std::int32_t pageNum = 1;
    std::int32_t currentPage = 1;
    std::int32_t AnimaState = 0;
    std::function<void(std::int32_t)> pageEvent;
    // The appearance whose remaining time is shown.
    DressVOPtr chooseVo;

    // The width of one page: the rectangle of the list panel's parent.
    float PageWidth() const;
    // A grid cell plus its spacing.
    glm::vec2 CellStep() const;
    // Where cell i sits: pages of three by three, side by side.
    glm::vec2 getPos(std::int32_t i) const;
    static glm::vec2 PosOf(std::int32_t i, glm::vec2 step);
    void setPageNum(std::int32_t n);
    void setPageIndex(std::int32_t page);
    float leftLimit = 0;
    float rightLimit = 0;
    // The list's drag between its pages.
    host::PagedDrag drag;

    // "剩余" and the days and hours (a day or more) or hours and minutes; empty for none left.
    static std::string LeftTimeText(std::int64_t seconds);
    // Every child of the object, destroyed at the end of the frame.
    static void DestroyChildren(host::GameObject& parent);

protected:
    void Update() override;

private:
    // A press on the list's viewport drags it; the release slides it to a page, whose dots are
    // redrawn when it arrives.
    void UpdatePaging();
    void UpdateLeftTime();
};

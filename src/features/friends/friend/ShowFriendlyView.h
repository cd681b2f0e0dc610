#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/friends/friend/FriendVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The friendliness overlay of the chat panel: the friendliness with a friend as a row of hearts
// and its title, until the mask is clicked.
class ShowFriendlyView : public DeclaredCell<ShowFriendlyView> {
public:
    host::Button* m_btnClose = nullptr;
    host::Text* m_textName = nullptr;
    host::Text* m_textFriendly = nullptr;
    host::Text* m_textCanGet = nullptr;
    host::Text* m_textGiftDeg = nullptr;
    host::Image* m_imageParentNode = nullptr;

    static auto Widgets() {
        using V = ShowFriendlyView;
        return std::array{
            Widget<&V::m_btnClose>("Bg/Mask"),         Widget<&V::m_textName>("Name"),
            Widget<&V::m_textFriendly>("Friendly"),    Widget<&V::m_textCanGet>("CanGet"),
            Widget<&V::m_textGiftDeg>("GiftFriendly"), Widget<&V::m_imageParentNode>("HeartList/HeartFull"),
        };
    }

    // Fills the overlay with the friend and shows it.
    void ResetValue(const FriendRef& fv);
    void Close();
    // The hearts' scale for the friendliness, then the hearts drawn against it.
    void GenerateShowHeart(std::int32_t friendly);
    void ShowHeart(std::int32_t friendly, std::int32_t maxValue);
    static std::int32_t HeartScale(std::int32_t friendly);

    const std::vector<host::Image*>& Hearts() const { return m_imageList; }

protected:
    void OnBound() override;

private:
    std::vector<host::Image*> m_imageList;
};

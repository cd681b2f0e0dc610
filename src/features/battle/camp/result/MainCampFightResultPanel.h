/*
 * Holds the kill banner's widget pointers and the table that ties them to object paths under the
 * panel's root; the code that opens the banner calls DeclareWidgets and then fills them.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Image;
class Text;
}  // namespace host

// The short banner of one kill that concerns the player: both camps' rings, both heads, the text.
class MainCampFightResultPanel : public DeclaredView<MainCampFightResultPanel> {
public:
    static constexpr const char* kAssetName = "MainCampFightResultPanel";
    static constexpr const char* kPath = "UI/MainUI/MainCampFightResultPanel";

    // Null until DeclareWidgets has run, so nothing may be written through these pointers before
    // that.
    host::Text* m_TxtTitle = nullptr;
    host::Image* m_ImgBg = nullptr;
    host::Image* m_ImgLeftCamp = nullptr;
    host::Image* m_ImgLeftHead = nullptr;
    host::Image* m_ImgRightCamp = nullptr;
    host::Image* m_ImgRightHead = nullptr;
    host::Image* m_ImgX = nullptr;

    // The heads are children of their camp rings, so moving a head in the prefab means changing
    // its path here.
    static auto Widgets() {
        using V = MainCampFightResultPanel;
        return std::array{
            Widget<&V::m_ImgBg>("ImgBg"),
            Widget<&V::m_TxtTitle>("TxtTitle"),
            Widget<&V::m_ImgLeftCamp>("ImgLeftCamp"),
            Widget<&V::m_ImgLeftHead>("ImgLeftCamp/ImgLeftHead"),
            Widget<&V::m_ImgRightCamp>("ImgRightCamp"),
            Widget<&V::m_ImgRightHead>("ImgRightCamp/ImgRightHead"),
            Widget<&V::m_ImgX>("ImgX"),
        };
    }
};

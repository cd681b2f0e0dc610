/*
 * Describes tab bars and buttons as plain data with defaults, so a caller sets just the fields in
 * which its widget differs. A tab bar's description doubles as its state: beside the look it keeps
 * handles to the tab objects and the selection, so two bars built from one description would share
 * that state. A flag decides whether the picture list or the caption list gives the number of
 * tabs, and TabCount is the place that knows this rule.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

namespace host {
// The members need just pointers and handles to a GameObject, so its name is enough; code that
// reaches into one includes the full header itself.
class GameObject;
}

// The description of a tab bar, and its state once built: the tab objects and the selection.
struct CommonWidgetData {
    // Called on every selection change: false for the tab that loses it, true for the one that
    // gets it.
    std::function<void(host::GameObject* tab, int32_t index, bool selected)> m_actClickBtn;
    host::Handle<host::GameObject> m_preClick;
    glm::vec2 m_verPos{0, 220};
    glm::vec2 m_verPiv{0.5f, 1};
    glm::vec2 m_horPos{0, 0};
    glm::vec2 m_horPiv{0.5f, 0.5f};
    // 0 puts the tabs in one row, 1 in one column.
    int32_t m_axis = 1;
    glm::vec2 m_imageSize{0, 0};
    glm::vec2 m_imageSpaceing{5, 5};
    glm::vec2 m_imageHoriPos{0, 0};
    std::string m_altasPath = "SpriteSheet/common_ui";
    // Tabs are counted from 0, so -1 matches no tab and a fresh description starts without a
    // selection.
    int32_t m_preClickIndex = -1;
    bool m_showPreBackGround = true;
    std::string m_normalPath;
    std::string m_highLightPath = "common_tab_bg";
    bool m_hasPreAndLastImage = false;
    std::string m_preLastImageNormal = "tab2_left_uns";
    std::string m_preLastImageHigh = "tab2_left_s";
    bool m_showBackGround = true;
    std::string m_bgPath = "tab_bg";
    glm::vec2 m_bgSize{0, 0};
    bool m_isSlider = false;
    glm::vec2 m_viewPortSize{300, 100};
    bool m_showDivedLine = true;
    std::string m_linePath = "tab_dividing_line";
    glm::vec2 m_lineSize{0, 0};
    bool m_showTabPoint = false;
    std::string m_pointAltas = "SpriteSheet/NewFriend_ui";
    std::string m_pointPath = "left_tab_dot";
    glm::vec2 m_pointPos{45, 30};
    // This and m_colorUsual open a rich-text colour that m_colorEnd closes, so a replacement must
    // stay a complete opening tag.
    std::string m_colorClick = "<color=#17334b>";
    std::string m_colorUsual = "<color=#3a4a59>";
    std::string m_colorEnd = "</color>";
    std::string m_font = "Font/FZZYJT";
    int32_t m_textSize = 20;
    std::string m_redPointAltasPath = "SpriteSheet/common_ui";
    std::string m_redPointNamePath = "New";
    bool m_isWelt = false;
    glm::vec2 m_weltPos{20, 0};
    // Handles, not plain pointers, so that a tab whose object is gone can be told from a live one.
    std::vector<host::Handle<host::GameObject>> m_tabObjList;
    std::vector<std::string> m_nameList;
    bool m_showPreImage = false;
    std::string m_preImageAltasPath;
    std::vector<std::string> m_preImageNormalPathList;
    std::vector<std::string> m_preImageHighLightPathList;
    bool m_showSelectedImage = false;
    std::string m_selectedImageAltasPath;
    std::string m_selectedImageNamePath;

    // The accessors return the lists themselves, not copies: an edit through them changes the
    // description for everyone who shares it.
    std::vector<host::Handle<host::GameObject>>& M_TabObjList() { return m_tabObjList; }
    std::vector<std::string>& M_NameList() { return m_nameList; }
    std::vector<std::string>& M_PreImageNormalPathList() { return m_preImageNormalPathList; }
    std::vector<std::string>& M_PreImageHighLightPathList() { return m_preImageHighLightPathList; }

    // Pictures when the tabs show pictures, else captions.
    std::size_t TabCount() const {
        // With m_showPreImage set, four pictures and no captions give 4; with it clear, three
        // captions give 3 whatever the picture lists hold. The selected pictures are not counted,
        // so their list must be kept as long as the normal one.
        return m_showPreImage ? m_preImageNormalPathList.size() : m_nameList.size();
    }
};

// The description of a button.
struct CommonWidgetBtnData {
    int32_t m_id = -1;
    std::string m_buttonName = "Button";
    std::function<void(host::GameObject* pressed, int32_t id)> m_actOnClicked;
    bool m_canClicked = true;
    glm::vec2 m_buttonSize{180, 70};
    bool m_showWords = true;
    std::string m_textName = "Text";
    std::string m_words;
    int32_t m_wordsSize = 24;
    std::string m_fontPath = "Font/FZZYJT";
    std::string m_colorClick = "<color=#17334b>";
    std::string m_colorUsual = "<color=#3a4a59>";
    std::string m_colorEnd = "</color>";
    bool m_showButtonBgImg = true;
    host::Image::Type m_bgImgType = host::Image::Type::Sliced;
    // Independent of m_buttonSize: both merely start at 180 by 70, so a caller that resizes the
    // button and wants its background to match sets both.
    glm::vec2 m_bgImgSize{180, 70};
    std::string m_bgAltasPath = "SpriteSheet/common_ui";
    std::string m_bgNamePath = "img_mid_btn_0";
    std::string m_bgObjName = "BackGround";
    bool m_showPreImage = false;
    host::Image::Type m_preImgType = host::Image::Type::Simple;
    glm::vec2 m_preImgSize{0, 0};
    std::string m_preAltasPath;
    std::string m_preNamePath;
    std::string m_preObjName = "PreImage";
};

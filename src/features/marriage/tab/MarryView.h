/*
 * Describes the marriage tab's widgets and where each one sits in the screen. The paths form a
 * tree: the unmarried page and the married page stand side by side, and the married page holds a
 * task page and an ordinary page with the book. Widgets supplies the bindings, and DeclareLists
 * performs them and then copies the numbered points and texts into arrays for access by index. The
 * view only holds pointers; it contains no logic for choosing a page.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The social hub's marriage tab: the page of a player not yet married, or the married page with
// the marriage book (names, date, vows, dress pictures, the anniversary line) or, while the
// couple-task activity is open, the three stages of the couple task.
class MarryView : public DeclaredView<MarryView> {
public:
    // The same name ends the path below, so the two have to change together.
    static constexpr const char* kAssetName = "MarryView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryView";

    host::Image* m_viewNone = nullptr;
    host::Button* m_btnGoTo = nullptr;
    host::Image* m_viewHas = nullptr;
    host::Button* m_btnYueLao = nullptr;
    host::Button* m_btnHunshu = nullptr;
    // Sits on the ordinary page, unlike the two buttons above, which belong to the married page as
    // a whole.
    host::Button* m_btnGift = nullptr;
    // The task page, a sibling of m_unTaskView under the married page.
    host::Image* m_taskView = nullptr;
    host::Button* m_buttonStart = nullptr;
    host::Button* m_buttonSprite = nullptr;
    // The three stages are bound as images, not as buttons, so they offer no Button to bind a
    // click to.
    host::Image* m_button1 = nullptr;
    host::Image* m_button2 = nullptr;
    host::Image* m_button3 = nullptr;
    host::Image* m_iconJindu = nullptr;
    host::Image* m_jinduPre = nullptr;
    host::Image* m_jinduBg = nullptr;
    // Filled by DeclareLists and not by the bindings, so the entries are null until it has run.
    // Index 0 is the point named 1 in the screen.
    std::array<host::Image*, 4> m_pointsList{};
    // The rule panel lies inside the task page and has its own close button.
    host::Image* m_ruleView = nullptr;
    host::Text* m_ruleTitle = nullptr;
    host::Text* m_ruleDes = nullptr;
    host::Button* m_buttonCloseRule = nullptr;
    host::Image* m_heartView = nullptr;
    // These two are the pictures in the task page's heart; those of the marriage book are
    // m_husbandPhoto and m_wifePhoto.
    host::Image* m_husband = nullptr;
    host::Image* m_wife = nullptr;
    host::Image* m_unTaskView = nullptr;
    host::Image* m_marryBook = nullptr;
    host::Text* m_husbandName = nullptr;
    host::Text* m_wifeName = nullptr;
    host::Text* m_marriedDate = nullptr;
    // Same arrangement as m_pointsList: null until DeclareLists has run, with index 0 for the text
    // named 1.
    std::array<host::Text*, 4> m_textList{};
    // Lies beside the marriage book and not in it, so hiding the book alone does not hide this
    // line.
    host::Text* m_jinhunDate = nullptr;
    host::Image* m_husbandPhoto = nullptr;
    host::Image* m_wifePhoto = nullptr;

    static auto Widgets() {
        using V = MarryView;
        // The array's type is deduced from its entries, so they must all have one type. Each path
        // has to match the names in the screen exactly.
        return std::array{
            Widget<&V::m_viewNone>("NoContentView"),
            Widget<&V::m_btnGoTo>("NoContentView/Button"),
            Widget<&V::m_viewHas>("HasMarried"),
            Widget<&V::m_btnYueLao>("HasMarried/ButtonSet/YueLao"),
            Widget<&V::m_btnHunshu>("HasMarried/ButtonSet/HunShu"),
            Widget<&V::m_btnGift>("HasMarried/UnTask/Button"),
            Widget<&V::m_taskView>("HasMarried/Task"),
            Widget<&V::m_buttonStart>("HasMarried/Task/ButtonStart"),
            Widget<&V::m_buttonSprite>("HasMarried/Task/ButtonSprite"),
            Widget<&V::m_button1>("HasMarried/Task/Buttons/1"),
            Widget<&V::m_button2>("HasMarried/Task/Buttons/2"),
            Widget<&V::m_button3>("HasMarried/Task/Buttons/3"),
            Widget<&V::m_iconJindu>("HasMarried/Task/JinDu/JinDuIcon"),
            Widget<&V::m_jinduPre>("HasMarried/Task/JinDu/Pre"),
            Widget<&V::m_jinduBg>("HasMarried/Task/JinDu/Bg"),
            Widget<&V::m_point1>("HasMarried/Task/JinDu/Points/1"),
            Widget<&V::m_point2>("HasMarried/Task/JinDu/Points/2"),
            Widget<&V::m_point3>("HasMarried/Task/JinDu/Points/3"),
            Widget<&V::m_point4>("HasMarried/Task/JinDu/Points/4"),
            Widget<&V::m_ruleView>("HasMarried/Task/Rule"),
            Widget<&V::m_ruleTitle>("HasMarried/Task/Rule/Title"),
            Widget<&V::m_ruleDes>("HasMarried/Task/Rule/Des"),
            Widget<&V::m_buttonCloseRule>("HasMarried/Task/Rule/ButtonClose"),
            Widget<&V::m_heartView>("HasMarried/Task/Heart"),
            Widget<&V::m_husband>("HasMarried/Task/Heart/Photos/Husband"),
            Widget<&V::m_wife>("HasMarried/Task/Heart/Photos/Wife"),
            Widget<&V::m_unTaskView>("HasMarried/UnTask"),
            Widget<&V::m_marryBook>("HasMarried/UnTask/MarryBook"),
            Widget<&V::m_husbandName>("HasMarried/UnTask/MarryBook/Name/Husband"),
            Widget<&V::m_wifeName>("HasMarried/UnTask/MarryBook/Name/Wife"),
            Widget<&V::m_marriedDate>("HasMarried/UnTask/MarryBook/MarryDay"),
            Widget<&V::m_text1>("HasMarried/UnTask/MarryBook/Content/1"),
            Widget<&V::m_text2>("HasMarried/UnTask/MarryBook/Content/2"),
            Widget<&V::m_text3>("HasMarried/UnTask/MarryBook/Content/3"),
            Widget<&V::m_text4>("HasMarried/UnTask/MarryBook/Content/4"),
            Widget<&V::m_jinhunDate>("HasMarried/UnTask/Time/Text"),
            Widget<&V::m_husbandPhoto>("HasMarried/UnTask/MarryBook/Photos/Husband"),
            Widget<&V::m_wifePhoto>("HasMarried/UnTask/MarryBook/Photos/Wife"),
        };
    }

    // The four progress points and the four vow labels, in order, once the widgets are bound.
    void DeclareLists();

private:
    // A member pointer cannot name an element of an array, so each point and text needs a field of
    // its own as a binding target. DeclareLists copies them into the public arrays; other code
    // should read those.
    host::Image* m_point1 = nullptr;
    host::Image* m_point2 = nullptr;
    host::Image* m_point3 = nullptr;
    host::Image* m_point4 = nullptr;
    host::Text* m_text1 = nullptr;
    host::Text* m_text2 = nullptr;
    host::Text* m_text3 = nullptr;
    host::Text* m_text4 = nullptr;
};

#pragma once

#include <array>

#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

class Bottom_Manage_Sworn;
class Bottom_Name_Sworn;
class Panel_Rule_Sworn;
class Panel_Sort_Sworn;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The older sworn screen: one of its four panels at a time (vote, ordering, naming, management)
// under the step's title image, with a close and a chat button.
class SwornView : public DeclaredView<SwornView> {
public:
    static constexpr const char* kAssetName = "SwornView";
    static constexpr const char* kPath = "UI/SwornView/SwornView";

    // Found on the panels' objects, or made there, by BindParts.
    Panel_Sort_Sworn* Panel_Sort = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Dialoge = nullptr;
    host::Image* Image_Title = nullptr;
    host::Text* Text_Title = nullptr;
    Panel_Rule_Sworn* Panel_Rule = nullptr;
    Bottom_Name_Sworn* Bottom_Name = nullptr;
    Bottom_Manage_Sworn* Bottom_Manage = nullptr;

    static auto Widgets() {
        using V = SwornView;
        return std::array{
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Btn_Dialoge>("Btn_Dialoge"),
            Widget<&V::Image_Title>("Image_Title"),
            Widget<&V::Text_Title>("Text_Title"),
        };
    }

    void BindParts();
};

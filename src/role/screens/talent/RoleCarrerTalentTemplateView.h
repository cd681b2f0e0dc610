#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One genre of a career: its name and property description.
class ItemCareer : public DeclaredView<ItemCareer> {
public:
    static constexpr const char* kPath = "UI/RoleCareerTalentTemplate/ItemCareer";

    host::Text* Text_name = nullptr;
    host::Text* Text_neirong = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&ItemCareer::Text_name>("Text_name"),
            Widget<&ItemCareer::Text_neirong>("Text_neirong"),
        };
    }
};

// The career talent screen: one page per playable career, with its portrait, attack kind, main
// attribute and genres.
class RoleCarrerTalentTemplateView : public DeclaredView<RoleCarrerTalentTemplateView> {
public:
    static constexpr const char* kAssetName = "RoleCareerTalentTemplate";
    static constexpr float kPortraitX = -230;

    host::Button* Btn_close = nullptr;
    host::Image* Row_left = nullptr;
    host::Image* Row_Right = nullptr;
    host::Button* Btn_left = nullptr;
    host::Button* Btn_right = nullptr;
    host::Text* zhushuxing = nullptr;
    host::Text* zhuyuansu = nullptr;
    host::Image* people = nullptr;
    host::Image* Img_name = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&RoleCarrerTalentTemplateView::Btn_close>("But/btn_close/Button"),
            Widget<&RoleCarrerTalentTemplateView::Row_left>("But/Button_Left"),
            Widget<&RoleCarrerTalentTemplateView::Row_Right>("But/Button_Right"),
            Widget<&RoleCarrerTalentTemplateView::Btn_left>("But/Button_Left/Button"),
            Widget<&RoleCarrerTalentTemplateView::Btn_right>("But/Button_Right/Button"),
            Widget<&RoleCarrerTalentTemplateView::zhushuxing>("Text/Text_zhushuxing"),
            Widget<&RoleCarrerTalentTemplateView::zhuyuansu>("Text/Text_zhuliliang"),
            Widget<&RoleCarrerTalentTemplateView::people>("Image_bg/Image_People"),
            Widget<&RoleCarrerTalentTemplateView::Img_name>("Image_bg/Image_name"),
        };
    }

    // "Scroll View/Viewport/Content", the parent of the genre rows; made when the layout lacks it.
    host::GameObject& content();
    void setPage(std::int32_t page, std::int32_t id);
    // The genre rows of a career, in table order, in place of the shown ones.
    void Instantiation(std::int32_t id);
};

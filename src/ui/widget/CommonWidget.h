#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "host/widgets/Graphic.h"
#include "ui/widget/CommonWidgetData.h"

namespace host {
class GameObject;
class Image;
}  // namespace host

// Builds the screen parts many screens share: tab bars and buttons from their descriptions, head
// portraits with a level badge, and sprites by clan or faction. Built objects have no parent
// unless a node is given; the caller places them. A tab bar is then driven through its
// description. Sprites have no pixels here, so an image "at its native size" keeps the size a new
// rectangle has.
class CommonWidget {
public:
    static constexpr const char* TabName = "Tab";
    static constexpr const char* ParentNodeName = "TabParentNode";
    static constexpr const char* ScrollViewName = "TabScrollView";
    static constexpr const char* ImageBgName = "ImageBg";
    static constexpr const char* ImageParentName = "ImageNode";
    static constexpr const char* ImageNormalName = "ImageNormal";
    static constexpr const char* ImageHighName = "ImageHighLight";
    static constexpr const char* ImageLineName = "ImageLine";
    static constexpr const char* ImageNormalPreName = "ImagePreNormal";
    static constexpr const char* ImageHighPreName = "ImagePreHigh";
    static constexpr const char* TextName = "Text";
    static constexpr const char* ImageSelectedName = "SelectedImage";
    static constexpr const char* ImageRedPointName = "RedPoint";
    static constexpr float LinePos = 50;

    // Tab bars. Throws std::invalid_argument for an axis other than 0 or 1, std::out_of_range for
    // a selected-picture list shorter than the picture list.
    static host::GameObject& CreateTabTips(const std::shared_ptr<CommonWidgetData>& data);
    // Throws std::out_of_range for an index outside the tab list.
    static void SetSelectedByIndex(CommonWidgetData* data, int32_t index, bool isClick);
    static void ShowRedPoint(CommonWidgetData* data, int32_t index, bool isShow);
    static std::vector<host::GameObject*> GetRedPoint(CommonWidgetData* data);
    static void SetOpenOrClose(CommonWidgetData* data, int32_t index, bool isOpen);

    // Buttons.
    static host::GameObject& CreateCommonButton(const std::shared_ptr<CommonWidgetBtnData>& data);

    // Head portraits and sprites. LoadHeadSprite and LoadHeadSprite2 throw std::invalid_argument
    // "wrong type of clan:" for a clan outside 1 to 6.
    static host::GameObject& CreateHeadObj(int32_t clan, int32_t gender, int32_t level, bool isClicked,
                                           bool showShadow, bool showFrame, float scale);
    static host::GameObject& CreateHeadObj2(int32_t clan, int32_t gender, int32_t level, bool isClicked,
                                            bool showShadow, bool showFrame, float scale);
    static host::Sprite LoadHeadSprite(int32_t clan, int32_t gender = 0);
    static host::Sprite LoadHeadSprite2(int32_t clan);
    static host::Sprite GetLittleHeadIcon(int32_t clan, int32_t gender);
    static host::Sprite LoadFactionSprite(int32_t faction);
    static host::Sprite LoadClanFont(int32_t clan);

    // Basic parts.
    static host::Image& CreateImageObj(const std::string& name, const std::string& atlas,
                                       const std::string& sprite, host::GameObject* node);
    static host::GameObject& CreateCommonImage(host::Image::Type type, const std::string& atlas,
                                               const std::string& sprite, glm::vec2 size);
    static host::GameObject& SetImage(const std::string& atlas, const std::string& sprite, glm::vec2 size,
                                      const std::string& name, host::GameObject* parent);
    static host::GameObject& CreateCommonText(const std::string& content, int32_t fontSize,
                                              const std::string& fontPath);
    static host::GameObject& CreateCommonText1(const std::string& name, const std::string& content,
                                               const std::string& fontPath, int32_t fontSize,
                                               const std::string& prefix, const std::string& suffix);
    static void CreateCommonDynamicTips(const void* /*tips*/) {}

private:
    static void TapTab(CommonWidgetData& data, int32_t index);
};

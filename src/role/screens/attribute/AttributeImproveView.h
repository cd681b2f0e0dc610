#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One line of the attribute change popup: a name, the value before and after, an up or a down
// arrow and a separator.
class AttribueImproveItemView : public DeclaredView<AttribueImproveItemView> {
public:
    static constexpr const char* kPath = "UI/AttributeImprove/AttributeItem1";

    host::Text* m_attrNameText = nullptr;
    host::Text* m_attrIniNumText = nullptr;
    host::Text* m_attriFinalNumText = nullptr;
    host::Image* m_upImage = nullptr;
    host::Image* m_downImage = nullptr;
    host::Image* m_lineImage = nullptr;
    host::Text* lowColor = nullptr;
    std::optional<glm::vec4> m_colorUp;
    glm::vec4 m_colorLow{1, 1, 1, 1};

    static auto Widgets() {
        return std::array{
            Widget<&AttribueImproveItemView::m_attrNameText>("AttrNameText"),
            Widget<&AttribueImproveItemView::m_attrIniNumText>("AttrIniNumText"),
            Widget<&AttribueImproveItemView::m_attriFinalNumText>("AttrFinalNumText"),
            Widget<&AttribueImproveItemView::m_upImage>("ImproveImage"),
            Widget<&AttribueImproveItemView::m_downImage>("DecreaseImage"),
            Widget<&AttribueImproveItemView::m_lineImage>("LineImage"),
            Widget<&AttribueImproveItemView::lowColor>("LowColor"),
        };
    }

    void UpdateAttribute(const std::string& name, const std::string& iniNum, const std::string& finalNum,
                         bool isUp);
};

// The attribute change popup: lines of attributes before and after a change. It closes itself
// two seconds after it is told to hide.
class AttributeImproveView : public DeclaredView<AttributeImproveView> {
public:
    static constexpr const char* kAssetName = "AttributeImprovePanel";
    static constexpr double kCloseSeconds = 2.0;

    static auto Widgets() { return std::array<WidgetRow<AttributeImproveView>, 0>{}; }

    // "Content", the parent of the lines "AttributeItem1", "AttributeItem2"...; made when absent.
    host::GameObject& Content();
    void UpdateRoleAttr(std::int32_t index, const std::string& name, const std::string& iniNum,
                        const std::string& finalNum, bool isUp);
    void HideLine(std::int32_t index);
    void HideAll();
    // Closes the popup 2 s from now, in place of a close still pending.
    void Hide();

protected:
    void Update() override;

private:
    std::optional<double> closeAt_;
};

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/TitelPo.h"
#include "role/TitleVo.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// A row of the titles screen: one title of the table, whether the role owns it and wears it, what
// it adds, and the buttons that wear and take it off.
class TitleItemRender : public DeclaredCell<TitleItemRender, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TitleItemRender";

    // One entry of a title's `attribute` text: the attribute id (none when the first part is not a
    // number) and the value as written.
    struct AttributeEntry {
        std::optional<std::int32_t> id;
        std::string value;
        bool operator==(const AttributeEntry&) const = default;
    };
    // Entries joined by ",", each an id and a value joined by "|"; an entry without "|" has an
    // empty value. Empty text, no entries.
    static std::vector<AttributeEntry> ParseAttribute(std::string_view text);

    // The row drawn and, when owned, its owned record as it was when drawn.
    TitelPo data;
    std::optional<TitleVo> vo;

    host::Image* m_QBg = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtTitle = nullptr;
    host::Image* m_TImage = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::Image* m_ImgState = nullptr;
    host::Text* m_TxtAtt0 = nullptr;
    host::Text* m_TxtAtt1 = nullptr;
    // The attributes' value texts, which the layout holds under each.
    host::Text* m_TxtAtt0Text = nullptr;
    host::Text* m_TxtAtt1Text = nullptr;
    host::GameObject* m_GoIsUsing = nullptr;
    host::GameObject* m_GoGainState = nullptr;
    host::Button* m_BtnUse = nullptr;
    host::Button* m_BtnClose = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TitleItemRender::m_QBg>("m_QBg"),
            Widget<&TitleItemRender::m_TxtName>("m_TxtName"),
            Widget<&TitleItemRender::m_TxtTitle>("m_TxtTitle"),
            Widget<&TitleItemRender::m_TImage>("m_TImage"),
            Widget<&TitleItemRender::m_TxtDesc>("m_TxtDesc"),
            Widget<&TitleItemRender::m_ImgState>("m_ImgState"),
            Widget<&TitleItemRender::m_TxtAtt0>("m_TxtAtt0"),
            Widget<&TitleItemRender::m_TxtAtt0Text>("m_TxtAtt0/Text"),
            Widget<&TitleItemRender::m_TxtAtt1>("m_TxtAtt1"),
            Widget<&TitleItemRender::m_TxtAtt1Text>("m_TxtAtt1/Text"),
            ObjectAt<&TitleItemRender::m_GoIsUsing>("m_GoIsUsing"),
            ObjectAt<&TitleItemRender::m_GoGainState>("m_GoGainState"),
            Widget<&TitleItemRender::m_BtnUse>("m_BtnUse"),
            Widget<&TitleItemRender::m_BtnClose>("m_BtnClose"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    static void ShowAttribute(host::Text& line, const AttributeEntry& entry);
};

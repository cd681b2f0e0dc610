#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "role/TitelPo.h"
#include "role/TitleVo.h"
#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// A row of the titles screen: one title of the table, whether the role owns it and wears it, what
// it adds, and the buttons that wear and take it off.
class TitleItemRender : public DynamicInfinityItem {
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
    host::GameObject* m_GoIsUsing = nullptr;
    host::GameObject* m_GoGainState = nullptr;
    host::Button* m_BtnUse = nullptr;
    host::Button* m_BtnClose = nullptr;

    // Finds or builds the parts and wires the buttons; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    static void ShowAttribute(host::Text& line, const AttributeEntry& entry);

    bool bound_ = false;
};

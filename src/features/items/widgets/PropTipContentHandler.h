#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewSkillPo.h"
#include "role/CharacterEffectPo.h"

namespace host {
class GameObject;
class Image;
class Transform;
struct Sprite;
}  // namespace host

class PropTip;

// What a tip shows: an item table row, an owned record, a skill or a character buff. The tip keeps
// its own copy, so that a record the model drops while the tip is open does not leave it reading
// freed memory.
using PropTipData = std::variant<NewItemPo, ItemVO, NewSkillPo, CharacterEffectPo>;

// The base of the tip's contents: one handler per kind of thing shown, made by the tip for each
// Show and asked once to fill the panes.
class PropTipContentHandler {
public:
    PropTipContentHandler(PropTip& tip, PropTipData shown);
    virtual ~PropTipContentHandler() = default;
    PropTipContentHandler(const PropTipContentHandler&) = delete;
    PropTipContentHandler& operator=(const PropTipContentHandler&) = delete;

    virtual void ContentHandler() {}

    // What a screen adds under the compared piece's pane (the equipment list's side buttons).
    using CompareAction = std::function<void(host::Transform& viewport, const ItemVO& record)>;

    PropTip& propTipView;
    PropTipData data;

    // The line templates of the body.
    static constexpr const char* kTextPath = "UI/PropTip/Text";
    static constexpr const char* kDividerPath = "UI/PropTip/Divider";
    static constexpr const char* kGemPath = "UI/PropTip/Gem";

protected:
    // A body element from its template, on the tip's building layer with its children, attached
    // to the end of the content; none (logged) when the template is missing.
    static host::GameObject* AddElement(host::Transform& content, const char* templatePath);
    // A text line holding the text, with the line spacing when one is given.
    static host::GameObject* AddText(host::Transform& content, const std::string& text,
                                     std::optional<float> lineSpacing = std::nullopt);
    static host::GameObject* AddDivider(host::Transform& content) {
        return AddElement(content, kDividerPath);
    }
    // Every child of the content destroyed, last first, at once, so the sizing sees only the new
    // body.
    static void ClearContent(host::Transform& content);
    // The compared pane's viewport keeps only its "Content" before the screen's action adds its
    // own parts, so a tip shown again does not stack them.
    static void ExtendComparePane(host::Transform& content, const ItemVO& worn, const CompareAction& action);
    // The image shows the sprite (none shows nothing), at its native size when asked.
    static void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite, bool nativeSize);
};

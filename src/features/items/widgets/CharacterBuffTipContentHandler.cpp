/*
 * Fills the shared tip for a buff: empty quality sprites, the buff's icon, its name and one effect
 * line, with the body cleared. Data that holds no CharacterEffectPo leaves the tip untouched.
 */
#include "features/items/widgets/CharacterBuffTipContentHandler.h"

#include "base/sprite/SpriteLoader.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/TipText.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"

void CharacterBuffTipContentHandler::ContentHandler() {
    const auto* buff = std::get_if<CharacterEffectPo>(&data);
    if (!buff) return;
    PropTip& tip = propTipView;
    // A buff has no quality: the frame and the background show the empty quality rather than
    // what the previous tip left there.
    SetSprite(tip.imgRightPropQualityBG, SpriteLoader::LoadSprite("SpriteSheet/common_ui", "quality_bg_0"),
              false);
    SetSprite(tip.imgRightPropQualityIcon,
              SpriteLoader::LoadSprite("SpriteSheet/common_ui", "quality_icon_0"), false);
    SetSprite(tip.iconRight, SpriteLoader::LoadSprite("SpriteSheet/" + buff->pictureMerge, buff->icon),
              false);
    if (tip.txtPropNameRight)
        tip.txtPropNameRight->SetMarkup(
            host::Markup::Own(TipText::Fill("<color=#ddele3>{0}</color>", {buff->name})));
    if (tip.txtPropDescLine02Right) tip.txtPropDescLine02Right->GetGameObject().SetActive(false);
    if (host::Text* line = tip.txtPropDescLine03Right) {
        // Only the text after the first bar is shown, or all of it when there is none. Round
        // brackets then become angle brackets, which turns them into markup tags: "x|(b)5(/b)"
        // gives "<b>5</b>". The table therefore cannot show a literal round bracket.
        const std::string::size_type bar = buff->description.find('|');
        std::string effect = bar == std::string::npos ? buff->description : buff->description.substr(bar + 1);
        effect = TipText::ReplaceAll(TipText::ReplaceAll(std::move(effect), "(", "<"), ")", ">");
        line->SetMarkup(host::Markup::Own(TipText::Fill("<color=#8b98a1>{0}</color>", {effect})));
        line->GetGameObject().SetActive(true);
    }
    tip.propDescVerLayoutRight().SetSpacing(8);
    ClearContent(tip.contentRight());
}

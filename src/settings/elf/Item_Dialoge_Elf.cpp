/*
 * Builds one conversation line in a single pass. The text is first set in the form
 * StringUtil::buildOriginalString gives, to be measured, and then in the form with its links, to
 * be shown. Those measures place the text, size the bubble and make up the returned height, by
 * which Panel_Answer_EflMediator::Redraw moves down to the next line.
 */
#include "settings/elf/Item_Dialoge_Elf.h"

#include "base/log/DebugUtil.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "settings/ElfProxy.h"
#include "settings/elf/ElfAnswerText.h"
#include "settings/elf/ElfSeams.h"
#include "util/string/StringUtil.h"

float Item_Dialoge_Elf::UpdateUI(const std::string& name, const std::string& icon, const std::string& text) {
    DeclareWidgets();
    const bool elf = icon == ElfProxy::kElfHead;
    Image_Head->sprite = host::Sprite{elf ? kElfAtlas : kPlayerAtlas, icon};
    const std::string shown = ElfAnswerText::Build(text, [](std::int32_t id) {
        const std::string value = ElfProxy::GetStringByCMDID(id);
        DebugUtil::log("assistant value " + std::to_string(id) + ": " + value, DebugUtil::INFO);
        return value;
    });
    // Height and width must be read before the linked form replaces this text, since both measures
    // follow whatever text is set.
    Text_Des->text = StringUtil::buildOriginalString(shown);
    const float height = Text_Des->PreferredHeight();
    const float width = Text_Des->PreferredWidth();
    Text_Name->text = name;
    Text_Des->text = shown;
    // The text takes taps, for its links.
    Text_Des->raycastTarget = true;
    ElfSeams::Instance().showLinkText(Text_Des->GetGameObject(), shown);
    auto& textRect = Text_Des->GetGameObject().GetOrAddComponent<host::RectTransform>();
    textRect.SetSizeDelta({kTextWidth, height});
    const glm::vec3 at = Text_Des->GetGameObject().GetTransform().LocalPosition();
    // Half the height comes off so that a centre-pivoted text keeps its upper edge at index:
    // height 40 gives y -34, height 100 gives -64.
    Text_Des->GetGameObject().GetTransform().SetLocalPosition({at.x, index - height * 0.5f, at.z});
    const float bubble = elf || Text_Des->PreferredWidth() + 12 > kBubbleWidth ? kBubbleWidth : width + 20;
    BG->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta({bubble, height + 16});
    // A text 40 high has a bubble of 56 and returns 106.
    return height + 16 + 50;
}

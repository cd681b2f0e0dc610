/*
 * Builds the small level-and-icon head of a chat line and animates the horn of a voice line. The
 * head is instantiated from a template, then its children are looked up by name and filled in. A
 * child or component that is not found is skipped, whereas a missing template throws before
 * anything is created.
 */
#include "util/chat/ChatLineBuilder.h"

#include <stdexcept>
#include <string>

#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/view/SpriteLoader.h"
#include "util/kit/KitLite.h"

namespace {

void ShowSprite(host::GameObject& root, const char* path, const host::Sprite& sprite) {
    if (host::GameObject* child = root.FindChild(path)) {
        if (auto* image = child->GetComponent<host::Image>()) image->sprite = sprite;
    }
}

}  // namespace

// Clans 2 and 6, and likewise 3 and 5, share an icon; 1 and any unlisted number keep the initial
// name. A sprite that cannot be loaded becomes an empty one.
host::Sprite ChatLineBuilder::getLittleHeadIcon(int32_t clan, int32_t /*gender*/) {
    const char* name = "new_head_xueshan";
    switch (clan) {
        case 2:
        case 6:
            name = "new_head_wudu";
            break;
        case 3:
        case 5:
            name = "new_head_emei";
            break;
        case 4:
            name = "new_head_shaolin";
            break;
        default:
            break;
    }
    return SpriteLoader::LoadSprite("SpriteSheet/main_ui", name).value_or(host::Sprite{});
}

host::GameObject& ChatLineBuilder::createLittleHeadIcon(int32_t level, int32_t clan, int32_t gender,
                                                        bool left) {
    const char* path = left ? kLittleHeadLeft : kLittleHeadRight;
    const auto layout = host::Resources::Instance().LoadTemplate(path);
    if (!layout) throw std::runtime_error(std::string("missing template ") + path);
    host::GameObject& head = layout->Instantiate(nullptr);
    ShowSprite(head, "Head", getLittleHeadIcon(clan, gender));
    if (host::GameObject* text = head.FindChild("TxtLv")) {
        if (auto* label = text->GetComponent<host::Text>())
            label->text = KitLite::GetLevelString(level, false);
    }
    ShowSprite(head, "LvBG",
               KitLite::GetPicByAtlas("main_ui", "PetLvAndHealthPointBG").value_or(host::Sprite{}));
    return head;
}

host::TweenHandle ChatLineBuilder::onVoiceClick(host::GameObject& line) {
    host::GameObject* found = line.FindChild("Root/HornRoot/Horn");
    if (!found) return {};
    // The tween callbacks run long after this call returns, so they hold a handle they can test
    // rather than the raw pointer, which would dangle once the horn is destroyed.
    host::Handle<host::GameObject> horn(found);
    const auto scaleTo = [horn](float scale) {
        return host::MakeTween<glm::vec3>(
            [horn] { return horn ? horn->GetTransform().LocalScale() : glm::vec3(1); },
            [horn](const glm::vec3& value) {
                if (horn) horn->GetTransform().SetLocalScale(value);
            },
            glm::vec3(scale), 0.15f);
    };
    auto pulse = std::make_shared<host::Sequence>();
    // One round takes 0.15 + 0.15 + 0.15 = 0.45 s, so the five rounds last 2.25 s. Ending on 1.0
    // makes each round start from the normal size.
    pulse->AppendInterval(0.15f).Append(scaleTo(1.2f)).Append(scaleTo(1.0f));
    pulse->SetLoops(5).SetLink([horn] { return static_cast<bool>(horn); });
    return host::TweenManager::Instance().Start(pulse);
}

#include "features/guildwar/tasks/GangTaskTemplate.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/effects/NumberAtlasUtility.h"

void GangTaskTemplate::Draw(const std::string& name, const std::string& award1, const std::string& award2,
                            std::int32_t count, std::int32_t target, std::int32_t star) {
    Bind();
    GetGameObject().SetActive(true);
    Name->text = name;
    Award1->text = award1;
    Award2->text = award2;
    Count->text = std::to_string(count) + "/" + std::to_string(target);
    Pre->fillAmount =
        target > 0 ? std::min(1.0F, static_cast<float>(count) / static_cast<float>(target)) : 1.0F;
    // A template built without art has its star marks made here, all off, and its take button
    // drawn over the rest of the entry.
    if (List->ChildCount() == 0) {
        ButtonGet->GetGameObject().SetAsLastSibling();
        for (std::size_t i = 0; i < kStars; ++i) {
            host::GameObject& mark = host::GameObject::Create("Star" + std::to_string(i), List);
            mark.SetActive(false);
        }
    }
    for (std::size_t i = 0; i < List->ChildCount() && static_cast<std::int64_t>(i) < star; ++i)
        List->GetChild(i).SetActive(true);
    shownAwardNum = count < target ? star : 1;
    while (AwardNum->ChildCount() > 0) host::Engine::DestroyImmediate(AwardNum->GetChild(0));
    host::GameObject& number =
        NumberAtlasUtility::GetAssembledNumber("SpriteSheet/number", {"RedEnvelopeCheng"}, "RedEnvelope",
                                               static_cast<std::uint32_t>(std::max(0, shownAwardNum)), -10);
    number.SetParent(AwardNum, false);
    // The number only decorates: a tap goes through it to the entry's button.
    for (host::Graphic* digit : number.GetComponentsInChildren<host::Graphic>(true))
        digit->raycastTarget = false;
    number.GetTransform().SetLocalPosition({0, 0, 0});
}

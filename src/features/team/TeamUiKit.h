#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/BaseUIView.h"
#include "util/kit/KitLite.h"

// The team screens draw pictures the tables may lack: a missing one clears the image rather than
// leaving the last record's picture in a recycled cell.
inline void SetTeamSprite(host::Image& image, const KitLite::Sprite& sprite) {
    image.sprite = sprite.value_or(host::Sprite{});
}

// The recycling list at the path; a list the layout lacks shows an area of the given size, so that
// a screen without its art still draws its rows.
inline DynamicInfinityListRenderer& TeamList(BaseUIView& view, std::string_view path,
                                             const screen_parts::ListShape& shape, glm::vec2 area) {
    const bool laidOut = view.GetGameObject().FindChild(path) != nullptr;
    DynamicInfinityListRenderer& list = screen_parts::List(view, path, shape);
    if (!laidOut)
        if (host::GameObject* parent = list.GetGameObject().Parent())
            if (auto* rect = parent->GetComponent<host::RectTransform>()) rect->SetSizeDelta(area);
    return list;
}

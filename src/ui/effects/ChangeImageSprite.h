#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"

// A flickering sprite: every 0.3 s its image shows a sprite picked at random from the list.
class ChangeImageSprite : public host::Component {
public:
    std::vector<host::Sprite> usa;
    float fTime = 0;

protected:
    void Update() override;
};

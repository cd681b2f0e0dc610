#pragma once

#include <cstddef>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"

// Plays the frames of an animated emotion on its cell's image, five frames a second.
class DynamicEmotionAnimView : public host::Component {
public:
    static constexpr float kFrameSeconds = 0.2f;

    std::vector<host::Sprite> listSprite;
    host::Handle<host::Image> image;
    std::size_t index = 0;
    float fTime = 0;

    // An empty list leaves the frames as they are.
    void setSprite(const std::vector<host::Sprite>& frames);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFrame(const host::Sprite& frame);
};

#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include <glm/glm.hpp>

#include "core/records/ScenePo.h"
#include "host/widgets/Graphic.h"

// The minimap's picture: only the window of the scene's map picture around `center` is drawn, at
// one picture pixel per UI unit, so that the map scrolls under a fixed frame.
class SliceImage : public host::Image {
public:
    float width = 132;
    float heigh = 118;
    // Picture pixels from the picture's lower-left corner.
    glm::vec2 center{0, 0};
    std::int32_t curSceneID = 999;
    std::optional<ScenePo> curScenePo;

    const char* Kind() const override { return "SliceImage"; }

    void SetCenter(glm::vec2 point);
    // The pixel-adjusted rectangle shrunk by the sprite's transparent borders: x0, y0, x1, y1.
    glm::vec4 GetDrawingDimensions(const host::Sprite& sprite, bool shouldPreserveAspect) const;

    // Lets screen templates carry the component: type "SliceImage".
    static void RegisterTemplateComponent();

protected:
    void OnPopulateMesh(host::VertexHelper& mesh) override;

private:
    // Scene rows whose picture size could not divide, already logged.
    std::set<std::int32_t> loggedRows_;
};

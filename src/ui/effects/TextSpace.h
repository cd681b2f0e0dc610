#pragma once

#include "host/scene/Component.h"
#include "host/widgets/Mesh.h"

// Letter spacing: shifts character k of its text right by k times the spacing whenever the text's
// mesh is rebuilt.
class TextSpace : public host::Component, public host::IMeshModifier {
public:
    float _textSpacing = 1;

    void ModifyMesh(host::VertexHelper& mesh) override;
};

#pragma once

#include <optional>
#include <string>

#include "core/seam/Seam.h"
#include "host/scene/Renderer.h"

// What the scene-object helpers ask of the resource manager.
struct SceneObjectSeams : SeamOwner<SceneObjectSeams> {
    // A material of the built-in resources by the manager's typed load, which refuses while a scene
    // loads; none then, when it is missing and while the entry is empty.
    Seam<std::optional<host::Material>(const std::string& path)> loadMaterial{this, "loadMaterial",
                                                                              Provider::Assets};
};

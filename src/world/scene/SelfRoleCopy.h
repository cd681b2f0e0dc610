#pragma once

namespace host {
class GameObject;
}

// The copy of the hero that the role screens show on their preview stage: the hero's objects with
// what draws and animates them (renderers, meshes, detail switchers, hair bones and animators in
// their current state), and nothing that makes the hero act, move, collide, path-find, sound or
// leave motion ghosts. The copy stands as a root of the active scene, named as the original with
// "(Clone)", and lives on when the hero goes.
class SelfRoleCopy {
public:
    static host::GameObject& Make(const host::GameObject& original);
};

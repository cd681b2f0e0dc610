#pragma once

namespace host {
class GameObject;
}

// The scene layout the screen framework expects, for scenes that do not bring their own:
//   UIRoot (EasyUISettings with the eight layers)
//     UIManager (UIManager, UIViewLoader)
//     CanvasLayers (root canvas, scaler, raycaster)
//       CachePool, Dynamic, Game, System, Overlay, UIEffect, UIMask, Loading (one canvas each,
//       sorted by their value; UIMask starts hidden and blocks the pointer when shown)
//     UI Camera (camera)
// The root is kept across scene loads.
struct UIRoot {
    static host::GameObject& Build();
};

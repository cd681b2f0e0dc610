#pragma once

namespace host {
class Engine;
}

// The main scene, "Manager & Utility": the frame loop, the web requests and the start-up
// component. It lives for the whole process, so map loads and logouts leave its objects in place.
void RegisterMainScene(host::Engine& engine);

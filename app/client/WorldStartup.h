#pragma once

// Once at start-up, before the first map: the world's template components and layer names, and
// the controller of delayed actions kept across scene loads. The seams between the subsystems are
// filled when each registers its classes.
void InstallWorldStartup();

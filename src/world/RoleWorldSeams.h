#pragma once

// The role model reaches the world through its seam: the worn titles on the head bars of the hero
// and of the other players, the level-up effect on the hero and the hero's jump trail.
void InstallRoleWorldSeams();

#pragma once

// The role model reaches the world through its seam: the worn titles on the head bars of the hero
// and of the other players, and the level-up effect on the hero.
void InstallRoleWorldSeams();

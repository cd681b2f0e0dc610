#pragma once

// The role model and its screens reach the world through their seams: the hero's id and maximum
// HP, renames, the worn titles on the head bars of the hero and of the other players, the level-up
// effect on the hero, the hero's jump trail, and the hero's look and title in the role screens'
// model viewer. Called by the world's registration.
void InstallRoleWorldSeams();

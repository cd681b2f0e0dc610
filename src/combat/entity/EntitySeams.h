#pragma once

// Points the world's combat seams (the factory's entity, the Battle status tick, the clips' combat
// events, disposal, run stops, moves the battle controller refuses, the hero's and players'
// questions to combat, the scene's target selection) at the battle entities and their controllers.
void InstallEntitySeams();

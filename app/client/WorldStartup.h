#pragma once

// Once at start-up, before the first map: the world's layer names and template components, and
// the entries of the world's seams (WorldSources, SceneSources, SpawnSources) and of the role
// model's world part that the subsystems built so far can answer. What no built subsystem answers
// stays empty, which the world reads as absent.
void InstallWorldStartup();

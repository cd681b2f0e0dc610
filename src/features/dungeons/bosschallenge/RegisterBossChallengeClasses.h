#pragma once

class ClassCatalog;

// The boss challenge with its loot auction, and the school challenge: their models, decoders and
// screens, and the world's entry for the school opponent's name.
void RegisterBossChallengeClasses(ClassCatalog& catalog);

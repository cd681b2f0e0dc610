#include "world/headbar/CharacterInfoLayer.h"

CharacterInfoLayer* CharacterInfoLayer::GetInfoLayer() { return nullptr; }

void CharacterInfoLayer::Awake() { BaseUIView::Awake(); }

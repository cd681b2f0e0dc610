#pragma once

class ClassCatalog;

// Files the novice guide's model, decoder, flow and screens, and lends its spotlight to the
// focus-monster hint.
void RegisterNoviceGuideClasses(ClassCatalog& catalog);

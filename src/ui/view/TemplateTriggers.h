#pragma once

class BaseUIView;

// Adds to the screen's trigger list the novice-guide trigger components its template placed in
// its tree, each once.
void ListTemplateTriggers(BaseUIView& view);

#pragma once

#include "ui/view/ExBehaviour.h"

// The HUD's chat bar: the newest lines of every channel with their links, the expanding background and the
// voice buttons.
class MainUIChatBarView : public ExBehaviour {};

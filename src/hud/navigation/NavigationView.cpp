#include "hud/navigation/NavigationView.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

#pragma once

// The circle's records that the player menu and the proxy's callers take together.
#include "features/circle/album/SignInfoVO.h"
#include "features/circle/feed/CircleContentVO.h"
#include "features/circle/feed/FeedRequestVOs.h"

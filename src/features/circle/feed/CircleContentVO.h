#pragma once

#include <vector>

#include "features/circle/feed/CommentInfoVO.h"
#include "features/circle/feed/SayInfoVO.h"
#include "features/circle/feed/ZanInfoVO.h"

// One entry of a feed: the say with its likes and its comments.
struct CircleContentVO {
    SayInfoVO sayInfoVo;
    std::vector<ZanInfoVO> zanInfoVoList;
    std::vector<CommentInfoVO> commentInfoVoList;
};

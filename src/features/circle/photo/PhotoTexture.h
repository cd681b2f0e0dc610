#pragma once

#include <memory>

namespace host {
struct Picture;
}

// A picture the photo mode took or a screen fetched: the body of "TAKE_PHOTO_SUCCESS" and of
// "SHARE_CIRCLE". Shared, since the sworn panel and its photo card show the same one.
using PhotoTexture = std::shared_ptr<const host::Picture>;

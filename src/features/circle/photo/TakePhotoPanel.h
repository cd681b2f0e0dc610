#pragma once

#include <cstdint>
#include <memory>

namespace host {
struct Picture;
}

// How the photo mode opens: the body of "OPEN_TAKE_PHOTOPANEL", an int.
struct TakePhotoPanel {
    enum OpenMode : std::int32_t { Normal = 0, ZoomIn = 1, WithoutPreview = 2 };
};

// A picture the photo mode took or a screen fetched: the body of "TAKE_PHOTO_SUCCESS" and of
// "SHARE_CIRCLE". Shared, since the sworn panel and its photo card show the same one.
using PhotoTexture = std::shared_ptr<const host::Picture>;

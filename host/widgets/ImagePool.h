#pragma once

#include <cstddef>
#include <vector>

#include "host/scene/Object.h"

namespace host {

class Image;

// Images made as copies of a template image and kept for reuse. A redraw puts every image it
// showed back into the pool, hidden; a new copy is made only when the pool is empty. The pool never
// destroys an image: it grows to the largest number shown at once. Images whose objects were
// destroyed by others read as gone and are dropped.
class ImagePool {
public:
    struct Taken {
        Image* image = nullptr;
        bool made = false;
    };

    // Hides every image in use and appends it to the pool, then orders the pool so that the image
    // drawn last (the highest sibling index) is reused first; equal indexes keep their order.
    void ReleaseAll();
    // The first image of the pool, or a new copy of the template under the template's parent;
    // shown and appended to the images in use.
    Taken Take(const Image& templ);
    // A new image object beside the template: its name, placement, colour, sprite and hit flag.
    static Image& CopyOf(const Image& templ);

    const std::vector<Handle<Image>>& InUse() const { return inUse_; }
    const std::vector<Handle<Image>>& UnUsed() const { return unUsed_; }
    // Every image the pool has made and still holds, shown or not.
    std::size_t Size() const { return inUse_.size() + unUsed_.size(); }
    int Made() const { return made_; }

private:
    std::vector<Handle<Image>> inUse_;
    std::vector<Handle<Image>> unUsed_;
    int made_ = 0;
};

}  // namespace host

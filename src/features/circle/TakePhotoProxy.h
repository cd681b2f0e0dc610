#pragma once

#include <cstdint>
#include <filesystem>

#include "features/circle/TakePhotoPanel.h"

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The photo mode's model, as far as the relations' photos use it: keeping a picture in the
// gallery and handing it to the friend circle.
class TakePhotoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TakePhotoProxy";

    TakePhotoProxy();
    void Reset() override {}

    static TakePhotoProxy* Current();

    // Writes the picture as PNG into the gallery folder under the current time in ticks; the tip
    // "保存成功" follows only a written file, a failure is logged. The path, or empty on failure.
    std::filesystem::path SavePhotoInLocalDisk(const PhotoTexture& txt2d);
    // Raises "SHARE_CIRCLE" with the picture.
    void SharePhoto2Cirle(const PhotoTexture& txt2d);

    // The platform's ticks (100 ns since the year 1) of a Unix time in nanoseconds.
    static std::int64_t TicksOf(std::int64_t unixNanoseconds);
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/scene/Component.h"

namespace host {
class HttpClient;
}

// A picture the network gave: its address and native size in pixels.
struct NetTexture {
    std::string url;
    int width = 0;
    int height = 0;
};

// An image control on a raw image's object that shows a whole picture downloaded from an address,
// with a process-wide cache by address that is never emptied. Only http and https addresses are
// fetched, the body is capped, and bytes that are no PNG or JPEG fail the download. A failed
// download changes nothing. Downloads belong to the control: destroyed, it hears none.
class NetImage : public host::Component {
public:
    static constexpr std::uint64_t kMaxBodyBytes = 8u << 20;

    void SetUrl(const std::string& url);

    // The picture shown, if any.
    const std::optional<NetTexture>& Shown() const { return shown_; }

    // The width and height of a PNG or JPEG file; none for any other bytes.
    static std::optional<NetTexture> ReadImageSize(std::string_view bytes);

    static const std::map<std::string, NetTexture>& s_CacheTexture();
    static void ResetForTests();

    NetImage();
    ~NetImage() override;

protected:
    void Update() override;

private:
    void Show(const NetTexture& texture);

    std::unique_ptr<host::HttpClient> client_;
    std::optional<NetTexture> shown_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "host/log/Secret.h"
#include "host/scene/Task.h"

// The circle's object store, where photos live under keys. The cloud store's client is not part
// of this client: the credentials the circle service hands out are held (never logged, shown or
// stored) and its client operations do nothing. Where the setting "objectStore.base" names a
// store of our own (https, or plain http on this machine with "auth.allowHttp"), a put is an HTTP
// PUT of the bytes to the base followed by the key and a fetch a GET of the same; without one, or
// for a name that is no key of the store, neither reaches anything: a put reports a failure and a
// fetch answers no bytes.
class AliCloudOSS : public Singleton<AliCloudOSS> {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Larger objects are refused: a photo is a few hundred kilobytes.
    static constexpr std::size_t kMaxObjectBytes = 8u << 20;
    static constexpr double kFetchSeconds = 30;

    static inline std::string base;

    // The cloud store's settings from the circle's credential answers.
    static inline std::string endpoint;
    static inline std::string bucketName;
    static inline host::Secret accessKeyIdUpload;
    static inline host::Secret accessKeySecretUpload;
    static inline host::Secret securityTokenUpload;
    static inline host::Secret accessKeyIdDownload;
    static inline host::Secret accessKeySecretDownload;
    static inline host::Secret securityTokenDownload;

    // The cloud store's client operations, inert here: no client is made, an asynchronous fetch
    // never calls back, and reading a stream gives none.
    void initClientUpload() {}
    void initClientDownload() {}
    void AsyncGetObject(const std::string& key, std::function<void(Bytes)> callback);
    void GetObjectCallback() {}
    static std::optional<Bytes> ReadFull() { return std::nullopt; }
    std::function<void(Bytes)> AsyncGetObjectCallBack;

    // Main thread: stores the bytes under the name; done(true) once the store took them.
    void PutObject(const std::string& name, Bytes byteArr, std::function<void(bool stored)> done);
    // Any thread, blocking: the bytes stored under the key, or none (no store, no such key, a
    // failed transfer, a body over kMaxObjectBytes).
    std::optional<Bytes> GetObject(const std::string& key) const;
    // Main thread, never blocking the frame: an iterator task that fetches the same bytes on the
    // transfer thread and hands them (or none, as above) to `done` in a later frame; without a
    // store or key, at once. Start it on the object that wants the bytes: when that object is
    // destroyed first the fetch is cancelled and `done` is never called.
    static host::Task FetchObject(std::string key, std::function<void(std::optional<Bytes>)> done);

    // A key the store may be asked for: 1 to 128 letters, digits, "-", "_" and "." (no "..",
    // none at the start), so that no address and no path outside the store can be named.
    static bool IsStoreKey(const std::string& key);
    // The object's address; empty when there is no usable store or the key is none of its.
    static std::string ObjectUrl(const std::string& key);

    // Fetched bytes as a picture (PNG or JPEG, at most kMaxPictureSide pixels a side); none for
    // bytes that are no such picture.
    static constexpr int kMaxPictureSide = 4096;
    static PhotoTexture DecodePicture(const Bytes& bytes);

    static void ResetForTests();
};

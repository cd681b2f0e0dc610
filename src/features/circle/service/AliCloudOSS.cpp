/*
 * Stores and fetches objects over HTTP under a base address, and decodes fetched bytes into
 * pictures. Puts and both kinds of fetch get their address from ObjectUrl, whose empty answer
 * means that no request is made. PutObject reports through a callback, GetObject blocks its thread
 * until the transfer ends, and FetchObject does the same work as a task that yields between
 * frames.
 */
#include "features/circle/service/AliCloudOSS.h"

#include <chrono>
#include <memory>
#include <thread>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "features/circle/service/CircleProxy.h"
#include "host/capture/Capture.h"
#include "host/http/HttpClient.h"

namespace {
// Initialising this constant is what registers the reset at start-up; its value is not read.
[[maybe_unused]] const bool kAliCloudOSSResetFiled = TestReset::File(&AliCloudOSS::ResetForTests);
}

void AliCloudOSS::ResetForTests() {
    // The settings and credentials are static members, so resetting the singleton alone would
    // leave them filled.
    base.clear();
    endpoint.clear();
    bucketName.clear();
    accessKeyIdUpload = accessKeySecretUpload = securityTokenUpload = host::Secret();
    accessKeyIdDownload = accessKeySecretDownload = securityTokenDownload = host::Secret();
    Singleton<AliCloudOSS>::ResetForTests();
}

void AliCloudOSS::AsyncGetObject(const std::string&, std::function<void(Bytes)> callback) {
    // Kept as the cloud client would keep it; no fetch starts, so it is never called.
    AsyncGetObjectCallBack = std::move(callback);
}

bool AliCloudOSS::IsStoreKey(const std::string& key) {
    // The empty test comes first because front() on an empty string is undefined. A key of exactly
    // 128 characters still passes.
    if (key.empty() || key.size() > 128 || key.front() == '.' || key.find("..") != std::string::npos)
        return false;
    for (const char c : key) {
        // A list of allowed characters, so separators fail without being named: "photo_1.png"
        // passes, while "a/b.png" fails at the slash.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::string AliCloudOSS::ObjectUrl(const std::string& key) {
    if (!CircleProxy::UsableBase(base) || !IsStoreKey(key)) return {};
    // Puts one slash between base and key: a base of "x" or "x/" with the key "k" gives "x/k".
    return base.back() == '/' ? base + key : base + "/" + key;
}

void AliCloudOSS::PutObject(const std::string& name, Bytes byteArr, std::function<void(bool stored)> done) {
    const std::string url = ObjectUrl(name);
    HttpUtility* http = HttpUtility::Instance();
    // An empty address covers both an unusable base and a bad key. In this case done runs before
    // PutObject returns.
    if (url.empty() || !http) {
        DebugUtil::log("object store: nowhere to store '" + name + "'", DebugUtil::WARNING);
        if (done) done(false);
        return;
    }
    http->sendHttpPutRequest(
        url, std::move(byteArr), "image/png",
        [done](const std::string&) {
            if (done) done(true);
        },
        [done](const std::string&) {
            if (done) done(false);
        });
}

std::optional<AliCloudOSS::Bytes> AliCloudOSS::GetObject(const std::string& key) const {
    const std::string url = ObjectUrl(key);
    if (url.empty()) return std::nullopt;
    // The fetch runs on a pool thread that waits for it: a client of its own, polled here.
    const auto start = std::chrono::steady_clock::now();
    // Seconds since this fetch began, from a steady clock, so a change of the system time does not
    // disturb the client's timing.
    auto seconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    host::HttpClient client(seconds, host::HttpClient::Options{10, kFetchSeconds});
    std::optional<host::HttpResult> result;
    client.Download(url, {kMaxObjectBytes, 0}, [&result](host::HttpResult r) { result = std::move(r); });
    // Only the download's callback ends this loop. Between polls the thread sleeps 5 ms, and it
    // skips the sleep once the result is in.
    while (!result) {
        client.Poll();
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A successful transfer with an empty body gives an empty vector, which is not the same as
    // none.
    if (!result->ok) return std::nullopt;
    return Bytes(result->body.begin(), result->body.end());
}

host::Task AliCloudOSS::FetchObject(std::string key, std::function<void(std::optional<Bytes>)> done) {
    const std::string url = ObjectUrl(key);
    if (url.empty()) {
        if (done) done(std::nullopt);
        co_return;
    }
    // The transfer runs on the client's worker; each frame only collects what it finished. The
    // client lives in this task, so that the task's end (its owner gone) cancels the transfer.
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    host::HttpClient client(seconds, host::HttpClient::Options{10, kFetchSeconds});
    std::optional<host::HttpResult> result;
    client.Download(url, {kMaxObjectBytes, 0}, [&result](host::HttpResult r) { result = std::move(r); });
    while (true) {
        client.Poll();
        // Tested before yielding, so a finished transfer does not wait one more frame.
        if (result) break;
        co_await host::NextFrame{};
    }
    std::optional<Bytes> bytes;
    if (result->ok) bytes = Bytes(result->body.begin(), result->body.end());
    if (done) done(std::move(bytes));
}

PhotoTexture AliCloudOSS::DecodePicture(const Bytes& bytes) {
    // The byte limit is the one used for fetches, so an object that could be fetched is not
    // refused here for its size.
    std::optional<host::Picture> picture =
        host::Capture::DecodeImage(bytes, kMaxObjectBytes, kMaxPictureSide);
    if (!picture) return nullptr;
    return std::make_shared<const host::Picture>(std::move(*picture));
}

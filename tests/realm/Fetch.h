#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace test {

// One HTTP(S) request made with libcurl, as a client of the realm's web services would make it:
// certificates are verified, against caFile when one is given.
struct Fetched {
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // libcurl's text when the transfer failed
    CURLcode code = CURLE_OK;
};

inline Fetched Fetch(const std::string& url, std::optional<std::string> postBody = std::nullopt,
                     const std::string& caFile = {}, long timeoutSeconds = 30, const char* method = nullptr) {
    Fetched fetched;
    CURL* curl = curl_easy_init();
    if (!curl) {
        fetched.error = "no curl";
        return fetched;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    }
    if (method) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* into) {
            static_cast<std::string*>(into)->append(data, size * count);
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fetched.body);
    fetched.code = curl_easy_perform(curl);
    if (fetched.code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &fetched.status);
    } else {
        fetched.error = error[0] ? error : curl_easy_strerror(fetched.code);
    }
    curl_easy_cleanup(curl);
    return fetched;
}

}  // namespace test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Task.h"

#include "host/http/HttpClient.h"

// The client's plain HTTP requests (everything outside the game-server connection): a GET or a
// form POST, each reported once, on the main thread, to its success callback (the response body's
// bytes) or its failure callback (the error text). A component of the start-up scene; each request
// is an iterator task on it, so destroying the component ends its requests without a callback.
//
// A request that gets no answer fails after the total time-out; an answer with a status of 400 or
// more is a failure.
class HttpUtility : public host::Component {
public:
    using SuccessCallback = std::function<void(const std::string& body)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr double kConnectTimeoutSeconds = 10;
    static constexpr double kTotalTimeoutSeconds = 30;

    HttpUtility();
    ~HttpUtility() override;

    // The request component: the one that has started, or else the first found in the loaded
    // scenes; nullptr when there is none.
    static HttpUtility* Instance();

    void sendHttpGetRequest(const std::string& url, SuccessCallback successCallback,
                            FailedCallback failedCallback);
    void sendHttpPostRequest(const std::string& url, Form form, SuccessCallback successCallback,
                             FailedCallback failedCallback);
    // A form POST whose secret values (a password, a login proof) are revealed only into the body.
    void sendHttpSecretPostRequest(const std::string& url, host::HttpClient::SecretForm form,
                                   SuccessCallback successCallback, FailedCallback failedCallback);

    // Stores the bytes at the url (an HTTP PUT); the success callback gets the answer's body.
    void sendHttpPutRequest(const std::string& url, std::vector<std::uint8_t> bytes, std::string contentType,
                            SuccessCallback successCallback, FailedCallback failedCallback);

protected:
    void Start() override;
    void Update() override;

private:
    struct PutBody {
        std::vector<std::uint8_t> bytes;
        std::string contentType;
    };
    host::Task Send(std::string url, std::unique_ptr<Form> form, SuccessCallback successCallback,
                    FailedCallback failedCallback,
                    std::unique_ptr<host::HttpClient::SecretForm> secretForm = nullptr,
                    std::unique_ptr<PutBody> put = nullptr);

    std::unique_ptr<host::HttpClient> client_;
};

/*
 * Sends HTTP requests as coroutines on a scene component and reports the outcome through
 * callbacks. The public send methods differ only in the body they hand to Send, which starts the
 * transfer, waits for the answer and calls one of the two callbacks. Update polls the client that
 * all requests share, so the component has to receive frames while requests are pending.
 */
#include "core/http/HttpUtility.h"

#include <optional>

#include "base/log/DebugUtil.h"
#include "host/http/HttpClient.h"
#include "host/scene/Engine.h"
#include "host/scene/MainThread.h"

namespace {

host::Handle<HttpUtility> instance;

}  // namespace

// The client takes its clock as a function and reads the engine's real time on each call, so
// constructing the component does not itself need an engine.
HttpUtility::HttpUtility()
    : client_(std::make_unique<host::HttpClient>(
          [] { return host::Engine::Require().RealtimeSinceStartup(); },
          host::HttpClient::Options{kConnectTimeoutSeconds, kTotalTimeoutSeconds})) {}

HttpUtility::~HttpUtility() = default;

HttpUtility* HttpUtility::Instance() {
    host::MainThread::Require("HttpUtility");
    if (!instance) {
        // A component found here is kept in the handle, so later calls skip the search. With no
        // engine or no component the handle stays empty and the next call searches again.
        if (host::Engine* engine = host::Engine::Current())
            instance = engine->FindObjectOfType<HttpUtility>();
    }
    return instance.Get();
}

// Replaces whatever an earlier search had stored.
void HttpUtility::Start() { instance = this; }

void HttpUtility::Update() { client_->Poll(); }

void HttpUtility::sendHttpGetRequest(const std::string& url, SuccessCallback successCallback,
                                     FailedCallback failedCallback) {
    StartCoroutine(Send(url, nullptr, std::move(successCallback), std::move(failedCallback)));
}

void HttpUtility::sendHttpPostRequest(const std::string& url, Form form, SuccessCallback successCallback,
                                      FailedCallback failedCallback) {
    StartCoroutine(Send(url, std::make_unique<Form>(std::move(form)), std::move(successCallback),
                        std::move(failedCallback)));
}

void HttpUtility::sendHttpSecretPostRequest(const std::string& url, host::HttpClient::SecretForm form,
                                            SuccessCallback successCallback, FailedCallback failedCallback) {
    StartCoroutine(Send(url, nullptr, std::move(successCallback), std::move(failedCallback),
                        std::make_unique<host::HttpClient::SecretForm>(std::move(form))));
}

void HttpUtility::sendHttpPutRequest(const std::string& url, std::vector<std::uint8_t> bytes,
                                     std::string contentType, SuccessCallback successCallback,
                                     FailedCallback failedCallback) {
    StartCoroutine(Send(url, nullptr, std::move(successCallback), std::move(failedCallback), nullptr,
                        std::make_unique<PutBody>(PutBody{std::move(bytes), std::move(contentType)})));
}

// Parameters are taken by value so that they live in the coroutine frame; a reference to the
// caller's url could dangle once the send method has returned. At most one body is expected: a
// secret form wins over a form, a form over a put, and with none the request is a GET.
host::Task HttpUtility::Send(std::string url, std::unique_ptr<Form> form, SuccessCallback successCallback,
                             FailedCallback failedCallback,
                             std::unique_ptr<host::HttpClient::SecretForm> secretForm,
                             std::unique_ptr<PutBody> put) {
    DebugUtil::log("Now, Send the request to the HTTP server url=" + url, DebugUtil::INFO);
    // Shared by this coroutine and the client's callback, so the slot stays valid for whichever of
    // them lasts longer.
    auto result = std::make_shared<std::optional<host::HttpResult>>();
    auto done = [result](host::HttpResult r) { *result = std::move(r); };
    // Ends the transfer when the task is disposed before its answer; then no callback runs.
    struct InFlight {
        host::HttpClient& client;
        host::HttpClient::RequestId id;
        // Runs on every way out, so Cancel is also called with the id of a request that has
        // already been answered.
        ~InFlight() { client.Cancel(id); }
    } inFlight{*client_, secretForm ? client_->PostSecretForm(url, std::move(*secretForm), done)
                         : form     ? client_->PostForm(url, std::move(*form), done)
                         : put ? client_->Put(url, std::move(put->bytes), std::move(put->contentType), done)
                               : client_->Get(url, done)};

    // Named before the co_await: g++ 12 would destroy an inline capturing lambda twice.
    auto answered = [result] { return result->has_value(); };
    co_await host::WaitUntil(answered);

    // The first dereference goes through the shared pointer, the second through the optional,
    // which holds a value because the wait ends only then.
    host::HttpResult& answer = **result;
    if (answer.ok) {
        if (successCallback) successCallback(answer.body);
    } else {
        // Either callback may be empty; a failure is logged even so.
        if (failedCallback) failedCallback(answer.error);
        DebugUtil::log("Sorry! Send the request to the Http Server occurs error. ErrorMsg: " + answer.error,
                       DebugUtil::ERROR);
    }
}

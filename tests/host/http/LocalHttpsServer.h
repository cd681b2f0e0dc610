#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A self-signed certificate made at run time with OpenSSL, its key and its PEM file.
struct TestCertificate {
    // `names`: subject alternative names, such as "IP:127.0.0.1" or "DNS:localhost".
    TestCertificate(const std::string& commonName, const std::string& names);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    // Writes the certificate as PEM (a CA file that trusts exactly this certificate).
    void WritePem(const std::filesystem::path& file) const;

    void* key = nullptr;   // EVP_PKEY*
    void* cert = nullptr;  // X509*
};

// A tiny HTTPS/1.1 server on 127.0.0.1: TLS with the given certificate, one canned response per
// request, every request kept as raw bytes (after decryption).
class LocalHttpsServer {
public:
    LocalHttpsServer(const TestCertificate& certificate, std::string response);
    ~LocalHttpsServer();

    int Port() const { return port_; }
    // "https://127.0.0.1:PORT/path" (or with another host part, for name checks).
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;
    std::vector<std::string> Requests() const;
    // Connections whose handshake failed (the client refused the certificate).
    int FailedHandshakes() const { return failedHandshakes_; }

private:
    void Serve();

    std::string response_;
    void* context_ = nullptr;  // SSL_CTX*
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> failedHandshakes_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "realm/net/HttpService.h"

namespace host {
class TcpSocket;
}

namespace realm {

// The realm's TLS side: a key and a self-signed certificate made when the realm starts (for
// 127.0.0.1 and localhost, valid for a few days), and TLS server streams over accepted sockets.
// The certificate is its own authority, so a client that trusts its PEM file (the client's
// http.caFile) verifies the realm and any other client refuses it.
class TlsIdentity {
public:
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    // None, with the reason in `error`, when OpenSSL fails.
    static std::unique_ptr<TlsIdentity> Make(std::string& error);

    // The certificate in PEM form (no key).
    const std::string& CertificatePem() const { return pem_; }
    // Writes the certificate PEM to the file (created or replaced).
    bool WritePem(const std::filesystem::path& file, std::string& error) const;

    // Runs the server handshake over the socket; none, with the reason, when it fails.
    std::unique_ptr<HttpStream> Accept(host::TcpSocket& socket, std::string& error) const;

private:
    struct Impl;
    explicit TlsIdentity(std::unique_ptr<Impl> impl, std::string pem);
    std::unique_ptr<Impl> impl_;
    std::string pem_;
};

}  // namespace realm

/*
 * Makes self-signed certificates in memory and serves one canned response over TLS on a loopback
 * port. The server's constructor loads certificate and key into a TLS context, opens the listener
 * and then starts a thread that takes connections in turn: handshake, read one request, store it,
 * answer, close. A failed handshake is counted and leaves no request behind. The request list is
 * shared with the test thread under a mutex, while the stop flag and the failure counter are
 * atomic.
 */
#include "LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The class keeps its OpenSSL objects as void pointers, so files that include the header need no
// OpenSSL headers; these two helpers cast them back.
EVP_PKEY* Key(void* key) { return static_cast<EVP_PKEY*>(key); }
X509* Cert(void* cert) { return static_cast<X509*>(cert); }

void AddExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself. The "hash"
    // value is computed from the subject's public key, so that key must be set before this runs.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("certificate extension");
    // Position -1 appends. The certificate stores its own copy, so the extension is freed here.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate::TestCertificate(const std::string& commonName, const std::string& names) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    if (!pkey) throw std::runtime_error("key");
    key = pkey;
    X509* x509 = X509_new();
    cert = x509;
    // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(x509, 2);
    // Shared by the whole process, so successive certificates get serials 1, 2, 3 and can be told
    // apart.
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(x509), serial++);
    // Valid from an hour ago until a day ahead, so it is already valid at the moment it is first
    // used.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    // CA:TRUE and keyCertSign let a client accept this certificate as its own issuer;
    // digitalSignature covers its use in the handshake.
    AddExtension(x509, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(x509, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(x509, NID_subject_key_identifier, "hash");
    AddExtension(x509, NID_subject_alt_name, names);
    // Signing comes last because the signature covers every field set above; a later change would
    // invalidate it.
    if (X509_sign(x509, pkey, EVP_sha256()) == 0) throw std::runtime_error("sign");
}

TestCertificate::~TestCertificate() {
    X509_free(Cert(cert));
    EVP_PKEY_free(Key(key));
}

// Only the certificate is written; the private key stays in memory.
void TestCertificate::WritePem(const std::filesystem::path& file) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    PEM_write_X509(out, Cert(cert));
    std::fclose(out);
}

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate, std::string response)
    : response_(std::move(response)) {
    // A client that refuses the certificate hangs up while the alert is written.
    ::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context) throw std::runtime_error("tls context");
    context_ = context;
    // The context takes its own references to the certificate and the key, so the server does not
    // depend on the lifetime of the TestCertificate.
    if (SSL_CTX_use_certificate(context, Cert(certificate.cert)) != 1 ||
        SSL_CTX_use_PrivateKey(context, Key(certificate.key)) != 1)
        throw std::runtime_error("tls certificate");

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0)
        throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    // Freed only after the join, because the thread creates each connection from this context.
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

void LocalHttpsServer::Serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        // A generous bound, so that a client that never speaks cannot hold the thread forever.
        timeval wait{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
        // This does not hand over the descriptor: SSL_free leaves it open, so both ways out of the
        // loop body close it themselves.
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            ++failedHandshakes_;
            // OpenSSL queues errors per thread; a leftover entry could make a later connection's
            // call look failed.
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
            continue;
        }
        std::string data;
        char buffer[4096];
        for (;;) {
            const auto head = data.find("\r\n\r\n");
            if (head != std::string::npos) {
                // Stays 0 without a Content-Length header, so a plain GET is complete at its blank
                // line.
                std::size_t bodyLength = 0;
                const auto at = data.find("Content-Length: ");
                if (at != std::string::npos && at < head)
                    bodyLength = std::strtoul(data.c_str() + at + 16, nullptr, 10);
                if (data.size() >= head + 4 + bodyLength) break;
            }
            const int got = SSL_read(ssl, buffer, sizeof buffer);
            // Covers a closed connection, an error and the receive timeout; bytes read so far are
            // kept.
            if (got <= 0) break;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        // A client that checks the name only after the handshake hangs up without a request.
        const bool asked = !data.empty();
        if (asked) {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(data));
        }
        if (asked) SSL_write(ssl, response_.data(), static_cast<int>(response_.size()));
        // Sends the closing alert without waiting for the client's own.
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ::close(fd);
    }
}

std::string LocalHttpsServer::Url(const std::string& path, const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpsServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

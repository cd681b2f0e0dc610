/*
 * Makes a fresh key with a self-signed certificate and runs TLS over accepted sockets. Make builds
 * and signs the certificate, loads it with its key into a server context and keeps its PEM text.
 * Accept creates a session from that context, ties it to the socket through a custom BIO and runs
 * the handshake, after which TlsStream maps reads and writes to the session. The BIO holds a plain
 * pointer to the socket, so the socket must outlive the stream.
 */
#include "realm/net/TlsServer.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <fstream>

#include "host/net/TcpSocket.h"

namespace realm {

namespace {

using namespace std::chrono_literals;

// Empties the thread's OpenSSL error queue, oldest entry first, so that no old entry turns up in
// the text of a later failure.
std::string OpenSslError(const char* what) {
    std::string text = what;
    char buffer[256];
    while (const unsigned long code = ERR_get_error()) {
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += std::string(": ") + buffer;
    }
    return text;
}

// The free function is a template argument, so the deleter holds no state. It must return void;
// BIO_free returns int, which is why Make frees its memory BIO by hand.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using CtxPtr = std::unique_ptr<SSL_CTX, Deleter<SSL_CTX, SSL_CTX_free>>;
using SslPtr = std::unique_ptr<SSL, Deleter<SSL, SSL_free>>;
using BioMethodPtr = std::unique_ptr<BIO_METHOD, Deleter<BIO_METHOD, BIO_meth_free>>;

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate, as it signs itself. The "hash" key identifier
    // is computed from the public key, so the key must be set before that extension is added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    // The certificate stores a copy, so the extension is freed whether or not adding worked.
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A BIO that reads and writes through our socket wrapper, so the socket keeps its own shutdown
// (which wakes a blocked read when the service stops).
int SocketWrite(BIO* bio, const char* data, int length) {
    auto* socket = static_cast<host::TcpSocket*>(BIO_get_data(bio));
    const auto sent = socket->SendAll(
        {reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)}, 5000ms);
    // Reports the whole length or a failure, never a part. No retry flag is set, so OpenSSL takes
    // -1 as an error and not as a call to repeat.
    return sent.status == host::TcpSocket::SendStatus::Sent ? length : -1;
}

int SocketRead(BIO* bio, char* data, int length) {
    auto* socket = static_cast<host::TcpSocket*>(BIO_get_data(bio));
    std::string error;
    const std::ptrdiff_t got =
        socket->Receive({reinterpret_cast<std::uint8_t*>(data), static_cast<std::size_t>(length)}, error);
    return got > 0 ? static_cast<int>(got) : (got == 0 ? 0 : -1);
}

// The handshake flushes its BIO and fails unless that succeeds. SocketWrite buffers nothing, so
// there is nothing to do but say yes; other commands count as unsupported.
long SocketCtrl(BIO*, int command, long, void*) { return command == BIO_CTRL_FLUSH ? 1 : 0; }

const BIO_METHOD* SocketMethod() {
    // Built once, on first use, and shared by all sessions, since each call of BIO_get_new_index
    // uses up another type number.
    static const BioMethodPtr method = [] {
        BioMethodPtr made(BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "realm socket"));
        BIO_meth_set_write(made.get(), SocketWrite);
        BIO_meth_set_read(made.get(), SocketRead);
        BIO_meth_set_ctrl(made.get(), SocketCtrl);
        return made;
    }();
    return method.get();
}

class TlsStream : public HttpStream {
public:
    explicit TlsStream(SslPtr ssl) : ssl_(std::move(ssl)) {}
    // Runs before ssl_ is freed, so the closing alert can still go out through the socket; the
    // peer's own alert is not awaited.
    ~TlsStream() override { SSL_shutdown(ssl_.get()); }
    std::ptrdiff_t Read(std::span<std::uint8_t> into) override {
        const int got = SSL_read(ssl_.get(), into.data(), static_cast<int>(into.size()));
        // A closed connection and an error both become -1, so the caller cannot tell them apart.
        return got > 0 ? got : -1;
    }
    bool Write(std::string_view bytes) override {
        // SSL_write has no defined result for a length of 0, so an empty write succeeds without
        // calling it.
        if (bytes.empty()) return true;
        return SSL_write(ssl_.get(), bytes.data(), static_cast<int>(bytes.size())) ==
               static_cast<int>(bytes.size());
    }

private:
    SslPtr ssl_;
};

}  // namespace

struct TlsIdentity::Impl {
    CtxPtr context;
};

TlsIdentity::TlsIdentity(std::unique_ptr<Impl> impl, std::string pem)
    : impl_(std::move(impl)), pem_(std::move(pem)) {}

TlsIdentity::~TlsIdentity() = default;

std::unique_ptr<TlsIdentity> TlsIdentity::Make(std::string& error) {
    KeyPtr key(EVP_EC_gen("P-256"));
    // The comma expression fills the error and then returns null; the failures below use the same
    // form.
    if (!key) return error = OpenSslError("cannot make a key"), nullptr;
    CertPtr cert(X509_new());
    std::uint8_t serial[8];
    if (!cert || RAND_bytes(serial, sizeof serial) != 1)
        return error = OpenSslError("cannot make a certificate"), nullptr;
    // Clearing the top bit keeps the number positive within eight DER bytes: a first byte of 0x9C
    // becomes 0x1C.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(cert.get());
    // Version 2 encodes X.509 v3, which extensions require. The validity starts an hour back, so a
    // client whose clock runs a little behind still accepts it. The signature comes last because
    // it covers everything set before it.
    const bool ok = serialSet && X509_set_version(cert.get(), 2) == 1 &&
                    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) &&
                    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 86400) &&
                    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                               reinterpret_cast<const unsigned char*>("realm 127.0.0.1"), -1,
                                               -1, 0) == 1 &&
                    X509_set_issuer_name(cert.get(), name) == 1 &&
                    X509_set_pubkey(cert.get(), key.get()) == 1 &&
                    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
                    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") &&
                    AddExtension(cert.get(), NID_subject_key_identifier, "hash") &&
                    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
                    X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    if (!ok) return error = OpenSslError("cannot make a certificate"), nullptr;

    auto impl = std::make_unique<Impl>();
    impl->context.reset(SSL_CTX_new(TLS_server_method()));
    if (!impl->context || SSL_CTX_set_min_proto_version(impl->context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(impl->context.get(), cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(impl->context.get(), key.get()) != 1)
        return error = OpenSslError("cannot set up TLS"), nullptr;

    BIO* memory = BIO_new(BIO_s_mem());
    if (!memory || PEM_write_bio_X509(memory, cert.get()) != 1) {
        BIO_free(memory);
        return error = OpenSslError("cannot write the certificate"), nullptr;
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory, &data);
    // The data belongs to the BIO and has no terminator, so it is copied by length before the BIO
    // is freed.
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(memory);
    return std::unique_ptr<TlsIdentity>(new TlsIdentity(std::move(impl), std::move(pem)));
}

bool TlsIdentity::WritePem(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << pem_;
    // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::unique_ptr<HttpStream> TlsIdentity::Accept(host::TcpSocket& socket, std::string& error) const {
    SslPtr ssl(SSL_new(impl_->context.get()));
    BIO* bio = ssl ? BIO_new(SocketMethod()) : nullptr;
    if (!bio) {
        error = OpenSslError("cannot start TLS");
        return nullptr;
    }
    BIO_set_data(bio, &socket);
    // A BIO of a custom method starts uninitialised, and OpenSSL refuses to read or write through
    // it until this is set.
    BIO_set_init(bio, 1);
    // The session now owns the BIO, passed for both directions but freed once, so a refused
    // handshake needs no cleanup of its own.
    SSL_set_bio(ssl.get(), bio, bio);
    if (SSL_accept(ssl.get()) != 1) {
        error = OpenSslError("handshake refused");
        return nullptr;
    }
    return std::make_unique<TlsStream>(std::move(ssl));
}

}  // namespace realm

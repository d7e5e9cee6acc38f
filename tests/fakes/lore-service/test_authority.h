#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/x509.h>

// A certificate authority made fresh for one test run, and a server certificate it signed. Nothing
// that expires is kept in the repository: every run makes its own, valid for a day.
namespace zanto::fake_lore {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePointer = std::unique_ptr<X509, CertificateFree>;

struct ServerIdentity {
    KeyPointer key;
    CertificatePointer certificate;
};

class TestAuthority {
public:
    // Throws std::runtime_error when OpenSSL refuses a step.
    TestAuthority();

    // A certificate for `host` (its subject name and only DNS name), signed by this authority.
    ServerIdentity issue_server_identity(std::string_view host) const;

    // Writes the authority's certificate as PEM, the form a client's CA file takes.
    void write_certificate(const std::filesystem::path& path) const;

private:
    KeyPointer key_;
    CertificatePointer certificate_;
};

}  // namespace zanto::fake_lore

/*
 * Makes a self-signed certificate authority and a server certificate signed by it, in memory, with
 * OpenSSL. Both certificates start in new_certificate, get their extensions next and are signed
 * last, since the signature covers the rest. A step that fails goes through require, which throws
 * an exception naming it. Only the authority's certificate is written to disk, not its key.
 */
#include "test_authority.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace zanto::fake_lore {
namespace {

// The start lies an hour back, so a client clock slightly behind still finds the certificate
// valid.
constexpr long kValidBeforeNow = 60L * 60;
constexpr long kValidAfterNow = 24L * 60 * 60;

void require(bool done, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("test authority: ") + step + " failed");
    }
}

KeyPointer new_key() {
    KeyPointer key(EVP_EC_gen("P-256"));
    require(key != nullptr, "making a key");
    return key;
}

void set_random_serial(X509* certificate) {
    BIGNUM* serial = BN_new();
    require(serial != nullptr && BN_rand(serial, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1,
            "drawing a serial");
    // Writes into the certificate's own serial, so number is not freed here.
    ASN1_INTEGER* number = BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate));
    BN_free(serial);
    require(number != nullptr, "setting the serial");
}

void add_extension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are needed for values worked out from the certificates, such as hash and
    // keyid:always.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1,
            "adding an extension");
    // X509_add_ext has added a copy, so this one is freed.
    X509_EXTENSION_free(extension);
}

// A certificate for `subject_key` named `common_name`, not yet signed; its issuer is `issuer` or,
// without one, itself.
CertificatePointer new_certificate(EVP_PKEY* subject_key, const char* common_name, X509* issuer) {
    CertificatePointer certificate(X509_new());
    require(certificate != nullptr, "making a certificate");
    X509* raw = certificate.get();
    // The field counts from zero: 2 means X.509 version 3, the one that has extensions.
    require(X509_set_version(raw, 2) == 1, "setting the version");
    set_random_serial(raw);
    require(X509_gmtime_adj(X509_getm_notBefore(raw), -kValidBeforeNow) != nullptr &&
                X509_gmtime_adj(X509_getm_notAfter(raw), kValidAfterNow) != nullptr,
            "setting the validity");
    require(X509_set_pubkey(raw, subject_key) == 1, "setting the public key");
    X509_NAME* name = X509_get_subject_name(raw);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(common_name), -1, -1,
                                       0) == 1,
            "naming the subject");
    require(
        X509_set_issuer_name(raw, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1,
        "naming the issuer");
    return certificate;
}

}  // namespace

TestAuthority::TestAuthority() : key_(new_key()) {
    certificate_ = new_certificate(key_.get(), "ZANTO Test Authority", nullptr);
    X509* raw = certificate_.get();
    add_extension(raw, raw, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(raw, raw, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Has to be there before a server certificate is issued, whose authority key identifier is
    // taken from it.
    add_extension(raw, raw, NID_subject_key_identifier, "hash");
    require(X509_sign(raw, key_.get(), EVP_sha256()) > 0, "signing the authority");
}

ServerIdentity TestAuthority::issue_server_identity(std::string_view host) const {
    const std::string name(host);
    ServerIdentity identity{new_key(), nullptr};
    identity.certificate = new_certificate(identity.key.get(), name.c_str(), certificate_.get());
    X509* raw = identity.certificate.get();
    add_extension(raw, certificate_.get(), NID_basic_constraints, "critical,CA:FALSE");
    add_extension(raw, certificate_.get(), NID_key_usage, "critical,digitalSignature");
    add_extension(raw, certificate_.get(), NID_ext_key_usage, "serverAuth");
    // TLS clients such as curl match the host against this name, DNS:zanto.example for the fake
    // service, and not against the common name when it is present.
    add_extension(raw, certificate_.get(), NID_subject_alt_name, ("DNS:" + name).c_str());
    add_extension(raw, certificate_.get(), NID_authority_key_identifier, "keyid:always");
    require(X509_sign(raw, key_.get(), EVP_sha256()) > 0, "signing the server certificate");
    return identity;
}

void TestAuthority::write_certificate(const std::filesystem::path& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    require(file != nullptr, "opening the CA file");
    const bool written = PEM_write_X509(file, certificate_.get()) == 1;
    // fclose comes first in the condition, so the file is closed even after a failed write. It
    // also flushes the buffer, so its own failure can mean an incomplete file.
    require(std::fclose(file) == 0 && written, "writing the CA file");
}

}  // namespace zanto::fake_lore

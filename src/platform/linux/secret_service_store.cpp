/*
 * Keeps credentials in the Secret Service, addressed by a service and a user attribute under one
 * schema. Reading, writing and removing run alike: connect() yields the shared session or null,
 * attributes_of() builds the lookup table, and a blocking libsecret call does the work. Its error
 * is examined before its result, because an empty result alone does not tell a failed call from an
 * absent entry. The session is the state the operations share; it is opened by the first of them
 * and released with the store.
 */
#include "platform/linux/secret_service_store.h"

#include <mutex>

#include <libsecret/secret.h>

namespace zanto::platform {
namespace {

constexpr const char* kContentType = "text/plain";

// The deleters below run only for a pointer that is not null, so a handle may hold the null of a
// lookup that found nothing.
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct SecretValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using ErrorHandle = std::unique_ptr<GError, GErrorFree>;
using AttributesHandle = std::unique_ptr<GHashTable, HashTableUnref>;
using ValueHandle = std::unique_ptr<SecretValue, SecretValueUnref>;

class SecretServiceStore : public CredentialStore {
public:
    // Only the pointers in `names` are kept, so the strings behind them must outlive the store.
    explicit SecretServiceStore(const SecretServiceSchema& names) {
        schema_.name = names.name;
        // Without a flag the schema's name takes part in the match too: an entry with equal
        // attributes under another schema is not found.
        schema_.flags = SECRET_SCHEMA_NONE;
        schema_.attributes[0] = {names.service_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema_.attributes[1] = {names.user_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }
    ~SecretServiceStore() override {
        // Null when no operation ever ran or the connection failed; g_object_unref accepts only a
        // real object.
        if (service_ != nullptr) {
            g_object_unref(service_);
        }
    }

    std::variant<protection::SecretBytes, CredentialError> read(
        const CredentialName& name) override {
        SecretService* service = connect();
        if (service == nullptr) {
            return unavailable();
        }
        const std::string service_name(name.service);
        const std::string user_name(name.user);
        const AttributesHandle attributes = attributes_of(service_name, user_name);
        GError* raw_error = nullptr;
        const ValueHandle value(
            secret_service_lookup_sync(service, &schema_, attributes.get(), nullptr, &raw_error));
        // A failed lookup returns null as well, so this test must precede the one for a missing
        // entry.
        if (raw_error != nullptr) {
            return failure(raw_error);
        }
        if (value == nullptr) {
            return CredentialError{CredentialFailure::missing, "no matching entry"};
        }
        // The bytes belong to `value`, which is released on return, so the result is built while
        // it is held. The length comes from libsecret, not from a terminator, so a zero byte
        // within the secret does not cut it short.
        gsize length = 0;
        const auto* secret =
            reinterpret_cast<const unsigned char*>(secret_value_get(value.get(), &length));
        return protection::SecretBytes(secret, secret + length);
    }

    std::optional<CredentialError> write(const CredentialName& name,
                                         std::span<const unsigned char> secret) override {
        SecretService* service = connect();
        if (service == nullptr) {
            return unavailable();
        }
        const std::string service_name(name.service);
        const std::string user_name(name.user);
        const AttributesHandle attributes = attributes_of(service_name, user_name);
        // libsecret copies the secret into memory of its own, which it wipes when it lets go.
        const ValueHandle value(secret_value_new(reinterpret_cast<const gchar*>(secret.data()),
                                                 static_cast<gssize>(secret.size()), kContentType));
        GError* raw_error = nullptr;
        // An entry with the same attributes is updated rather than doubled. The service name
        // serves also as the label that keyring programs show.
        secret_service_store_sync(service, &schema_, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                  service_name.c_str(), value.get(), nullptr, &raw_error);
        if (raw_error != nullptr) {
            return failure(raw_error);
        }
        return std::nullopt;
    }

    std::optional<CredentialError> remove(const CredentialName& name) override {
        SecretService* service = connect();
        if (service == nullptr) {
            return unavailable();
        }
        const std::string service_name(name.service);
        const std::string user_name(name.user);
        const AttributesHandle attributes = attributes_of(service_name, user_name);
        GError* raw_error = nullptr;
        const gboolean removed =
            secret_service_clear_sync(service, &schema_, attributes.get(), nullptr, &raw_error);
        // FALSE is returned for an error and for no match alike; only the error tells them apart.
        if (raw_error != nullptr) {
            return failure(raw_error);
        }
        if (removed == FALSE) {
            return CredentialError{CredentialFailure::missing, "no matching entry"};
        }
        return std::nullopt;
    }

private:
    // Opens the session with the service once per run. A service that was not there at the first
    // attempt is not tried again, so every answer of a run tells the same.
    SecretService* connect() {
        // Threads that arrive together wait here for the one attempt, so none reads service_
        // before it is set.
        std::call_once(connected_, [this] {
            service_ = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr);
        });
        return service_;
    }

    // The table has no destroy functions and merely borrows its strings: both arguments must
    // outlive it. Callers therefore declare them before the handle, which is then destroyed first.
    AttributesHandle attributes_of(const std::string& service_name,
                                   const std::string& user_name) const {
        AttributesHandle attributes(g_hash_table_new(g_str_hash, g_str_equal));
        g_hash_table_insert(attributes.get(), const_cast<char*>(schema_.attributes[0].name),
                            const_cast<char*>(service_name.c_str()));
        g_hash_table_insert(attributes.get(), const_cast<char*>(schema_.attributes[1].name),
                            const_cast<char*>(user_name.c_str()));
        return attributes;
    }

    static CredentialError unavailable() {
        return CredentialError{CredentialFailure::unavailable, std::string(kNoDefaultStore)};
    }

    // Takes ownership of the error, which is freed only after its message has gone into the
    // answer.
    static CredentialError failure(GError* raw_error) {
        const ErrorHandle error(raw_error);
        return CredentialError{CredentialFailure::other, error->message};
    }

    // Zeroed, so the null name after the two attributes ends the list for libsecret.
    SecretSchema schema_{};
    std::once_flag connected_;
    SecretService* service_ = nullptr;
};

}  // namespace

std::shared_ptr<CredentialStore> make_secret_service_store(const SecretServiceSchema& schema) {
    return std::make_shared<SecretServiceStore>(schema);
}

}  // namespace zanto::platform

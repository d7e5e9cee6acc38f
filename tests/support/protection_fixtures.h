#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/json.h"
#include "db/connection.h"

namespace zanto::testing {

// The stored material of tests/fixtures/protection/known_answers.json, made outside ZANTO's own
// code: "format1" and "format2" each hold a password, the data key it opens, a security_config
// row and sealed state values.
inline const core::Json& known_answers() {
    static const core::Json answers = [] {
        std::ifstream file(std::string(ZANTO_PROTECTION_FIXTURES) + "/known_answers.json");
        if (!file) {
            throw std::runtime_error("known_answers.json not found");
        }
        std::stringstream text;
        text << file.rdbuf();
        return core::Json::parse(text.str());
    }();
    return answers;
}

// The exact bytes of a file in tests/fixtures/protection.
inline std::string protection_fixture_text(const std::string& name) {
    std::ifstream file(std::string(ZANTO_PROTECTION_FIXTURES) + "/" + name, std::ios::binary);
    if (!file) {
        throw std::runtime_error(name + " not found");
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What tests/fixtures/protection/envelopes.json says the envelope files were made from: the
// password and payload of all three, and each file's name, informational texts, salt and nonce.
inline const core::Json& envelope_fixtures() {
    static const core::Json fixtures = core::Json::parse(protection_fixture_text("envelopes.json"));
    return fixtures;
}

// Writes a fixture's configuration row and sealed values into the database, as an earlier set-up
// would have left them.
inline void install_protected_store(db::Connection& connection, const core::Json& fixture) {
    std::string columns = "id";
    std::string places = "1";
    std::vector<std::string> values;
    for (const auto& [column, value] : fixture.at("row").items()) {
        columns += ", " + column;
        places += ", ?";
        values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    auto insert = std::move(connection.prepare("INSERT INTO security_config (" + columns +
                                               ") VALUES (" + places + ")"))
                      .value();
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (!insert.bind_text(static_cast<int>(index + 1), values[index])) {
            throw std::runtime_error("cannot bind " + values[index]);
        }
    }
    if (!insert.run()) {
        throw std::runtime_error("cannot insert the configuration row");
    }
    for (const auto& [key, value] : fixture.at("values").items()) {
        auto row = std::move(connection.prepare("INSERT INTO app_state VALUES (?, ?)")).value();
        const std::string stored = value.at("stored");
        if (!row.bind_text(1, key) || !row.bind_text(2, stored) || !row.run()) {
            throw std::runtime_error("cannot insert " + key);
        }
    }
}

}  // namespace zanto::testing

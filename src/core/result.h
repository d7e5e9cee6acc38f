#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zanto::core {

// The error side of a Result: the one text a failing operation answers. Our toolchain has no
// std::expected yet, so Result mirrors its shape and can be swapped for it later.
class Unexpected {
public:
    explicit Unexpected(std::string message) : message_(std::move(message)) {}
    const std::string& message() const& { return message_; }
    std::string&& message() && { return std::move(message_); }

private:
    std::string message_;
};

inline Unexpected fail(std::string message) {
    return Unexpected(std::move(message));
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Unexpected error) : state_(std::in_place_index<1>, std::move(error).message()) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::string& error() const& { return std::get<1>(state_); }
    std::string&& error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Unexpected error) : error_(std::move(error).message()), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }

    const std::string& error() const& { return error_; }
    std::string&& error() && { return std::move(error_); }

private:
    std::string error_;
    bool failed_ = false;
};

inline Result<void> ok() {
    return {};
}

}  // namespace zanto::core

#define ZANTO_CONCAT_INNER(a, b) a##b
#define ZANTO_CONCAT(a, b) ZANTO_CONCAT_INNER(a, b)

// Returns the error of a failed Result from the enclosing function.
#define TRY(expression)                                                      \
    do {                                                                     \
        auto&& zanto_try_result = (expression);                              \
        if (!zanto_try_result) {                                             \
            return ::zanto::core::fail(std::move(zanto_try_result).error()); \
        }                                                                    \
    } while (false)

// Declares `declaration` from the value of a successful Result, or returns its error.
#define TRY_ASSIGN(declaration, expression) \
    TRY_ASSIGN_IMPL(ZANTO_CONCAT(zanto_try_, __LINE__), declaration, expression)
// `declaration` is a declaration, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TRY_ASSIGN_IMPL(temporary, declaration, expression)       \
    auto temporary = (expression);                                \
    if (!temporary) {                                             \
        return ::zanto::core::fail(std::move(temporary).error()); \
    }                                                             \
    declaration = std::move(temporary).value()
// NOLINTEND(bugprone-macro-parentheses)

// Errors as values: a result carries either a value or a human-readable error text.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace solvane {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
    Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    [[nodiscard]] const std::string& error() const { return std::get<Error>(state_).message; }

private:
    std::variant<T, Error> state_;
};

struct Unit {};
using Status = Result<Unit>;

inline Status success() {
    return Unit{};
}
inline Error failure(std::string message) {
    return Error{std::move(message)};
}

}  // namespace solvane

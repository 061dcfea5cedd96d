#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace solvane::standin {

// Who a bearer token was issued to.
struct Identity {
    std::string user_id;
    std::string email;
};

struct IssuedToken {
    std::string access_token;
    std::string refresh_token;
    std::chrono::system_clock::time_point expires_at;
};

// The access tokens the authentication service issues and the backend checks. Only a digest of
// each token is kept, so the store never holds a usable token.
class TokenStore {
public:
    using Clock = std::chrono::system_clock;

    explicit TokenStore(std::chrono::seconds lifetime = std::chrono::hours(1));

    IssuedToken issue(const Identity& identity, Clock::time_point now = Clock::now());
    // The identity of a token that was issued here and has not expired.
    std::optional<Identity> check(const std::string& token, Clock::time_point now = Clock::now()) const;

    std::chrono::seconds lifetime() const { return lifetime_; }

private:
    struct Entry {
        Identity identity;
        Clock::time_point expires_at;
    };

    std::chrono::seconds lifetime_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> by_digest_;
};

}  // namespace solvane::standin

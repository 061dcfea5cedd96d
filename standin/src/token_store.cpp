#include "token_store.hpp"

#include "ids.hpp"

namespace solvane::standin {

TokenStore::TokenStore(std::chrono::seconds lifetime) : lifetime_(lifetime) {}

IssuedToken TokenStore::issue(const Identity& identity, Clock::time_point now) {
    IssuedToken issued{"sat_" + random_hex(32), random_hex(24), now + lifetime_};
    std::lock_guard lock(mutex_);
    // Drop expired entries so that a long demo run does not grow the table without end.
    std::erase_if(by_digest_, [&](const auto& entry) { return entry.second.expires_at <= now; });
    by_digest_[secret_digest(issued.access_token)] = Entry{identity, issued.expires_at};
    return issued;
}

std::optional<Identity> TokenStore::check(const std::string& token, Clock::time_point now) const {
    if (token.empty()) return std::nullopt;
    std::string digest = secret_digest(token);
    std::lock_guard lock(mutex_);
    auto found = by_digest_.find(digest);
    if (found == by_digest_.end() || found->second.expires_at <= now) return std::nullopt;
    return found->second.identity;
}

}  // namespace solvane::standin

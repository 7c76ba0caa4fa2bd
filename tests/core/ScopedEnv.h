// Environment variables set (or unset) for the life of a test scope, then
// put back as they were.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vyk::test {

class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) setenv(it->name.c_str(), it->value.c_str(), 1);
            else unsetenv(it->name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Sets `name` to `value`; nullptr unsets it.
    void Set(const std::string& name, const char* value) {
        const char* now = std::getenv(name.c_str());
        saved_.push_back({name, now ? now : "", now != nullptr});
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::string& value) { Set(name, value.c_str()); }

private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> saved_;
};

}  // namespace vyk::test

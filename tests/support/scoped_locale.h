// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace darvelio::testing {

// Sets LANG for the lifetime of the object, with LC_ALL and LC_COLLATE unset, and
// restores all three afterwards.
class ScopedLocale {
public:
    // The members are initialised from the environment before this body runs, so they hold the
    // values from before any change; the comma operator runs the three Set calls left to right.
    explicit ScopedLocale(const char* lang) { Set("LANG", lang), Set("LC_ALL", nullptr), Set("LC_COLLATE", nullptr); }
    ~ScopedLocale()
    {
        Restore("LANG", lang_);
        Restore("LC_ALL", all_);
        Restore("LC_COLLATE", collate_);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // A null value unsets the variable instead of setting it to an empty string.
    static void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // A variable that was absent at construction is unset again, not left set to an empty string.
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        Set(name, value ? value->c_str() : nullptr);
    }

    std::optional<std::string> lang_ = Saved("LANG");
    std::optional<std::string> all_ = Saved("LC_ALL");
    std::optional<std::string> collate_ = Saved("LC_COLLATE");
};

}  // namespace darvelio::testing

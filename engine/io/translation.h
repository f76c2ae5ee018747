#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class FileSystem;

// Texts by key and language, loaded from CSV tables whose first row is "keys" followed by
// locale names ("en", "zh", ...). `tr` gives the current locale's text, else the fallback
// locale's, else the key itself.
class Translation : public Object {
public:
    Error load_csv(const FileSystem& files, std::string_view path);
    // Parses CSV text (quoted fields, doubled quotes, line breaks inside quotes).
    Error load_csv_text(std::string_view text);
    void add(std::string_view locale, std::string_view key, std::string_view text);

    // "zh_CN" finds texts of "zh_CN", then of "zh".
    void set_locale(std::string_view locale);
    const std::string& locale() const { return locale_; }
    void set_fallback_locale(std::string_view locale) { fallback_ = std::string(locale); }
    std::vector<std::string> locales() const;

    std::string tr(std::string_view key) const;
    // The text of `key` in one locale, empty when there is none.
    std::string tr_in(std::string_view locale, std::string_view key) const;
    // Whether the current locale (or its language) has a text for `key`.
    bool has_translation(std::string_view key) const;

    Signal<> locale_changed;

private:
    const std::string* find(std::string_view locale, std::string_view key) const;

    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts_;
    std::vector<std::string> locale_order_;
    std::string locale_ = "en";
    std::string fallback_ = "en";
};

// Splits CSV text into rows of fields.
std::vector<std::vector<std::string>> parse_csv(std::string_view text);

}  // namespace engine

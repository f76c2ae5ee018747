/*
 * Reads translation tables from CSV and looks texts up by locale and key. parse_csv splits the
 * text into rows, load_csv_text takes locales from the header and stores each non-empty cell
 * through add, and tr searches what was stored. find does the lookup for tr, tr_in and
 * has_translation, including the step from a regional locale to its language.
 */
#include "engine/io/translation.h"

#include <algorithm>

#include "engine/io/file_system.h"

namespace engine {

// Works as a two-state scanner: inside quotes, commas and line breaks are plain text. The input
// a,"b ""x"", c" gives two fields: a, and b "x", c.
std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first header cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Tells a blank line, which is skipped, from a row whose fields are empty: a line holding just
    // "" yields one empty field, and a lone comma yields two.
    bool any = false;  // whether the current row has content
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            // A moved-from string or vector has unspecified contents, so both are cleared before
            // reuse.
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last row may end without a line break, so it is stored here.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

Error Translation::load_csv(const FileSystem& files, std::string_view path) {
    std::string text;
    Error err = files.read_text(path, text);
    if (err != Error::OK) return err;
    return load_csv_text(text);
}

Error Translation::load_csv_text(std::string_view text) {
    auto rows = parse_csv(text);
    // A usable table needs the key column and at least one locale. Nothing has been stored when
    // this fails.
    if (rows.empty() || rows[0].size() < 2) return Error::PARSE_ERROR;
    const auto& header = rows[0];
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        // Rows may be shorter or longer than the header: missing cells give no text, and cells
        // beyond the header are ignored.
        for (size_t c = 1; c < header.size() && c < row.size(); ++c) {
            if (!row[c].empty()) add(header[c], row[0], row[c]);
        }
    }
    // add lists a locale only when it gets a text, so this also lists columns whose cells are all
    // empty.
    for (size_t c = 1; c < header.size(); ++c) {
        if (std::find(locale_order_.begin(), locale_order_.end(), header[c]) == locale_order_.end())
            locale_order_.push_back(header[c]);
    }
    return Error::OK;
}

void Translation::add(std::string_view locale, std::string_view key, std::string_view text) {
    std::string loc(locale);
    texts_[loc][std::string(key)] = std::string(text);
    if (std::find(locale_order_.begin(), locale_order_.end(), loc) == locale_order_.end())
        locale_order_.push_back(loc);
}

void Translation::set_locale(std::string_view locale) {
    if (locale_ == locale) return;
    locale_ = std::string(locale);
    // Emitted after locale_ has changed, so a listener that calls tr gets texts in the new locale.
    locale_changed.emit();
}

std::vector<std::string> Translation::locales() const { return locale_order_; }

// The pointer leads into texts_, so callers copy the string rather than keep the pointer.
const std::string* Translation::find(std::string_view locale, std::string_view key) const {
    auto try_locale = [&](const std::string& loc) -> const std::string* {
        auto l = texts_.find(loc);
        if (l == texts_.end()) return nullptr;
        auto t = l->second.find(std::string(key));
        // An empty text counts as missing, which lets the search go on to the language or the
        // fallback.
        return t == l->second.end() || t->second.empty() ? nullptr : &t->second;
    };
    std::string loc(locale);
    if (auto* s = try_locale(loc)) return s;
    // Cuts at the first separator and tries once more: "zh_Hant_TW" goes straight to "zh", not to
    // "zh_Hant".
    size_t sep = loc.find_first_of("_-");
    if (sep != std::string::npos) return try_locale(loc.substr(0, sep));
    return nullptr;
}

std::string Translation::tr(std::string_view key) const {
    if (auto* s = find(locale_, key)) return *s;
    if (auto* s = find(fallback_, key)) return *s;
    return std::string(key);
}

std::string Translation::tr_in(std::string_view locale, std::string_view key) const {
    auto* s = find(locale, key);
    return s ? *s : std::string();
}

// Ignores the fallback locale, so this can be false for a key that tr still translates.
bool Translation::has_translation(std::string_view key) const {
    return find(locale_, key) != nullptr;
}

}  // namespace engine

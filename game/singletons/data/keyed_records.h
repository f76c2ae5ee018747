#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Records stored under text keys, in the order their keys were first added (the order the save
// files write them in). Records are shared, so a holder keeps a record even after the
// container has been rebuilt.
template <class T>
class KeyedRecords {
public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    std::shared_ptr<T> find(std::string_view key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return e.second;
        return nullptr;
    }
    // Stores `record` under `key`, replacing what was there (in its place).
    void set(std::string_view key, std::shared_ptr<T> record) {
        for (Entry& e : entries_) {
            if (e.first == key) {
                e.second = std::move(record);
                return;
            }
        }
        entries_.emplace_back(std::string(key), std::move(record));
    }
    // The record under `key`, a new default one when there is none.
    std::shared_ptr<T> get_or_add(std::string_view key) {
        if (auto found = find(key)) return found;
        auto record = std::make_shared<T>();
        entries_.emplace_back(std::string(key), record);
        return record;
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // Rebuilds the container from stored entries, in their order: each stored key gets a record
    // at its defaults filled by `fill(record, stored_value)`; keys not stored are dropped. A
    // record already held under a stored key is refilled in place, so whoever holds it sees
    // the stored values.
    template <class Stored, class Fill>
    void rebuild(const Stored& stored, Fill fill) {
        std::vector<Entry> rebuilt;
        for (const auto& [key, value] : stored) {
            std::shared_ptr<T> record = find(key);
            if (record) {
                *record = T();
            } else {
                record = std::make_shared<T>();
            }
            fill(*record, value);
            rebuilt.emplace_back(key, std::move(record));
        }
        entries_ = std::move(rebuilt);
    }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace game

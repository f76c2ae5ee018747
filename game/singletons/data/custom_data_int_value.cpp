/*
 * Reads and writes one whole number as a small text file. Binding through init comes first, since
 * it supplies the files, the log and the write permission that load and save depend on; until then
 * changes only alter the value in memory. Both directions get their path from get_save_path, and
 * an empty path ends them quietly.
 */
#include "game/singletons/data/custom_data_int_value.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "game/singletons/data/line_file.h"

namespace game {

namespace {

// The whole number a counter file's line holds, spaces around it allowed.
bool parse_whole(std::string_view text, int64_t& out) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12a" stops at the letter and is refused, and a number too
    // large for 64 bits fails through the error code.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void CustomDataIntValue::init(const engine::FileSystem& files, engine::Log& log,
                              FolderAccess access) {
    // A null pointer here makes get_save_path answer empty, which keeps the counter in memory.
    files_ = access == FolderAccess::NONE ? nullptr : &files;
    log_ = &log;
    writable_ = access == FolderAccess::WRITABLE;
    // Must follow the assignments above, as load uses all three members.
    load();
    log_->debug("custom_data loaded value: " + std::to_string(value));
}

void CustomDataIntValue::add(int64_t amount) {
    value += amount;
    if (log_) log_->debug(save_key + " custom int data changed to " + std::to_string(value));
    save();
}

void CustomDataIntValue::reduce(int64_t amount) {
    // There is no lower bound: reducing 1 by 3 stores -2.
    value -= amount;
    save();
}

void CustomDataIntValue::set_value(int64_t new_value) {
    value = new_value;
    save();
}

std::string CustomDataIntValue::get_save_path() const {
    if (!files_) return {};
    // Only a writable folder is created; for a read-only one the path is returned without touching
    // the disk.
    const engine::Error err = writable_ ? files_->make_dir_recursive(FOLDER) : engine::Error::OK;
    if (err != engine::Error::OK) {
        if (log_) {
            log_->error(engine::vformat("Could not create the directory %s. Error code: %s",
                                        {FOLDER, engine::error_code(err)}));
        }
        return {};
    }
    return std::string(FOLDER) + "/" + save_key + ".txt";
}

void CustomDataIntValue::load() {
    if (!is_can_save()) return;
    const std::string path = get_save_path();
    if (path.empty()) return;
    LineFile file;
    if (LineFile::read(*files_, path, file) != engine::Error::OK) return;  // the default stays
    const std::string& line = file.text(1);
    log_->debug(line);
    if (line.empty()) return;
    // Parsed into a local because a refused text such as "12a" has already written 12 to it; the
    // counter's value must not see that.
    int64_t stored = 0;
    if (!parse_whole(line, stored)) {
        if (!writable_) return;  // nothing stored is touched
        // Keep the default, and keep the file for a look: the next change writes a new one.
        const std::string moved = set_aside(*files_, path);
        log_->warn("The counter file " + path + " holds no whole number; set aside as " + moved);
        return;
    }
    value = stored;
    log_->debug("value changed to " + std::to_string(value));
}

void CustomDataIntValue::save() {
    // The writable flag is set only by init, so past this test the files and log pointers are
    // bound.
    if (!is_can_save() || !writable_) return;
    const std::string path = get_save_path();
    if (path.empty()) return;
    const bool written = write_failures_.write(
        *files_, *log_, path, std::to_string(value) + "\n",
        [&path](engine::Error err, const std::string& reason) {
            return engine::vformat("Could not write the counter file %s. Error code: %s (%s)",
                                   {path, engine::error_code(err), reason});
        });
    if (written) log_->debug("save()");
}

}  // namespace game

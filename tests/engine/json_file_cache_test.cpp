// The process's cache of parsed shipped files: shared while a file stays as it was, never stale
// after a change, and never holding the player's files.
#include "engine/io/json_file_cache.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/json.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Error;
using engine::FileStamp;
using engine::JsonFileCache;
using engine::Variant;

// A text that does not parse marks the test as failed but does not stop it, and the pointer is
// still returned. Callers compare that pointer itself, so each call makes a document distinct from
// every other one still held.
std::shared_ptr<const Variant> parsed(std::string_view text) {
    auto v = std::make_shared<Variant>();
    EXPECT_EQ(engine::json::parse(text, *v), engine::Error::OK) << text;
    return v;
}

// A stamp of a file last touched an hour ago.
FileStamp settled_stamp() {
    // The first three numbers only need to stay the same from call to call. The hour is taken off
    // in whole seconds before scaling to nanoseconds, and the cast to int64_t comes first so that
    // the product is worked out in 64 bits.
    FileStamp s{1, 2, 3, 0, 0};
    s.modified_ns = (static_cast<int64_t>(std::time(nullptr)) - 3600) * 1'000'000'000;
    s.changed_ns = s.modified_ns;
    return s;
}

// The lookups compare shared pointers, so a hit has to hand back the very document that was kept,
// not an equal copy. The second lookup uses the same stamp under another path, which shows that
// the path is part of the key.
TEST(JsonFileCache, KeepsAFileForItsOwnStampOnly) {
    JsonFileCache cache;
    const FileStamp kept = settled_stamp();
    auto doc = parsed(R"({"a": 1})");
    cache.keep("/res/a.json", kept, doc);
    EXPECT_EQ(cache.find("/res/a.json", kept), doc);
    EXPECT_EQ(cache.find("/res/b.json", kept), nullptr);

    // Any change of the file's identity, length or times shows it is another version.
    const std::vector<std::pair<const char*, std::function<void(FileStamp&)>>> changes = {
        {"device", [](FileStamp& s) { ++s.device; }},
        {"inode", [](FileStamp& s) { ++s.inode; }},
        {"size", [](FileStamp& s) { ++s.size; }},
        {"modified", [](FileStamp& s) { ++s.modified_ns; }},
        {"changed", [](FileStamp& s) { ++s.changed_ns; }},
    };
    // Each round starts from a new copy of the kept stamp, so exactly one field is off by one. A
    // comparison that left out a field would return the document in that field's round.
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        FileStamp other = kept;
        change(other);
        EXPECT_EQ(cache.find("/res/a.json", other), nullptr);
    }
}

TEST(JsonFileCache, AFileTouchedJustNowIsNotKept) {
    // Its next change may fall in the same tick of the file system's clock and keep the stamp.
    JsonFileCache cache;
    // One time is set to now while the other stays an hour old: first the modified time, then the
    // changed time. Either of them being recent must be enough to refuse the file.
    for (bool modified : {true, false}) {
        FileStamp fresh = settled_stamp();
        (modified ? fresh.modified_ns : fresh.changed_ns) =
            static_cast<int64_t>(std::time(nullptr)) * 1'000'000'000;
        // A settled document goes in first, so the refused one has something to displace. The
        // fresh stamp proves the file has changed, so the older document is out of date even
        // though the new one cannot be kept.
        cache.keep("/res/a.json", settled_stamp(), parsed("[1]"));
        cache.keep("/res/a.json", fresh, parsed("[2]"));
        EXPECT_EQ(cache.find("/res/a.json", fresh), nullptr);
        EXPECT_EQ(cache.find("/res/a.json", settled_stamp()), nullptr) << "the older one goes";
    }
    EXPECT_EQ(cache.size(), 0u);
}

TEST(JsonFileCache, StampsAFileAsItStands) {
    test_support::TempDir dir;
    const fs::path file = dir.path() / "a.json";
    // The file does not exist yet, and a missing file gives an empty result instead of a stamp of
    // zeros.
    EXPECT_FALSE(FileStamp::of(file));
    // The stream is a temporary, destroyed at the end of the statement. That flushes and closes
    // the file, so the stamp on the next line sees all 3 bytes.
    std::ofstream(file) << "[1]";
    auto first = FileStamp::of(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3);
    // Opening the stream cuts the file to nothing before writing. The text grows from 3 to 4
    // bytes, so the stamps differ by size even when both writes fall in one tick of the clock.
    std::ofstream(file) << "[10]";
    auto second = FileStamp::of(file);
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(FileStamp::of(dir.path())) << "a folder is no file";
}

// Reads through the files of a game: the shipped folder, and a folder of its own.
class ReadJson : public ::testing::Test {
protected:
    // Folds success and failure into one string, so a table can expect "[2]" and "not found" in
    // the same way. The document is dereferenced only after OK, because a failed read leaves the
    // pointer null.
    std::string text_of(const engine::FileSystem& files, std::string_view path) {
        std::shared_ptr<const Variant> out;
        Error err = files.read_json(path, out);
        if (err != Error::OK) return engine::error_name(err);
        return engine::json::stringify(*out);
    }

    test_support::TempDir res_;
    test_support::TempDir user_;
};

TEST_F(ReadJson, AShippedFileIsParsedOnceForEveryEngine) {
    // The cache is shared by the whole process and may hold files from earlier tests. Without this
    // the count of 1 below could not be relied on.
    JsonFileCache::shared().clear();
    engine::FileSystem one(test_support::shipped_res_dir(), user_.path());
    engine::FileSystem two(test_support::shipped_res_dir(), user_.path());
    std::shared_ptr<const Variant> a, b;
    ASSERT_EQ(one.read_json("res://project.json", a), Error::OK);
    ASSERT_EQ(two.read_json("res://project.json", b), Error::OK);
    // Pointer equality: the second file system got the first one's document, not a second parse
    // with equal contents.
    EXPECT_EQ(a, b);
    EXPECT_EQ(JsonFileCache::shared().size(), 1u);

    // Reading the text and parsing it here gives a document to compare by value, so the shared one
    // is checked for its contents and not only for being shared.
    std::string text;
    ASSERT_EQ(one.read_text("res://project.json", text), Error::OK);
    Variant direct;
    ASSERT_EQ(engine::json::parse(text, direct), Error::OK);
    EXPECT_EQ(*a, direct);

    // Once cleared, the file is parsed again.
    JsonFileCache::shared().clear();
    std::shared_ptr<const Variant> c;
    ASSERT_EQ(two.read_json("res://project.json", c), Error::OK);
    // The first document is still held by a and b, so clearing the cache did not free it and a new
    // one cannot land at its address. Different pointers therefore do mean a second parse.
    EXPECT_NE(c, a);
    EXPECT_EQ(*c, *a);
}

TEST_F(ReadJson, AChangedFileIsNeverServedStale) {
    engine::FileSystem files(res_.path(), user_.path());
    const fs::path real = res_.path() / "t.json";
    struct Case {
        const char* change;
        std::function<void()> make;
        std::string expected;
    };
    // The entries capture the file system and the path by reference, so both must outlive the
    // table. An ASSERT that fails inside a lambda leaves only that lambda, and the loop still goes
    // on to its comparison.
    const std::vector<Case> cases = {
        {"written in place, same length", [&] { std::ofstream(real) << "[2]"; }, "[2]"},
        {"saved by the game",
         [&] { ASSERT_EQ(files.write_atomic("res://t.json", "[3]"), Error::OK); }, "[3]"},
        {"replaced by a renamed file",
         [&] {
             // The new contents come from a different file moved onto the name, so the path stays
             // the same while the file behind it is another one.
             ASSERT_EQ(files.write_atomic("res://u.json", "[4]"), Error::OK);
             ASSERT_EQ(files.rename("res://u.json", "res://t.json"), Error::OK);
         },
         "[4]"},
        {"removed", [&] { ASSERT_EQ(files.remove("res://t.json"), Error::OK); }, "not found"},
        {"broken", [&] { std::ofstream(real) << "[5"; }, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every round puts "[1]" back, which also recreates the file after the round that removed
        // it. The read that follows gives the cache its chance to hold the old document; without
        // it a stale answer could never show.
        std::ofstream(real) << "[1]";
        ASSERT_EQ(text_of(files, "res://t.json"), "[1]");
        c.make();
        EXPECT_EQ(text_of(files, "res://t.json"), c.expected);
    }
}

TEST_F(ReadJson, ThePlayersFilesAreParsedEachTime) {
    engine::FileSystem files(res_.path(), user_.path());
    ASSERT_EQ(files.write_atomic("user://save.json", R"({"gold": 1})"), Error::OK);
    // Counted before the reads instead of assumed to be zero, since other tests in this process
    // may have left entries.
    const size_t kept = JsonFileCache::shared().size();
    std::shared_ptr<const Variant> a, b;
    ASSERT_EQ(files.read_json("user://save.json", a), Error::OK);
    ASSERT_EQ(files.read_json("user://save.json", b), Error::OK);
    // Both documents are alive here, so different pointers mean two parses.
    EXPECT_NE(a, b);
    EXPECT_EQ(JsonFileCache::shared().size(), kept);
}

TEST_F(ReadJson, AParseFailureSaysWhere) {
    engine::FileSystem files(res_.path(), user_.path());
    // The comma promises another key, but the closing brace comes instead. That brace stands on
    // the third line, which is the line the error has to name.
    std::ofstream(res_.path() / "bad.json") << "{\n\"a\": 1,\n}";
    std::shared_ptr<const Variant> out;
    engine::json::ParseError where;
    EXPECT_EQ(files.read_json("res://bad.json", out, &where), Error::PARSE_ERROR);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(where.line, 3);
    EXPECT_EQ(files.read_json("res://none.json", out), Error::NOT_FOUND);
}

}  // namespace

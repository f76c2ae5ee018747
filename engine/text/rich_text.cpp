/*
 * Turns markup into spans in one pass, character by character. Plain characters gather in a
 * buffer, which becomes a span with the current colour and alignment whenever a tag is about to
 * change either, a picture comes, or the markup ends. Colours and alignments nest on two stacks
 * whose bottom entries are the defaults. Three flags put aligned blocks on lines of their own
 * without leaving empty lines between neighbouring blocks.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

// The whole of the text must be a number: "40px" stops at "p" and is refused, as are an empty text
// and a negative number.
std::optional<double> parse_number(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

// "40x40" or "40": the size of a picture; a missing height stays 0.
std::optional<Vector2> parse_image_size(std::string_view text) {
    size_t x = text.find('x');
    auto w = parse_number(text.substr(0, x));
    if (!w) return std::nullopt;
    if (x == std::string_view::npos) return Vector2{*w, 0};
    auto h = parse_number(text.substr(x + 1));
    if (!h) return std::nullopt;
    return Vector2{*w, *h};
}

class Parser {
public:
    Parser(const Color& color, HAlign align) : colors_{color}, aligns_{align} {}

    std::vector<TextSpan> run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '[') {
                size_t close = markup.find(']', i);
                // On success the tag has already moved i. Otherwise only the "[" is taken as text
                // and reading goes on right after it, so "[[lb]" gives "[[".
                if (close != std::string_view::npos && tag(markup, i, close)) continue;
            }
            content(markup[i]);
            ++i;
        }
        flush();
        return std::move(spans_);
    }

private:
    // Handles the tag between `open` and `close`, moving `at` past what it used; false leaves
    // it to be read as text.
    bool tag(std::string_view markup, size_t& at, size_t close) {
        std::string_view body = markup.substr(at + 1, close - at - 1);
        std::string_view name = body.substr(0, body.find('='));
        std::string_view value =
            name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view{};
        const bool has_value = name.size() < body.size();
        if (body == "lb" || body == "rb") {
            content(body == "lb" ? '[' : ']');
        } else if (name == "color" && has_value) {
            auto c = Color::parse(value);
            // Each refusal must come before any state changes, since the caller then reads the
            // same characters again as plain text.
            if (!c) return false;
            // The text gathered so far has to leave with the old colour before the new one is
            // pushed.
            flush();
            colors_.push_back(*c);
        } else if (body == "/color") {
            flush();
            // The default at the bottom is never popped, so back() stays valid and a stray closing
            // tag is swallowed without effect.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (body == "center" || body == "right" || body == "left") {
            // Settles a break left by an earlier closing tag first; that clears line_has_content_,
            // so the next line cannot add a second one. "a[center]b[/center][right]c[/right]"
            // gives "a\n", "b", "\n" and "c".
            begin_content();
            if (line_has_content_) content('\n');
            flush();
            aligns_.push_back(body == "center"  ? HAlign::CENTER
                              : body == "right" ? HAlign::RIGHT
                                                : HAlign::LEFT);
            skip_blanks_ = true;
        } else if (body == "/center" || body == "/right" || body == "/left") {
            flush();
            if (aligns_.size() > 1) aligns_.pop_back();
            // The break waits for more content, so a block that ends the markup leaves no empty
            // line after it.
            break_pending_ = line_has_content_;
            skip_blanks_ = true;
        } else if (name == "img") {
            constexpr std::string_view END = "[/img]";
            size_t end = markup.find(END, close + 1);
            if (end == std::string_view::npos) return false;
            Vector2 size;
            if (has_value) {
                auto parsed = parse_image_size(value);
                if (!parsed) return false;
                size = *parsed;
            }
            // Any waiting break goes into the buffer first, and the flush then puts that text
            // ahead of the picture.
            begin_content();
            flush();
            TextSpan span;
            span.image_path = std::string(markup.substr(close + 1, end - close - 1));
            span.image_size = size;
            span.color = colors_.back();
            span.align = aligns_.back();
            spans_.push_back(std::move(span));
            line_has_content_ = true;
            at = end + END.size();
            return true;
        } else {
            return false;
        }
        at = close + 1;
        return true;
    }

    void begin_content() {
        skip_blanks_ = false;
        if (break_pending_) {
            break_pending_ = false;
            if (line_has_content_) {
                text_ += '\n';
                line_has_content_ = false;
            }
        }
    }

    void content(char c) {
        // Only spaces next to an alignment tag are dropped; the first other character ends the
        // skipping.
        if (skip_blanks_ && c == ' ') return;
        begin_content();
        text_ += c;
        line_has_content_ = c != '\n';
    }

    void flush() {
        if (text_.empty()) return;
        TextSpan span;
        span.text = std::move(text_);
        span.color = colors_.back();
        span.align = aligns_.back();
        spans_.push_back(std::move(span));
        // A moved-from string has an unspecified value, so it is emptied explicitly before being
        // filled again.
        text_.clear();
    }

    std::vector<TextSpan> spans_;
    std::vector<Color> colors_;
    std::vector<HAlign> aligns_;
    std::string text_;
    bool line_has_content_ = false;
    bool break_pending_ = false;
    bool skip_blanks_ = false;
};

}  // namespace

std::vector<TextSpan> parse_rich_text(std::string_view markup, const Color& default_color,
                                      HAlign default_align) {
    return Parser(default_color, default_align).run(markup);
}

}  // namespace engine

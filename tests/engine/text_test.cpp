// Text: rich-text markup into spans, line breaking (blanks, CJK, punctuation), per-glyph
// fallback between font files, measurement, missing fonts, and labels that follow the locale.
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "support/ui_fixture.h"

using namespace engine;
using test_support::UiTest;

namespace {

using Strings = std::vector<std::string>;

// One markup text and the spans it should give, in order.
struct SpanCase {
    const char* markup;
    std::vector<TextSpan> want;  // text, colour, image path, image size, alignment
};

// The colour of text outside colour tags.
constexpr Color PLAIN(0.8, 0.8, 0.8);

// The defaults are what text outside any tag gets, so a case names only what its tags change.
TextSpan text(std::string s, Color c = PLAIN, HAlign a = HAlign::LEFT) {
    TextSpan span;
    span.text = std::move(s);
    span.color = c;
    span.align = a;
    return span;
}

// A picture's span carries the surrounding text colour too, and describe() prints it, so it has to
// be set here.
TextSpan image(std::string path, Vector2 size) {
    TextSpan span;
    span.image_path = std::move(path);
    span.color = PLAIN;
    span.image_size = size;
    return span;
}

// Turns the spans into one string, so that a failure shows both lists whole. Colours are compared
// as their HTML form, which spares the test exact floating-point channels. A span with an image
// path prints that path in place of its text.
std::string describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const auto& s : spans) {
        out += "[" + (s.image_path.empty() ? "\"" + s.text + "\"" : "img " + s.image_path) + " " +
               s.color.to_html() + " " + std::to_string(static_cast<int>(s.align)) + " " +
               std::to_string(s.image_size.x) + "x" + std::to_string(s.image_size.y) + "]";
    }
    return out;
}

class TextTest : public UiTest {
protected:
    // The default font's faces at 40 units: DejaVu Sans, then Droid Sans Fallback.
    const std::vector<FontFace*>& faces() {
        return eng().gui().fonts().faces(*Font::make_default(), 40);
    }
    // Lays out a single left-aligned span. A wrap of 0 means no width limit, which the tests use
    // to measure how wide a text is by itself.
    TextLayout lay_out(const std::string& s, double wrap = 0) {
        TextLayout layout;
        std::vector<TextSpan> spans{text(s)};
        layout.build(faces(), spans, wrap, 0, 0);
        return layout;
    }
    // The characters of each line, as text.
    std::vector<std::u32string> lines(const TextLayout& layout) {
        // A line is a range of atoms, `first` and `count`. The blank at which a line wraps stays
        // in its range, as in "aaa bbb ", while a "\n" is in no line's text.
        std::vector<std::u32string> out;
        for (const auto& line : layout.lines()) {
            std::u32string s;
            for (size_t i = 0; i < line.count; ++i) s += layout.atoms()[line.first + i].cp;
            out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST(RichText, SplitsMarkupIntoSpans) {
    // Closing a colour tag returns to the colour around it, so "c" is red again after the blue
    // "b". An aligned part stands on lines of its own: a "\n" is added to the text next to it, and
    // the lone blank after [/right] gives no span. Unknown tags, unknown colours and an unclosed
    // image stay as written, in one span with their neighbours. An image size of one number sets
    // the width and leaves the height 0.
    const SpanCase cases[] = {
        {"plain text", {text("plain text")}},
        {"[color=#00ff00]+5[/color] hp", {text("+5", colors::GREEN), text(" hp")}},
        {"[color=red]-3[/color] [color=white]=[/color]",
         {text("-3", colors::RED), text(" "), text("=", colors::WHITE)}},
        {"[color=#80ff0000]half[/color]",
         {text("half", Color(1, 0, 0, 128 / 255.0))}},  // alpha first
        {"[color=red]a[color=#0000ff]b[/color]c[/color]",
         {text("a", colors::RED), text("b", colors::BLUE), text("c", colors::RED)}},
        {"a[img=40x40]res://icon.png[/img]b",
         {text("a"), image("res://icon.png", {40, 40}), text("b")}},
        {"[img=24]res://i.png[/img]", {image("res://i.png", {24, 0})}},
        {"[img]res://i.png[/img]", {image("res://i.png", {})}},
        {"[center]mid[/center]after", {text("mid", PLAIN, HAlign::CENTER), text("\nafter")}},
        {"x[right]crit[/right] ", {text("x\n"), text("crit", PLAIN, HAlign::RIGHT)}},
        {"[b]bold[/b] [color=nonsense]x", {text("[b]bold[/b] [color=nonsense]x")}},
        {"[lb]tag[rb] [img=40x40]unclosed", {text("[tag] [img=40x40]unclosed")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(parse_rich_text(c.markup, PLAIN)), describe(c.want)) << c.markup;
    }
}

// The pairs are not symmetric: a break may follow a blank but not precede it, so blanks end a line
// and do not begin one. A closing mark may not start a line, nor an opening bracket end one. A
// hyphen allows a break before a letter but not before a digit, which keeps "-5" whole.
TEST(TextLayout, BreaksAfterBlanksAndAroundCjkButNotBeforeClosingMarks) {
    struct Case {
        char32_t before, after;
        bool can;
    } cases[] = {
        {U' ', U'a', true},   {U'a', U' ', false}, {U'a', U'b', false},   {U'中', U'文', true},
        {U'a', U'中', true},  {U'中', U'a', true}, {U'中', U'。', false}, {U'（', U'中', false},
        {U'ロ', U'ボ', true}, {U'-', U'a', true},  {U'-', U'5', false},   {U'中', U'」', false},
    };
    for (const auto& c : cases) {
        // The characters are cast to numbers so that the message names their code points.
        EXPECT_EQ(can_break_between(c.before, c.after), c.can)
            << static_cast<uint32_t>(c.before) << " " << static_cast<uint32_t>(c.after);
    }
}

TEST_F(TextTest, WrapsAtBlanksAndCutsWordsLongerThanALine) {
    ASSERT_EQ(faces().size(), 2u) << "DejaVu Sans and Droid Sans Fallback are needed";
    const double two_words = lay_out("aaa bbb").size().x;
    // The extra unit is slack for the comparison of widths, so that a text exactly as wide as the
    // limit does not hang on rounding.
    TextLayout wrapped = lay_out("aaa bbb ccc", two_words + 1);
    EXPECT_EQ(lines(wrapped), (std::vector<std::u32string>{U"aaa bbb ", U"ccc"}));
    EXPECT_DOUBLE_EQ(wrapped.lines()[0].width, two_words);  // the hanging blank does not count
    EXPECT_DOUBLE_EQ(wrapped.size().x, two_words);
    EXPECT_DOUBLE_EQ(wrapped.size().y, 2.0 * faces()[0]->line_height());

    // A word with no place to break is cut where the width ends: five letters fit, so "f" starts
    // the second line.
    const double five = lay_out("abcde").size().x;
    EXPECT_EQ(lines(lay_out("abcdefghij", five + 1)),
              (std::vector<std::u32string>{U"abcde", U"fghij"}));
    // Without a width, only "\n" breaks; an empty text is one empty line.
    EXPECT_EQ(lines(lay_out("a\n\nb c")), (std::vector<std::u32string>{U"a", U"", U"b c"}));
    TextLayout empty = lay_out("");
    EXPECT_EQ(empty.lines().size(), 1u);
    // With no character to choose a face, the height of the empty line is that of the first one.
    EXPECT_EQ(empty.size(), Vector2(0, faces()[0]->line_height()));
}

TEST_F(TextTest, CjkComesFromTheFallbackFaceAndBreaksBetweenCharacters) {
    ASSERT_EQ(faces().size(), 2u);
    FontFace& cjk = *faces()[1];
    // The rest of the test needs this: if the first face had the character, the fallback would not
    // be asked for it.
    EXPECT_FALSE(faces()[0]->has_glyph(U'机'));
    ASSERT_TRUE(cjk.has_glyph(U'机'));
    const double em = cjk.advance(U'机');
    ASSERT_GT(em, 0);

    // Room for four characters a line splits the ten into 4, 4 and 2.
    TextLayout layout = lay_out("修理机器人修理机器人", 4 * em + 1);
    EXPECT_EQ(lines(layout), (std::vector<std::u32string>{U"修理机器", U"人修理机", U"器人"}));
    EXPECT_DOUBLE_EQ(layout.lines()[0].width, 4 * em);
    EXPECT_GE(layout.lines()[0].height(), cjk.line_height());
    for (const auto& a : layout.atoms()) EXPECT_EQ(a.face, 1);

    // Mixed text: each character from the first face that has it; a full stop stays with the
    // character before it.
    TextLayout mixed = lay_out("ab中");
    // `face` is an index into faces(), so 0 is the main font and 1 the fallback.
    EXPECT_EQ(mixed.atoms()[0].face, 0);
    EXPECT_EQ(mixed.atoms()[2].face, 1);
    // Four characters would fit, but the full stop may not start the next line, so the character
    // before it moves down as well: 3 and 2 instead of 4 and 1.
    EXPECT_EQ(lines(lay_out("中文中文。", 4 * em + 1)),
              (std::vector<std::u32string>{U"中文中", U"文。"}));
    // The limit is measured up to the first Chinese character, so the line ends right after it,
    // although a break before it would be allowed too.
    EXPECT_EQ(lines(lay_out("robot机器人", lay_out("robot机").size().x + 1)),
              (std::vector<std::u32string>{U"robot机", U"器人"}));
}

// A layout and a block are used again for each new text (a damage number, a counter): what
// the last text left behind must not show in the next.
TEST_F(TextTest, ALayoutOrBlockUsedAgainGivesWhatAFreshOneGives) {
    ASSERT_EQ(faces().size(), 2u);
    const double wrap = lay_out("aaa bbb").size().x + 1;
    TextLayout reused;
    // Wrapped lines, a second face and a picture give the reused layout plenty to leave behind.
    std::vector<TextSpan> long_text{text("aaa bbb ccc ddd eee 修理机器人"),
                                    image("icon", {30, 30})};
    reused.build(faces(), long_text, wrap, 0, 0);
    ASSERT_GT(reused.lines().size(), 2u);
    // A shorter text, one with its own line break, and an empty one, each built over the remains
    // of the one before.
    for (const std::string& next : {std::string("12"), std::string("a\nbb"), std::string()}) {
        // Centring makes each line's x depend on its width, so a leftover width would show in the
        // comparison of x below.
        std::vector<TextSpan> spans{text(next, PLAIN, HAlign::CENTER)};
        reused.build(faces(), spans, wrap, 0, 0);
        TextLayout fresh;
        fresh.build(faces(), spans, wrap, 0, 0);
        EXPECT_EQ(lines(reused), lines(fresh)) << next;
        EXPECT_EQ(reused.size(), fresh.size()) << next;
        // Has to hold before the loop, which indexes both layouts by the same i.
        ASSERT_EQ(reused.lines().size(), fresh.lines().size());
        for (size_t i = 0; i < fresh.lines().size(); ++i)
            EXPECT_DOUBLE_EQ(reused.lines()[i].x, fresh.lines()[i].x) << next;
    }

    // Plain text over a block of coloured text with a picture is plain text alone.
    TextBlock block;
    block.set_spans({text("gold", colors::RED, HAlign::RIGHT), image("icon", {30, 30})});
    block.set_text("7", HAlign::LEFT);
    ASSERT_EQ(block.spans().size(), 1u);
    // set_text gives white, not the PLAIN of the parsed cases, and neither the red nor the right
    // alignment of the old spans.
    EXPECT_EQ(describe(block.spans()), describe({text("7", colors::WHITE)}));
}

TEST_F(TextTest, LabelsMeasureTheirTextAndWrapToTheirWidth) {
    auto* label = add<Label>("Label", "Scrap heap supplies for sale");
    step();
    const Vector2 one_line = label->measure_text();
    EXPECT_EQ(label->get_combined_minimum_size(), one_line);
    EXPECT_EQ(label->get_size(), one_line);
    EXPECT_EQ(label->get_line_count(), 1);
    // 5 + 4 + 8 + 3 + 4 letters and 4 blanks.
    EXPECT_EQ(label->get_total_character_count(), 28);

    // In a column narrower than the text, a wrapping label takes the column's width and the
    // height of its wrapped lines, and the column grows with it.
    auto* column = add<VBoxContainer>("Column");
    // At 0.6 of its one-line width the text no longer fits on one line but does on two.
    column->set_custom_minimum_size({std::round(one_line.x * 0.6), 0});
    auto* wrapped = column->add_new<Label>("Wrapped", "Scrap heap supplies for sale");
    wrapped->set_autowrap(true);
    // The label's height depends on the width the column gives it, and the column's height on the
    // label's in turn, so the layout gets a second step to settle.
    step(2);
    EXPECT_EQ(wrapped->get_line_count(), 2);
    EXPECT_EQ(wrapped->get_combined_minimum_size().x, 0);  // a wrapped text can shrink sideways
    EXPECT_EQ(wrapped->get_size().x, column->get_size().x);
    EXPECT_DOUBLE_EQ(wrapped->get_size().y, wrapped->measure_text(column->get_size().x).y);
    // 1.9 and not 2 leaves slack for rounding in the height of two lines.
    EXPECT_GT(wrapped->get_size().y, one_line.y * 1.9);
    EXPECT_DOUBLE_EQ(column->get_size().y, wrapped->get_size().y);
}

TEST_F(TextTest, MissingFontFilesAreReportedOnceAndTextWithoutAnyDrawsNothing) {
    auto none = std::make_shared<Font>(
        std::vector<std::string>{"NoSuchFont-Regular.ttf", "NoSuchFallback.ttf"});
    // Only the first of its files is missing, so this font still reports a line but can draw with
    // the second.
    auto part = std::make_shared<Font>(
        std::vector<std::string>{"NoSuchFont-Regular.ttf", Font::DEFAULT_FILE});
    auto* label = add<Label>("Label", "nothing to see");
    label->add_theme_font_override("font", none);
    label->set_position({100, 100});
    auto* bigger = add<Label>("Bigger", "nor here");
    bigger->add_theme_font_override("font", none);
    // A second size of the same font means loading its files for another size, which must not
    // report them again.
    bigger->add_theme_font_size_override("font_size", 60);
    auto* stand_in = add<Label>("StandIn", "MMMM");
    stand_in->add_theme_font_override("font", part);
    stand_in->set_position({100, 400});
    step();
    Strings reports;
    for (const auto& line : eng().log().lines())
        if (line.text.find("NoSuch") != std::string::npos) reports.push_back(line.text);
    ASSERT_EQ(reports.size(), 2u);  // one line for each font, whatever the sizes
    // The first report belongs to the font with no file at all, and names both of its files in a
    // single line.
    EXPECT_NE(reports[0].find("\"NoSuchFont-Regular.ttf\", \"NoSuchFallback.ttf\""),
              std::string::npos);
    EXPECT_EQ(label->get_size(), Vector2(0, 0));
    // Without a face the label measures 0 by 0, so it is given an area to look at: x from 100 to
    // 500, y from 100 to 160, with the row at 130 through its middle.
    label->set_size({400, 60});
    for (int x = 100; x < 500; x += 7) ASSERT_EQ(pixel(x, 130).to_html(), colors::BLACK.to_html());
    EXPECT_GT(stand_in->get_size().x, 0);  // the file that is there draws it
    EXPECT_EQ(stand_in->get_size(), stand_in->measure_text());
}

TEST_F(TextTest, TextThatIsATranslationKeyFollowsTheLocale) {
    // The header row names the locales; each later row is a key followed by its text in each of
    // them.
    ASSERT_EQ(eng().translation().load_csv_text("keys,en,zh\nMENU_START,Start,开始游戏\n"),
              engine::Error::OK);
    auto* label = add<Label>("Label", "MENU_START");
    auto* plain = add<Label>("Plain", "Not a key");
    step();
    EXPECT_EQ(label->get_displayed_text(), "Start");
    EXPECT_EQ(plain->get_displayed_text(), "Not a key");
    const double english = label->get_size().x;

    eng().translation().set_locale("zh");
    step();
    EXPECT_EQ(label->get_displayed_text(), "开始游戏");
    // Counts the characters on show, neither the ten of the key nor the bytes of the UTF-8 text.
    EXPECT_EQ(label->get_total_character_count(), 4);
    EXPECT_NE(label->get_size().x, english);

    label->set_auto_translate(false);
    // Read without a step in between: the switch changes the displayed text at once.
    EXPECT_EQ(label->get_displayed_text(), "MENU_START");
}

TEST_F(TextTest, LettersAreRasterisedOnceForEveryTextAndFreshPagesKeepEarlierTextDrawn) {
    auto* first = add<Label>("First", "MW");
    auto* second = add<Label>("Second", "WM");
    second->set_position({0, 200});
    step();
    // Lists the page and the place on it that each draw command takes its picture from; two equal
    // pairs mean one shared glyph.
    auto regions = [](Label* label) {
        std::vector<std::pair<const Texture*, Rect2>> out;
        for (const auto& c : label->draw_list().commands())
            out.emplace_back(c.texture.get(), c.source);
        return out;
    };
    const auto a = regions(first), b = regions(second);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    // "M" comes first in "MW" and last in "WM", hence the crossed indices.
    EXPECT_EQ(a[0], b[1]);  // the same "M", from the same place of the same page
    EXPECT_EQ(a[1], b[0]);

    // Enough large letters, all new, for several pages, shown in the same frame as the first
    // text: every one of them is drawn.
    std::string many;
    // 400 consecutive code points, so no letter repeats and none can reuse another's place on a
    // page.
    for (char32_t cp = U'一'; cp < U'一' + 400; ++cp) utf8_append(many, cp);
    auto* crowd = add<Label>("Crowd", many);
    crowd->add_theme_font_size_override("font_size", 90);
    crowd->set_autowrap(true);
    crowd->set_position({0, 400});
    crowd->set_size({1080, 0});
    step();
    // Counts bright pixels on every second row and column of the label's height, over the first
    // 300 columns of the screen. The red channel is enough to tell white text from the black
    // background.
    auto lit = [&](Label* label) {
        const Rect2 r = label->get_global_rect();
        int n = 0;
        for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); y += 2)
            for (int x = 0; x < 300; x += 2) n += pixel(x, y).r8() > 128;
        return n;
    };
    // The first label was drawn before the crowd came, so its letters must still be found after
    // new pages are added.
    EXPECT_GT(lit(first), 50);
    EXPECT_GT(lit(crowd), 50);
    // Confirms that the crowd really spilled over onto further pages; otherwise the checks above
    // would prove little.
    EXPECT_GT(eng().gui().fonts().atlas().page_count(), 2u);
}

#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/text_layout.h"

namespace engine {

// Splits rich-text markup into spans of text and pictures:
//   [color=#00ff00]...[/color], [color=#aarrggbb]...[/color], [color=red]...[/color]
//   [img]res://icon.png[/img], [img=40x40]...[/img] (a size; [img=40] keeps the picture's shape)
//   [center]...[/center], [right]...[/right], [left]...[/left] (on lines of their own)
//   [lb] and [rb] for "[" and "]".
// Text outside any colour tag takes `default_color`. A tag that is none of these, or one that
// is malformed, stays in the text as written. Pictures are named by `image_path`, with
// `image_size` as given (zero parts: to be taken from the picture); nothing is loaded here.
std::vector<TextSpan> parse_rich_text(std::string_view markup, const Color& default_color,
                                      HAlign default_align = HAlign::LEFT);

}  // namespace engine

// Text measured in a context's current font and made to fit a width: lines
// broken between words, texts shortened with an ellipsis, and numbers shown
// with fewer decimals or smaller. All texts here are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/gui/GuiTypes.h"

namespace gui {

class CDrawContext;

// The ellipsis that ends or starts a shortened text.
inline constexpr const char* kEllipsis = "\u2026";

// The byte lengths of the UTF-8 characters of `text`, one entry each.
std::vector<size_t> CharLengths(const std::string& text);

// `text` in lines no wider than `width`: a line break starts a new line,
// lines break between words, and a word wider than a line is cut between
// characters.
std::vector<std::string> WrapLines(CDrawContext* context, const std::string& text, double width);

// `text` as it is when it fits `width`, else shortened with an ellipsis at
// its front (ElideFront: the end of a path matters most) or at its end.
std::string ElideFront(CDrawContext* context, const std::string& text, double width);
std::string ElideEnd(CDrawContext* context, const std::string& text, double width);

// `number`, a decimal number as printf's %f writes it (an optional minus,
// digits, and a point with decimals), rounded to `decimals` decimals, halves
// away from zero; without decimals it loses its point. A number with no more
// decimals than that, and any other text, come back as they are.
std::string RoundDecimals(const std::string& number, size_t decimals);

// What a field shows of its text, and at what size.
struct FittedText {
    CCoord size;
    std::string text;
};

// `text` in font `fontId` and `face` at the largest size from `largest` down
// to `smallest` at which it fits `width`: a number (as RoundDecimals reads
// it) with the most of its decimals, rounded, that fit at a size before the
// next smaller size is tried. What fits at no size is shown at `smallest`,
// a number without decimals, ending in an ellipsis. Leaves that size set in
// the context.
FittedText FitNumber(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                     CCoord largest, CCoord smallest);

}  // namespace gui

// Text measured in a context's current font and made to fit a width: lines
// broken between words, texts shortened with an ellipsis, and numbers shown
// with fewer decimals, smaller or in exponent form. All texts here are UTF-8.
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

// The decimals of `text` when it is a number as printf's %f writes it (an
// optional minus, digits, and a point with decimals or none): 0 for a whole
// number, -1 for any other text.
int32_t FixedDecimals(const std::string& text);

// `value` as printf's "%.*f" writes it with `decimals` decimals: the value
// itself, correctly rounded to them.
std::string FixedText(double value, int32_t decimals);

// `value` in a short exponent form with `digits` significant digits (at
// least 1), correctly rounded: "1.2e5", "-1.2e5", "3.4e38", "4e-3".
std::string ExponentText(double value, int32_t digits);

// What a field shows of its text, and at what size.
struct FittedText {
    CCoord size;
    std::string text;
};

// What a number field shows of `value`, whose own text has `decimals`
// decimals (FixedText), in font `fontId` and `face`, to fit `width`: at the
// largest size from `largest` down to `smallest` at which it fits, with the
// most of its decimals that fit at that size, each shown form the value
// rounded once; dropping decimals never shows a value whose own text is not
// zero as zero. A value whose whole digits fit at no size is shown in
// exponent form, at the largest size at which one fits, with the most
// digits that fit there (never more than its own text has); what fits in
// no form is the ellipsis alone, at `smallest`. Leaves that size set in the
// context.
FittedText FitNumber(CDrawContext* context, double value, int32_t decimals, double width, int32_t fontId, int32_t face,
                     CCoord largest, CCoord smallest);

// `text` at the largest size from `largest` down to `smallest` at which it
// fits `width`; else at `smallest`, ending in an ellipsis. Leaves that size
// set in the context.
FittedText FitText(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                   CCoord largest, CCoord smallest);

}  // namespace gui

// Text measured in a context's current font and made to fit a width: lines
// broken between words, texts shortened with an ellipsis, and the size at
// which a text fits whole. All texts here are UTF-8.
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

// The largest size from `largest` down to `smallest` at which `text` in font
// `fontId` and `face` is no wider than `width`; `smallest` when none is.
// Leaves that size set in the context.
CCoord FittingFontSize(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                       CCoord largest, CCoord smallest);

}  // namespace gui

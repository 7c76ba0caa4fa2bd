// The small value types of the GUI kit: points, rectangles, colours, fonts,
// the mouse-state word and reference counting. Coordinates are whole pixels;
// a rectangle includes its left and top edges and excludes its right and
// bottom ones.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace gui {

using CCoord = int32_t;

struct CPoint {
    CCoord h = 0;
    CCoord v = 0;

    constexpr CPoint() = default;
    constexpr CPoint(CCoord h, CCoord v) : h(h), v(v) {}
    CPoint& offset(CCoord dh, CCoord dv) {
        h += dh;
        v += dv;
        return *this;
    }
    constexpr bool operator==(const CPoint&) const = default;
};

struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(CCoord left, CCoord top, CCoord right, CCoord bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    constexpr CRect(const CPoint& origin, CCoord width, CCoord height)
        : left(origin.h), top(origin.v), right(origin.h + width), bottom(origin.v + height) {}

    constexpr CCoord width() const { return right - left; }
    constexpr CCoord height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr CPoint topLeft() const { return CPoint(left, top); }

    CRect& offset(CCoord dh, CCoord dv) {
        left += dh;
        right += dh;
        top += dv;
        bottom += dv;
        return *this;
    }
    CRect& moveTo(CCoord h, CCoord v) { return offset(h - left, v - top); }
    CRect& inset(CCoord dh, CCoord dv) {
        left += dh;
        right -= dh;
        top += dv;
        bottom -= dv;
        return *this;
    }
    // Edges excluded on the right and at the bottom.
    constexpr bool pointInside(const CPoint& p) const {
        return p.h >= left && p.h < right && p.v >= top && p.v < bottom;
    }
    // Every edge included.
    constexpr bool pointInsideInclusive(const CPoint& p) const {
        return p.h >= left && p.h <= right && p.v >= top && p.v <= bottom;
    }
    constexpr bool rectOverlap(const CRect& r) const {
        return !isEmpty() && !r.isEmpty() && left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    }
    // Both the intersection; an empty result when they do not overlap.
    CRect& bound(const CRect& r) {
        left = std::max(left, r.left);
        top = std::max(top, r.top);
        right = std::max(left, std::min(right, r.right));
        bottom = std::max(top, std::min(bottom, r.bottom));
        return *this;
    }
    CRect& unite(const CRect& r) {
        if (r.isEmpty()) return *this;
        if (isEmpty()) return *this = r;
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
        return *this;
    }
    constexpr bool operator==(const CRect&) const = default;
};

struct CColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;
    constexpr bool operator==(const CColor&) const = default;
};

constexpr CColor kTransparentCColor{255, 255, 255, 0};
constexpr CColor kBlackCColor{0, 0, 0, 255};
constexpr CColor kWhiteCColor{255, 255, 255, 255};
constexpr CColor kGreyCColor{127, 127, 127, 255};
constexpr CColor kRedCColor{255, 0, 0, 255};
constexpr CColor kGreenCColor{0, 255, 0, 255};
constexpr CColor kBlueCColor{0, 0, 255, 255};
constexpr CColor kYellowCColor{255, 255, 0, 255};
constexpr CColor kMagentaCColor{255, 0, 255, 255};
constexpr CColor kCyanCColor{0, 255, 255, 255};

// Fonts by id; gStandardFontSize gives each one's size in pixels.
enum CFont : int32_t {
    kSystemFont = 0,
    kNormalFontVeryBig,
    kNormalFontBig,
    kNormalFont,
    kNormalFontSmall,
    kNormalFontSmaller,
    kNormalFontVerySmall,
    kSymbolFont,
    kNumStandardFonts
};
extern const int32_t gStandardFontSize[kNumStandardFonts];

enum CTxtFace : int32_t { kNormalFace = 0, kBoldFace = 1, kItalicFace = 2, kUnderlineFace = 4 };

enum CHoriTxtAlign : int32_t { kLeftText = 0, kCenterText, kRightText };

// The mouse-state word: buttons held and modifier keys, as a sum.
enum CButton : int32_t {
    kLButton = 1,
    kMButton = 2,
    kRButton = 4,
    kShift = 8,
    kControl = 16,  // the Ctrl key on Linux
    kAlt = 32,
    kApple = 64,  // never set on Linux
};
constexpr int32_t kModifierMask = kShift | kControl | kAlt | kApple;

// Owners share objects by counting references: a new object holds one, the
// last forget deletes it.
class CReferenceCounter {
public:
    CReferenceCounter() = default;
    CReferenceCounter(const CReferenceCounter&) = delete;
    CReferenceCounter& operator=(const CReferenceCounter&) = delete;
    virtual ~CReferenceCounter() = default;

    void remember() { ++references_; }
    void forget() {
        if (--references_ == 0) delete this;
    }
    int32_t getNbReference() const { return references_; }

private:
    int32_t references_ = 1;
};

// Holds one reference to a counted object and drops it when the holder goes,
// is reset or takes another: the remember and forget of an owner in one
// place. A plain pointer becomes a holder only by saying which way: Adopt
// takes over a reference the caller has (a new object's), Share takes one of
// its own.
template <typename T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(const Ref& other) : object_(other.object_) {
        if (object_) object_->remember();
    }
    Ref(Ref&& other) noexcept : object_(other.release()) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object_(other.get()) {
        if (object_) object_->remember();
    }
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(Ref<U>&& other)
    noexcept : object_(other.release()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    static Ref adopt(T* object) {
        Ref held;
        held.object_ = object;
        return held;
    }
    static Ref share(T* object) {
        if (object) object->remember();
        return adopt(object);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    // A look at the object; the reference stays with the holder.
    operator T*() const { return object_; }

    // Hands the reference over to the caller (to a container that takes
    // over the caller's reference); the holder is empty after it.
    T* release() { return std::exchange(object_, nullptr); }
    // Drops the reference; the holder is empty before the object may go.
    void reset() {
        if (T* object = std::exchange(object_, nullptr)) object->forget();
    }

private:
    T* object_ = nullptr;
};

template <typename T>
Ref<T> Adopt(T* object) {
    return Ref<T>::adopt(object);
}

template <typename T>
Ref<T> Share(T* object) {
    return Ref<T>::share(object);
}

// A new counted object, held: its first reference is the holder's.
template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
    return Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace gui

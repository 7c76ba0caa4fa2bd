// Shared pieces of the kit's tests: views that count what happens to them, a
// listener that records, an effect whose host records edit gestures, and
// pixel reading from a frame's image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Gui.h"

namespace guitest {

using namespace gui;

// A view that fills its rectangle with one colour and counts its draws,
// presses, motions, releases and its own destruction.
class ProbeView : public CView {
public:
    ProbeView(const CRect& r, CColor color, int* destroyed = nullptr) : CView(r), color(color), destroyed(destroyed) {}
    ~ProbeView() override {
        if (destroyed) ++*destroyed;
    }
    void draw(CDrawContext* context) override {
        ++draws;
        context->setFillColor(color);
        context->fillRect(size);
        setDirty(false);
    }
    void mouse(CDrawContext*, CPoint& where, int32_t buttons) override {
        ++presses;
        lastWhere = where;
        lastButtons = buttons;
    }
    void mouseMoved(CDrawContext*, CPoint& where, int32_t) override {
        ++moves;
        lastWhere = where;
    }
    void mouseUp(CDrawContext*, CPoint& where, int32_t) override {
        ++releases;
        lastWhere = where;
    }

    CColor color;
    int* destroyed;
    int draws = 0, presses = 0, moves = 0, releases = 0;
    CPoint lastWhere;
    int32_t lastButtons = 0;
};

struct Recorder : CControlListener {
    void valueChanged(CDrawContext*, CControl* control) override {
        values.push_back(control->getValue());
        tags.push_back(control->getTag());
    }
    std::vector<float> values;
    std::vector<int32_t> tags;
};

// The frame's pixel at (x, y) as 0xRRGGBB.
inline uint32_t Pixel(CFrame* frame, int x, int y) {
    cairo_surface_t* image = frame->getImage();
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0xFFFFFF;
}

// How many pixels of `box` (frame coordinates) differ between the frame's
// image and `image` laid with its point `from` at the box's top-left;
// pixels inside `skip` are not looked at.
inline int Differing(CFrame* frame, const CRect& box, cairo_surface_t* image, CPoint from, const CRect& skip = {}) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int n = 0;
    for (CCoord y = box.top; y < box.bottom; ++y)
        for (CCoord x = box.left; x < box.right; ++x) {
            if (skip.pointInside(CPoint(x, y))) continue;
            const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y - box.top + from.v) * size_t(stride));
            n += Pixel(frame, int(x), int(y)) != (row[x - box.left + from.h] & 0xFFFFFF);
        }
    return n;
}

// A new bitmap of one colour.
inline CBitmap* SolidBitmap(int w, int h, const CColor& c) {
    auto* bitmap = new CBitmap(CCoord(w), CCoord(h));
    cairo_t* cr = cairo_create(bitmap->getSurface());
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return bitmap;
}

inline uint32_t Rgb(const CColor& c) { return (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue; }

// An effect with three parameters whose host callback records the edit
// gestures it is sent.
class TestEffect : public vst::AudioEffectX {
public:
    TestEffect() : vst::AudioEffectX(&TestEffect::host, 1, 3) {}
    void processReplacing(float**, float**, int32_t) override {}

    struct Gesture {
        bool begin;
        int32_t index;
        bool operator==(const Gesture&) const = default;
    };
    static inline std::vector<Gesture> gestures;

private:
    static intptr_t host(vst::AEffect*, int32_t opcode, int32_t index, intptr_t, void*, float) {
        if (opcode == vst::audioMasterBeginEdit) gestures.push_back({true, index});
        if (opcode == vst::audioMasterEndEdit) gestures.push_back({false, index});
        return opcode == vst::audioMasterVersion ? 2400 : 0;
    }
};

// An editor that builds a frame of w x h on open, grey background.
class TestEditor : public AEffGUIEditor {
public:
    TestEditor(vst::AudioEffect* effect, int16_t w = 200, int16_t h = 150) : AEffGUIEditor(effect) {
        rect.right = w;
        rect.bottom = h;
    }
    bool open(void* window) override {
        if (!AEffGUIEditor::open(window)) return false;
        frame = MakeRef<CFrame>(CRect(0, 0, rect.right, rect.bottom), window, this);
        frame->setBackgroundColor(kGreyCColor);
        ++opens;
        return true;
    }
    void setParameter(int32_t index, float value) override {
        if (deferParameter(index, value)) return;
        applied.push_back({index, value});
    }
    bool onKeyDown(vst::VstKeyCode& key) override {
        editorKeys.push_back(key.virt);
        return true;
    }
    int opens = 0;
    std::vector<std::pair<int32_t, float>> applied;
    std::vector<int32_t> editorKeys;
};

}  // namespace guitest

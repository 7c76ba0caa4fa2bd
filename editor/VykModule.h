// One module panel of the module page: the on/off button with the module's
// number, ten pop-up menus, eight number fields, the two output buttons and
// thirty image labels, built from fixed tables. The panel shows and hides
// its controls in the editor's frame by the module's state and holds no
// field values of its own: the editor writes them in and reads them out.
#pragma once

#include <cstdint>
#include <iterator>

#include "editor/Layout.h"
#include "platform/gui/CControls.h"

namespace vyk {

class VykEditor;
class VykLabel;
class VykTextEdit;

// The labels each process value shows; -1 names none.
constexpr int32_t kLabelsPerProcess = 3;
extern const int8_t gProcessLabelTable[kNumProcessValues][kLabelsPerProcess];
// The fields the editor refreshes a panel with, in order: the controls set
// from values (the menus and buttons, the frequency's unit as field 7), then
// the number fields set from the core's texts.
inline constexpr int32_t gModuleRefreshFields[] = {
    kFieldOscOn,   kFieldProcess, kFieldWave,  kFieldFreqBtn, kFieldOct,  kFieldNote, kFieldOutBtnL,
    kFieldOutBtnR, kFieldDestA,   kFieldDestB, kFieldModA,    kFieldModB, kFieldTcBtn};
inline constexpr int32_t gModuleDisplayFields[] = {kFieldFreq,    kFieldPhase,   kFieldTC,      kFieldQ,
                                                   kFieldOutAmpL, kFieldOutAmpR, kFieldModAmpA, kFieldModAmpB};
static_assert(std::size(gModuleRefreshFields) == size_t(kNumModuleMenus) + size_t(kNumModuleButtons),
              "each menu and button");
static_assert(std::size(gModuleDisplayFields) == kNumModuleFields, "each number field");

// A menu's value: its item's position from 1, separators counted.
int32_t getMenuValue(const gui::COptionMenu* menu);
// 0 shows "-" until the next value; another value selects that item; one
// past the last item, or below 0, changes nothing.
void setMenuValue(gui::COptionMenu* menu, int32_t value);

class VykModule {
public:
    // `size` and `offset` place the panel in the frame; `tag` is its tag
    // base, `index` the module; the bitmap arrays are the editor's (thirty
    // labels in label order, the nineteen panel bitmaps). Attaches nothing.
    VykModule(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t index, gui::CFrame* frame,
              const gui::CPoint& offset, const gui::Ref<gui::CBitmap>* labelBitmaps,
              const gui::Ref<gui::CBitmap>* buttonBitmaps);
    // Takes every control out of the frame; each is released exactly once,
    // by the frame when it holds it and by the panel.
    virtual ~VykModule();
    VykModule(const VykModule&) = delete;
    VykModule& operator=(const VykModule&) = delete;

    // Between open and close the panel's controls join the frame as the
    // module's state asks; otherwise the refreshes only set their values.
    void open();
    void close();
    void setOn();
    void setOff();

    void addRemoveMain();
    void addRemoveWave();
    void addRemovePhase();
    void addRemoveProcess();
    void addRemovePower();
    void addRemoveModHeader();
    void addRemoveMod(int32_t field);
    void addRemoveOutput();
    void addPhase(int32_t label);
    void removePhase();

    void ShowModuleControl(gui::CControl* control);
    void HideModuleControl(gui::CControl* control);

    void setParameterX(int32_t field, float value);
    void setOnX(int32_t value);
    void setWaveX(int32_t value);
    void setProcessX(int32_t value);
    void setFreqBtnX(int32_t unit);
    void setDestX(int32_t field, int32_t value);
    int32_t getParameterX(int32_t field) const;
    // The number of a number field: the core's text for it and the value
    // it wrote the text from, which a field too narrow for the text shows.
    // Other field codes are ignored (and give an empty text).
    void setParameterDisplayX(int32_t field, const char* text, float value);
    // A marker's letters in a number field, in place of its number.
    void setMarkerX(int32_t field, const char* letters);
    void getParameterDisplayX(int32_t field, char* text) const;  // text: 256 bytes

    int32_t getValue() const;
    int32_t getId() const { return moduleId; }
    bool isOn() const { return getValue() != 0; }

    static int32_t tagFromLinkX(int32_t field);
    static int32_t tagToLinkX(int32_t index);

    // The controls, for the editor and the tests.
    gui::COptionMenu* menu(int32_t field) const;
    VykTextEdit* numberField(int32_t field) const;
    gui::COnOffButton* button(int32_t field) const;
    VykLabel* label(int32_t index) const {
        return index >= 0 && index < kNumModuleLabels ? labels[index].get() : nullptr;
    }
    const gui::CRect& getSize() const { return size; }

private:
    bool shown(const gui::CControl* control) const;
    void show(gui::CControl* control, bool on);

    VykEditor* editor;
    // The panel holds one reference to each control for its whole life;
    // the frame holds one of its own while the control is attached.
    gui::Ref<gui::COptionMenu> menus[kNumModuleMenus];
    gui::Ref<VykTextEdit> fields[kNumModuleFields];
    gui::Ref<gui::COnOffButton> buttons[kNumModuleButtons];
    gui::Ref<VykLabel> labels[kNumModuleLabels];
    gui::CFrame* frame;
    gui::CRect size;
    int32_t moduleId;
    bool opened = false;
};

}  // namespace vyk

// What the core offers its editor: the model the editor shows and edits,
// and the values it hands over. Every read is one look under the core's
// lock, handed over by value; every change is one operation of the core,
// which keeps the program consistent and tells the host and the editor what
// it changed. The editor holds this interface and the platform's effect base
// (host automation, edit gestures, the program number) and nothing else of
// the plug-in, so it cannot reach past the model.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/EditorNews.h"
#include "platform/vst/VstAbi.h"
#include "record/SettingsRecord.h"

namespace vyk {

// Host parameter names, labels and displays: at most 31 characters and a
// terminator, the room hosts give them (the VST layer converts to UTF-8 and
// cuts at a character boundary within the same 31 bytes).
constexpr size_t kHostTextSize = vst::kParamStrLen + 1;
static_assert(kHostTextSize == 32);

// Room a caller gives a field's text: a sign, every digit of the largest
// float and the decimals fit.
constexpr size_t kFieldTextSize = 48;

// One entry of the category table.
struct PresetCategory {
    char categoryName[32];
    int32_t first;
    int32_t count;
};
static_assert(sizeof(PresetCategory) == 40);

// One slider as its column shows it.
struct SliderState {
    bool active = false;  // the slider has a master link
    float current = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    char desc[kDescLen + 1] = {};  // terminated, also for a description that fills its field
};

// Fields of modules, each once: a slider's linked fields (its master
// first), the slaves that moved, the modules a unit change reached.
struct FieldRef {
    int32_t module = 0;
    int32_t field = 0;
    bool master = false;  // the slider's master
};
struct FieldList {
    int32_t count = 0;
    FieldRef item[kNumLinks] = {};
};

// What a host shows of the seven parameters besides their values.
struct ParameterTexts {
    char name[kNumSliders][kHostTextSize] = {};
    char label[kNumSliders][kHostTextSize] = {};
    bool operator==(const ParameterTexts&) const = default;
};

// A module's panel as the core holds it: each field's value as the field
// model reads it (by field code) and each field's text as it shows; the
// stored frequency in hertz and the one the note and octave name.
constexpr int32_t kNumFieldCodes = kFieldTcBtn + 1;
struct ModuleFields {
    float value[kNumFieldCodes] = {};
    char text[kNumFieldCodes][kFieldTextSize] = {};
    float storedFreq = 0.0f;
    float noteFreq = 0.0f;
};

// How a request to link a field ended. Every result but kLinked left the
// program as it was.
enum class LinkResult : int32_t {
    kLinked,
    kNoFreeSlider,   // all seven sliders are in use
    kNoFreeLink,     // the last slider has all sixteen links
    kFromZero,       // the new master shows zero, or the slider's master is zero: no ratio
    kToZero,         // the new slave's value is zero: no ratio
    kAlreadyLinked,  // the field belongs to a slider already; unlink it first
};

// The modules a unit change was carried to, each once, in link order, with
// the unit each had before.
struct SlaveModules {
    int32_t count = 0;
    int32_t module[kNumModules] = {};
    int32_t oldUnit[kNumModules] = {};
};

class EditorModel {
public:
    EditorModel() = default;
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;
    EditorModel(EditorModel&&) = delete;
    EditorModel& operator=(EditorModel&&) = delete;

    // ---- News and the host ------------------------------------------------
    // What the core raised for the editor (see EditorNews).
    virtual EditorNews& editorNews() = 0;
    // The editor opened or closed, on the host's user-interface thread.
    virtual void setEditorShown(bool shown) = 0;
    // What other threads left for the host to hear on this one (a program
    // MIDI selected, values that changed meanwhile): told now. From idle.
    virtual void FlushHostWork() = 0;
    // The host shows the program and the parameters' names anew.
    virtual void UpdateHostDisplay() = 0;
    virtual ParameterTexts getParameterTexts() = 0;

    // ---- Programs -----------------------------------------------------------
    virtual int32_t GetPresetCategoryIndex() = 0;
    // An entry of the category table, its name terminated; a zero entry for
    // a category outside 0..23.
    virtual PresetCategory getPresetCategory(int32_t category) = 0;
    // Whole program name (up to 63 characters).
    virtual bool getProgramNameWhole(int32_t index, char* text, size_t size) = 0;
    // Imports a legacy program file over the current program: kImportOk or
    // the importer's refusal.
    virtual int32_t LoadOldPresetFile(const char* path) = 0;

    // ---- Slider columns -------------------------------------------------------
    virtual bool IsSliderActive(int32_t slider) = 0;
    virtual SliderState getSliderState(int32_t slider) = 0;
    // The set value of a column: limited to the slider's range, then set as
    // host automation. False for a slider above 6 or a NaN.
    virtual bool SetSliderValue(int32_t slider, float value) = 0;
    // A new end of the range; false when it lies beyond the other end.
    virtual bool SetSliderMin(int32_t slider, float value) = 0;
    virtual bool SetSliderMax(int32_t slider, float value) = 0;
    // At most kDescLen - 1 characters; the host's name and unit follow.
    virtual void SetSliderDesc(int32_t slider, const char* text) = 0;
    // The whole comment needs kCommentLen + 1 bytes of `text`.
    virtual void getComment(char* text, size_t size) = 0;
    // At most kCommentLen - 1 characters. No news: only the editor shows it.
    virtual void SetComment(const char* text) = 0;
    virtual void RandomizeSliders() = 0;
    virtual void UndoParameterChanges() = 0;

    // ---- MIDI learn and the clip light --------------------------------------
    virtual void ParamMidiSelect(int32_t slider) = 0;
    virtual void MidiUnassign() = 0;
    virtual bool IsLearning() = 0;
    virtual int32_t GetLearner() = 0;
    virtual void SetLearning(bool on) = 0;
    virtual bool clipLightOn() const = 0;
    virtual void clearClipLight() = 0;

    // ---- Tempo sync -----------------------------------------------------------
    virtual bool getTempoSync() = 0;
    // The button: slider moves not yet written reach their fields, then
    // sync goes off when it is on, and on when it is off.
    virtual void ToggleTempoSync() = 0;

    // ---- Module fields -----------------------------------------------------------
    virtual float getParameterX(int32_t module, int32_t field) = 0;
    // `text` takes kFieldTextSize bytes.
    virtual void getParameterDisplayX(int32_t module, int32_t field, char* text) = 0;
    // Stores what the user entered: menu values for menus, shown values for
    // number fields.
    virtual void setParameterX(int32_t module, int32_t field, float value) = 0;
    // The whole panel of a module, with the slider moves not yet written
    // into their fields written first, so it shows what the next block
    // renders.
    virtual ModuleFields getModuleFields(int32_t module) = 0;

    // ---- Slider links ---------------------------------------------------------------
    // The fields a slider drives, in link order (its master first); links
    // that name no field are left out.
    virtual FieldList getLinkedFields(int32_t slider) = 0;
    // Marker clicks. A field that is no number field of a module 0..7 is
    // never linked.
    // The field becomes the master of the first free slider: range 0 to
    // twice the value it shows, its default description.
    virtual LinkResult LinkNewMaster(int32_t module, int32_t field) = 0;
    // The field becomes a slave of the last slider in use, with the ratio
    // of its value to the master's; with no slider in use, a new master.
    virtual LinkResult LinkSlave(int32_t module, int32_t field) = 0;
    // Removes the field's link: a master takes its slider with it (the later
    // sliders move up), a slave only its link. False when it has none.
    virtual bool UnlinkField(int32_t module, int32_t field) = 0;
    virtual void KillAllMarkerFields() = 0;

    // After the user stored a new value into a number field: a slave's
    // ratio follows the value; a master's slider takes it as its value and
    // widens its range to hold it. True when the field is a master with
    // slaves: the user is asked, and the answer calls one of the two below.
    virtual bool StoreLinkedFieldEdit(int32_t module, int32_t field) = 0;
    // The answers. The slaves follow the master by their ratios (answers
    // the slave fields that moved), or they keep their values and the
    // ratios follow them (not for a master of 0).
    virtual FieldList SlavesFollowMaster(int32_t module, int32_t field) = 0;
    virtual void RatiosFollowSlaves(int32_t module, int32_t field) = 0;

    // After the unit menu `unitField` (kFieldHzRpts or kFieldTcBtn) of
    // `module` changed: true when the field whose unit it sets is a master
    // with slaves, and so the user is asked whether the slaves' modules
    // change alike.
    virtual bool UnitChangeReachesSlaves(int32_t module, int32_t unitField) = 0;
    // The answer yes: the slaves' modules take the master module's unit,
    // each module at most once per user edit (`changed` holds a bit for each
    // module changed so far, and gains the modules changed here); a time
    // unit that changed from `oldUnit` inverts the slaves' ratios (a time in
    // tempo units is the inverse of one in ms). Answers the modules changed
    // here and the units they had, so the user can be asked about those
    // whose own field is a master with slaves.
    virtual SlaveModules CarryUnitChange(int32_t module, int32_t unitField, int32_t oldUnit, uint32_t* changed) = 0;

protected:
    ~EditorModel() = default;
};

}  // namespace vyk

// Slider links made on the module page: the markers (a slider's letter in
// each number field it drives), clicks that make, extend and remove sliders
// and slaves, and the slaves following an edit of their master's field or
// of its unit.
//
// Link codes come from chunks and older program files unchecked; a code
// whose module is not 0 to 7 or whose field is no number field is kept as
// stored but ignored here, as it is by the core.
#include <cmath>
#include <cstring>
#include <mutex>

#include "core/AVyk.h"
#include "editor/EditorText.h"
#include "editor/VykEditor.h"
#include "editor/VykModule.h"
#include "editor/VykTextEdit.h"

namespace vyk {

namespace {

constexpr const char* kBoxTitle = "Vykarion";
constexpr const char* kEditParam = "Edit Param";
constexpr const char* kNoMarker = "There was no available marker";
constexpr const char* kFromZero = "You can't link from a field whose value is zero";
constexpr const char* kToZero = "You can't link to a field whose value is zero";
constexpr const char* kCaution = "Caution";
constexpr const char* kCautionText =
    "This (master) field is linked to other (slave) fields.\nDo you want changes in this field to affect the slave "
    "fields?";

const char* const kMasterLetters[kNumSliders] = {"A", "B", "C", "D", "E", "F", "G"};
const char* const kSlaveLetters[kNumSliders] = {"A'", "B'", "C'", "D'", "E'", "F'", "G'"};

// The current program's link table, read in one go.
struct Links {
    int16_t marked[kNumSliders][kNumLinks];
    float scaling[kNumSliders][kNumLinks];

    // Entries of slider s up to the first 0.
    int32_t count(int32_t s) const {
        int32_t n = 0;
        while (n < kNumLinks && marked[s][n] != 0) ++n;
        return n;
    }
};

Links ReadLinks(AVyk& fx) {
    Links links;
    std::lock_guard<StateLock> lock(fx.stateLock());
    std::memcpy(links.marked, fx.currentSettings->panel.marked, sizeof links.marked);
    std::memcpy(links.scaling, fx.currentSettings->panel.linkScaling, sizeof links.scaling);
    return links;
}

// Stores a ratio of slider s's link i; a ratio that is no finite number is
// never stored.
void StoreRatio(AVyk& fx, int32_t s, int32_t i, float ratio) {
    if (!std::isfinite(ratio)) return;
    std::lock_guard<StateLock> lock(fx.stateLock());
    fx.currentSettings->panel.linkScaling[s][i] = ratio;
}

}  // namespace

void VykEditor::forgetCautionAnswers() {
    scaleCaution = CautionMemory();
    popupCaution = CautionMemory();
}

BoxAnswer VykEditor::forThisProgram(std::function<void(int16_t answer)> act) {
    // The box does not hold the host: while it waits for the user, the host,
    // MIDI or a chunk may bring another program, or the editor may close. An
    // answer that comes after another program arrived is dropped unheard (it
    // was about a program that is no longer there), and one for a closed
    // editor never comes (closing drops the boxes).
    const uint32_t asked = plugin->editorNews().programArrivals();
    return [this, asked, act = std::move(act)](int16_t answer) {
        if (live() && plugin->editorNews().programArrivals() == asked) act(answer);
    };
}

void VykEditor::askCaution(CautionMemory& memory, int32_t link, std::function<void(bool agreed)> then) {
    if (link == memory.link) {
        then(memory.agreed);
        return;
    }
    ShowMessageBox(kBoxTitle, kCaution, kCautionText,
                   forThisProgram([&memory, link, then = std::move(then)](int16_t answer) {
                       memory.agreed = answer == kBoxOk;
                       memory.link = link;
                       then(memory.agreed);
                   }));
}

// ---- the letters --------------------------------------------------------------------

void VykEditor::MyDisplayMarker(int32_t slider) {
    if (slider < 0 || slider >= kNumSliders) return;
    const Links links = ReadLinks(*plugin);
    const int32_t n = links.count(slider);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t link = links.marked[slider][i];
        if (!IsUsableLink(link)) continue;
        if (VykModule* panel = modules[LinkModule(link)])
            panel->setParameterDisplayX(LinkX(link), i == 0 ? kMasterLetters[slider] : kSlaveLetters[slider]);
    }
}

void VykEditor::SetSliderMarkers() {
    for (int32_t s = 0; s < kNumSliders; ++s) MyDisplayMarker(s);
}

// ---- clicks on number fields ----------------------------------------------------------

bool VykEditor::MouseModHit(gui::CControl* control, int32_t buttons, int32_t tag) {
    auto* field = dynamic_cast<VykTextEdit*>(control);
    if (!field || !(buttons & gui::kLButton)) return false;
    const bool alt = buttons & gui::kAlt;
    if (!markersShown(alt)) return false;
    // With markers shown a click is a marker click and nothing more: the
    // second press of a double click neither undoes the first (a master's
    // slider gone and made anew, without its slaves) nor opens editing.
    if (frame && frame->isDoubleClick()) return true;
    MarkerHit(field->fieldIndex, field->module, false, buttons & gui::kShift, alt, buttons & gui::kControl, tag);
    return true;
}

bool VykEditor::markersShown(bool alt) const {
    return !mainPageShown && ((markersButton && markersButton->getValue() != 0.0f) || alt);
}

void VykEditor::MarkerHit(int32_t fieldIndex, int32_t module, bool clearAll, bool shift, bool alt, bool control,
                          int32_t tag) {
    (void)tag;
    if (!markersShown(alt) || module < 0 || module >= kNumModules) return;
    const int32_t field = VykModule::tagToLinkX(fieldIndex);
    const int32_t link = plugin->getFieldFromOsc(module, field);

    if (clearAll || control) {
        plugin->KillAllMarkerFields();
        updateActivePanelControls();
        return;
    }
    const int32_t linked = plugin->getSliderFromLink(link);
    if (linked != -1) {
        // A master takes its slider with it, a slave only its link.
        plugin->DeleteSliderField(linked, link);
        updateActivePanelControls();
        SetSliderMarkers();
        return;
    }

    // A shift-click with no slider in use makes a slider as a plain click.
    if (!shift || !plugin->IsSliderActive(0)) {
        const int32_t s = plugin->getNextEmptySlider();
        if (s == -1) {
            ShowOkMessageBox(kBoxTitle, kEditParam, kNoMarker);
            return;
        }
        // The value as the field shows it: a field showing "0.0" is zero.
        char text[kFieldTextSize];
        plugin->getParameterDisplayX(module, field, text);
        float value = 0.0f;
        if (!ReadTypedNumber(text, &value) || value == 0.0f) {
            ShowOkMessageBox(kBoxTitle, kEditParam, kFromZero);
            return;
        }
        plugin->markSlider(s, link, value);
        const char* desc = plugin->getDefaultSliderDesc(module, field);
        {
            std::lock_guard<StateLock> lock(plugin->stateLock());
            char* stored = plugin->currentSettings->panel.kDescS[s];
            std::memset(stored, 0, kDescLen);
            if (desc) std::memcpy(stored, desc, strnlen(desc, kDescLen - 1));
        }
        SetSliderMarkers();
        return;
    }

    const int32_t last = plugin->getLastSlider();
    const float value = plugin->getParameterX(module, field);
    if (value == 0.0f || !std::isfinite(value)) {
        ShowOkMessageBox(kBoxTitle, kEditParam, kToZero);
        return;
    }
    const int32_t i = plugin->getNextEmptyLink(last);
    if (i == -1) {
        ShowOkMessageBox(kBoxTitle, kEditParam, kNoMarker);
        return;
    }
    // The ratio is the slave's value over the master's: a master of 0 has
    // none to give.
    const float master = getValueFromLink(ReadLinks(*plugin).marked[last][0]);
    const float ratio = getValueFromLink(link) / master;
    if (master == 0.0f || !std::isfinite(ratio)) {
        ShowOkMessageBox(kBoxTitle, kEditParam, kFromZero);
        return;
    }
    {
        std::lock_guard<StateLock> lock(plugin->stateLock());
        auto& panel = plugin->currentSettings->panel;
        panel.marked[last][i] = int16_t(link);
        if (i < kNumLinks - 1) panel.marked[last][i + 1] = 0;
        panel.linkScaling[last][i] = ratio;
    }
    SetSliderMarkers();
}

// ---- slaves following their master ------------------------------------------------------

namespace {

// The slider whose master is `link`, or kNumSliders.
int32_t MasterOf(const Links& links, int32_t link) {
    int32_t s = 0;
    while (s < kNumSliders && !(links.count(s) > 0 && links.marked[s][0] == link))
        ++s;
    return s;
}

// Slider s has a slave that names a field.
bool HasSlaves(const Links& links, int32_t s) {
    const int32_t n = s < kNumSliders ? links.count(s) : 0;
    for (int32_t i = 1; i < n; ++i)
        if (IsUsableLink(links.marked[s][i])) return true;
    return false;
}

}  // namespace

void VykEditor::scaleMarkedSlaves(int32_t module, int32_t field) {
    if (mainPageShown) return;
    const int32_t link = plugin->getFieldFromOsc(module, field);
    const float v = plugin->getParameterX(module, field);
    const Links links = ReadLinks(*plugin);
    int32_t s = 0;
    for (; s < kNumSliders; ++s) {
        const int32_t n = links.count(s);
        if (n == 0) continue;
        if (links.marked[s][0] == link) break;
        for (int32_t i = 1; i < n; ++i) {
            if (links.marked[s][i] != link) continue;
            // A slave keeps its value; its ratio follows.
            const float master = getValueFromLink(links.marked[s][0]);
            if (master != 0.0f) StoreRatio(*plugin, s, i, v / master);
            scaleCaution.link = link;
            return;
        }
    }
    if (s == kNumSliders || !std::isfinite(v)) {
        scaleCaution.link = link;
        return;
    }
    {
        std::lock_guard<StateLock> lock(plugin->stateLock());
        auto& panel = plugin->currentSettings->panel;
        if (v > panel.sliderMax[s]) panel.sliderMax[s] = v;
        if (v < panel.sliderMin[s]) panel.sliderMin[s] = v;
        panel.sliderCurrent[s] = v;
    }
    if (!HasSlaves(links, s)) {
        scaleCaution.link = link;
        return;
    }
    // The edit finishes when the answer comes; the master's value and range
    // are stored already.
    askCaution(scaleCaution, link, [this, module, field, link](bool agreed) {
        followMaster(module, field, agreed);
        scaleCaution.link = link;
    });
}

void VykEditor::followMaster(int32_t module, int32_t field, bool agreed) {
    // Read again now: the host may have moved the slider while the question
    // waited, and the slaves follow the master as it stands.
    const int32_t link = plugin->getFieldFromOsc(module, field);
    const float v = plugin->getParameterX(module, field);
    const Links links = ReadLinks(*plugin);
    const int32_t s = MasterOf(links, link);
    if (s == kNumSliders || !std::isfinite(v)) return;
    const int32_t n = links.count(s);
    for (int32_t i = 1; i < n; ++i) {
        const int32_t slave = links.marked[s][i];
        if (!IsUsableLink(slave)) continue;
        if (agreed) {
            plugin->setParameterX(LinkModule(slave), LinkX(slave), v * links.scaling[s][i]);
            updateModuleDisplayX(LinkModule(slave), LinkX(slave));
        } else if (v != 0.0f) {
            StoreRatio(*plugin, s, i, getValueFromLink(slave) / v);
        }
    }
}

void VykEditor::changeSlavePopups(int32_t module, int32_t field, int32_t value, int32_t oldValue) {
    if ((field != kFieldHzRpts && field != kFieldTcBtn) || mainPageShown) return;
    if (module < 0 || module >= kNumModules) return;
    const int32_t link = plugin->getFieldFromOsc(module, field == kFieldHzRpts ? kFieldFreq : kFieldTC);
    // One user edit changes each module's unit at most once, however the
    // links between masters and slaves lead round. A slave that is itself a
    // master asks its own question; the questions come one at a time, and
    // after the last the remembered answer is for the field the user edited.
    if (unitChangeDepth == 0) {
        unitChangedModules = 1u << module;
        unitChainOrigin = link;
    }
    const Links links = ReadLinks(*plugin);
    if (!HasSlaves(links, MasterOf(links, link))) {
        popupCaution.link = unitChainOrigin;
        return;
    }
    askCaution(popupCaution, link, [this, link, field, value, oldValue](bool agreed) {
        if (agreed) carryUnitChange(link, field, value, oldValue);
        popupCaution.link = unitChainOrigin;
    });
}

void VykEditor::carryUnitChange(int32_t link, int32_t field, int32_t value, int32_t oldValue) {
    const Links links = ReadLinks(*plugin);
    const int32_t s = MasterOf(links, link);
    if (s == kNumSliders) return;
    ++unitChangeDepth;
    const int32_t n = links.count(s);
    for (int32_t i = 1; i < n; ++i) {
        const int32_t slave = links.marked[s][i];
        if (!IsUsableLink(slave)) continue;
        // A time in the tempo unit is the inverse of one in ms.
        if (field == kFieldTcBtn && value != oldValue && links.scaling[s][i] != 0.0f)
            StoreRatio(*plugin, s, i, 1.0f / links.scaling[s][i]);
        const int32_t slaveModule = LinkModule(slave);
        if (unitChangedModules & (1u << slaveModule)) continue;
        unitChangedModules |= 1u << slaveModule;
        SetModuleParameter(slaveModule, field, value);
    }
    --unitChangeDepth;
}

}  // namespace vyk

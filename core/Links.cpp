// The link rules behind the editor's markers: a field made the master of a
// new slider or a slave of the last one, links removed, and what follows an
// edit of a linked field or of a master's unit. Where the user must choose
// (the slaves follow their master, or their ratios follow them), a rule
// answers that a question is due and the editor calls the rule of the
// answer when it comes.
//
// Link codes come from chunks and older program files unchecked; a code
// whose module is not 0 to 7 or whose field is no number field is kept as
// stored, drives nothing and is passed by here.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"

namespace vyk {

namespace {

// The field whose unit a unit menu sets; 0 (no field) for any other menu.
int32_t UnitTarget(int32_t unitField) {
    return unitField == kFieldHzRpts ? kFieldFreq : unitField == kFieldTcBtn ? kFieldTC : 0;
}

// The link code of a number field of a module 0..7; 0 (no link) for
// anything else.
int32_t FieldLink(int32_t module, int32_t field) {
    return IsValidModule(module) && IsNumberField(field) ? LinkFromField(module, field) : 0;
}

// The sliders from `slider` on that move when it goes: those in use after
// it, up to the first free one.
uint32_t MovingSliders(const SettingsPanel& panel, int32_t slider) {
    uint32_t bits = EditorNews::SliderBit(slider);
    for (int32_t j = slider + 1; j < kNumSliders && panel.marked[j][0] != 0; ++j) bits |= EditorNews::SliderBit(j);
    return bits;
}

}  // namespace

// ---- Steps ----------------------------------------------------------------------

int32_t AVyk::MasterSliderOf(int32_t link) {
    const SettingsPanel& panel = currentSettings->panel;
    for (int32_t s = 0; s < kNumSliders; ++s)
        if (panel.marked[s][0] != 0 && panel.marked[s][0] == link) return s;
    return -1;
}

bool AVyk::HasSlaves(int32_t slider) {
    const int16_t(&links)[kNumLinks] = currentSettings->panel.marked[slider];
    const int32_t n = LinkCount(links);
    for (int32_t i = 1; i < n; ++i)
        if (IsUsableLink(links[i])) return true;
    return false;
}

// A ratio that is no finite number is never stored.
void AVyk::StoreRatio(int32_t slider, int32_t index, float ratio) {
    if (std::isfinite(ratio)) currentSettings->panel.linkScaling[slider][index] = ratio;
}

float AVyk::getValueFromLink(int32_t link) {
    if (!IsUsableLink(link)) return 0.0f;
    return getParameterX(LinkModule(link), LinkX(link));
}

LinkTable AVyk::getLinkTable() {
    LinkTable table;
    std::lock_guard<StateLock> g(stateLock());
    std::memcpy(table.marked, currentSettings->panel.marked, sizeof table.marked);
    std::memcpy(table.scaling, currentSettings->panel.linkScaling, sizeof table.scaling);
    return table;
}

FieldList AVyk::getLinkedFields(int32_t slider) {
    FieldList fields;
    if (!IsValidSlider(slider)) return fields;
    std::lock_guard<StateLock> g(stateLock());
    const int16_t(&links)[kNumLinks] = currentSettings->panel.marked[slider];
    const int32_t n = LinkCount(links);
    for (int32_t i = 0; i < n; ++i)
        if (IsUsableLink(links[i])) fields.item[fields.count++] = {LinkModule(links[i]), LinkX(links[i]), i == 0};
    return fields;
}

// ---- Making and removing links ----------------------------------------------------

LinkResult AVyk::LinkNewMaster(int32_t module, int32_t field) {
    HostValues tell(*this);
    const int32_t link = FieldLink(module, field);
    int32_t s = -1;
    {
        std::lock_guard<StateLock> g(stateLock());
        if (IsUsableLink(link) && getSliderFromLink(link) != -1) return LinkResult::kAlreadyLinked;
        s = getNextEmptySlider();
        if (s == -1) return LinkResult::kNoFreeSlider;
        // The value as the field shows it: a field showing "0.0" is zero.
        char text[kFieldTextSize];
        getParameterDisplayX(module, field, text);
        float value = 0.0f;
        if (!IsUsableLink(link) || std::sscanf(text, "%f", &value) != 1 || !std::isfinite(value) || value == 0.0f)
            return LinkResult::kFromZero;
        markSlider(s, link, value);
        StoreFieldText(currentSettings->panel.kDescS[s], kDescLen, getDefaultSliderDesc(module, field), kDescLen - 1);
    }
    editorNews_.post(EditorNews::SliderBit(s));
    return LinkResult::kLinked;
}

LinkResult AVyk::LinkSlave(int32_t module, int32_t field) {
    HostValues tell(*this);
    const int32_t link = FieldLink(module, field);
    int32_t last = -1;
    {
        std::lock_guard<StateLock> g(stateLock());
        // No slider in use: there is no master to follow, so the field
        // becomes one.
        if (!IsSliderActive(0)) return LinkNewMaster(module, field);
        if (IsUsableLink(link) && getSliderFromLink(link) != -1) return LinkResult::kAlreadyLinked;
        last = getLastSlider();
        const float value = getValueFromLink(link);
        if (value == 0.0f || !std::isfinite(value)) return LinkResult::kToZero;
        const int32_t i = getNextEmptyLink(last);
        if (i == -1) return LinkResult::kNoFreeLink;
        // The ratio is the slave's value over the master's: a master of 0, or
        // one that names no field, has none to give.
        SettingsPanel& panel = currentSettings->panel;
        const float master = getValueFromLink(panel.marked[last][0]);
        const float ratio = value / master;
        if (master == 0.0f || !std::isfinite(ratio)) return LinkResult::kFromZero;
        panel.marked[last][i] = int16_t(link);
        if (i < kNumLinks - 1) panel.marked[last][i + 1] = 0;
        panel.linkScaling[last][i] = ratio;
    }
    editorNews_.post(EditorNews::SliderBit(last));
    return LinkResult::kLinked;
}

bool AVyk::UnlinkField(int32_t module, int32_t field) {
    const int32_t link = FieldLink(module, field);
    if (!IsUsableLink(link)) return false;
    HostValues tell(*this);
    uint32_t changed = 0;
    {
        std::lock_guard<StateLock> g(stateLock());
        const int32_t s = getSliderFromLink(link);
        if (s == -1) return false;
        // A master takes its slider with it, a slave only its link.
        const SettingsPanel& panel = currentSettings->panel;
        changed = panel.marked[s][0] == link ? MovingSliders(panel, s) : EditorNews::SliderBit(s);
        DeleteSliderField(s, link);
    }
    editorNews_.post(changed);
    return true;
}

// ---- Edits of linked fields ---------------------------------------------------------

bool AVyk::StoreLinkedFieldEdit(int32_t module, int32_t field) {
    const int32_t link = FieldLink(module, field);
    if (!IsUsableLink(link)) return false;
    HostValues tell(*this);  // the master's value and range
    int32_t s = -1;
    bool ask = false;
    {
        TempoOperation op(*this);  // the field and the master convert with one tempo
        const float v = getParameterX(module, field);
        SettingsPanel& panel = currentSettings->panel;
        // Sliders in order, each its master first, then its slaves.
        for (int32_t j = 0; j < kNumSliders && s == -1; ++j) {
            const int32_t n = LinkCount(panel.marked[j]);
            if (n == 0) continue;
            if (panel.marked[j][0] == link) {
                s = j;
                break;
            }
            for (int32_t i = 1; i < n; ++i) {
                if (panel.marked[j][i] != link) continue;
                // A slave keeps its value; its ratio follows.
                const float master = getValueFromLink(panel.marked[j][0]);
                if (master != 0.0f) StoreRatio(j, i, v / master);
                return false;
            }
        }
        if (s == -1 || !std::isfinite(v)) return false;
        if (v > panel.sliderMax[s]) panel.sliderMax[s] = v;
        if (v < panel.sliderMin[s]) panel.sliderMin[s] = v;
        panel.sliderCurrent[s] = v;
        ask = HasSlaves(s);
    }
    editorNews_.post(EditorNews::SliderBit(s));
    return ask;
}

FieldList AVyk::FollowMaster(int32_t module, int32_t field, bool slavesFollow) {
    FieldList moved;
    const int32_t link = FieldLink(module, field);
    if (!IsUsableLink(link)) return moved;
    HostValues tell(*this);
    // The master as it stands now: the host may have moved the slider while
    // the user was asked.
    TempoOperation op(*this);
    const float v = getParameterX(module, field);
    const int32_t s = MasterSliderOf(link);
    if (s == -1 || !std::isfinite(v)) return moved;
    const SettingsPanel& panel = currentSettings->panel;
    const int32_t n = LinkCount(panel.marked[s]);
    for (int32_t i = 1; i < n; ++i) {
        const int32_t slave = panel.marked[s][i];
        if (!IsUsableLink(slave)) continue;
        if (slavesFollow) {
            setParameterX(LinkModule(slave), LinkX(slave), v * panel.linkScaling[s][i]);
            moved.item[moved.count++] = {LinkModule(slave), LinkX(slave)};
        } else if (v != 0.0f) {
            StoreRatio(s, i, getValueFromLink(slave) / v);
        }
    }
    return moved;
}

FieldList AVyk::SlavesFollowMaster(int32_t module, int32_t field) { return FollowMaster(module, field, true); }

void AVyk::RatiosFollowSlaves(int32_t module, int32_t field) { FollowMaster(module, field, false); }

// ---- Unit changes of a master -----------------------------------------------------------

bool AVyk::UnitChangeReachesSlaves(int32_t module, int32_t unitField) {
    std::lock_guard<StateLock> g(stateLock());
    const int32_t s = MasterSliderOf(FieldLink(module, UnitTarget(unitField)));
    return s != -1 && HasSlaves(s);
}

SlaveModules AVyk::CarryUnitChange(int32_t module, int32_t unitField, int32_t oldUnit, uint32_t* changed) {
    SlaveModules reached;
    const int32_t target = UnitTarget(unitField);
    if (!IsValidModule(module) || target == 0) return reached;
    HostValues tell(*this);  // a slave's module may hold a master of its own
    TempoOperation op(*this);
    const ourSettingsRecord& p = *currentSettings;
    const int32_t s = MasterSliderOf(FieldLink(module, target));
    if (s == -1) return reached;
    auto unitOf = [&](int32_t m) -> int32_t { return unitField == kFieldHzRpts ? p.panel.kHzRptsS[m] : p.tcBtn[m]; };
    const int32_t unit = unitOf(module);
    uint32_t done = (changed ? *changed : 0) | (1u << module);
    const SettingsPanel& panel = p.panel;
    const int32_t n = LinkCount(panel.marked[s]);
    for (int32_t i = 1; i < n; ++i) {
        const int32_t slave = panel.marked[s][i];
        if (!IsUsableLink(slave)) continue;
        // A time in the tempo unit is the inverse of one in ms.
        const float ratio = panel.linkScaling[s][i];
        if (unitField == kFieldTcBtn && unit != oldUnit && ratio != 0.0f) StoreRatio(s, i, 1.0f / ratio);
        // Each module once per user edit, however the links lead round; a
        // unit change only converts sliders, so this list stays as it is.
        const int32_t m = LinkModule(slave);
        if (done & (1u << m)) continue;
        done |= 1u << m;
        reached.module[reached.count] = m;
        reached.oldUnit[reached.count++] = unitOf(m);
        setParameterX(m, unitField, float(unit));
    }
    if (changed) *changed = done;
    return reached;
}

}  // namespace vyk

// The seven sliders of the current program and the seven host parameters they
// are: curves between host values and slider values, the link table that
// carries a slider's value into module fields at the start of each block,
// Randomize and its undo, link and slider editing, and the host texts.
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"
#include "core/UsableProgram.h"

namespace vyk {

namespace {

// Copies at most the first n characters of src and a terminator.
void CopyHostText(char* dst, const char* src, size_t n) { CopyFieldText(dst, kHostTextSize - 1, src, n); }

void SetDescription(SettingsPanel& panel, int32_t s, const char* text) {
    std::snprintf(panel.kDescS[s], kDescLen, "%s", text);
}

// Position of the last blank of a description, or -1.
int32_t LastBlank(const char* desc, size_t len) {
    for (size_t i = len; i > 0; --i)
        if (desc[i - 1] == ' ') return int32_t(i - 1);
    return -1;
}

// A value in a repaired range: one below it or not a number is the minimum,
// one above it the maximum.
float ClampToRange(float lo, float hi, float value) { return !(value >= lo) ? lo : value > hi ? hi : value; }

// A slider value in a repaired range back through the curve to 0..1.
float ContractThroughCurve(int32_t curve, float lo, float hi, float v) {
    const float span = hi - lo;
    switch (curve) {
    case kCurveSquare: return std::sqrt(std::fabs(v - lo) / span);
    case kCurveCubic: return float(std::pow(double((v - lo) / span), 0.3333333333333333));
    default: return (v - lo) / span;
    }
}

// What the host sees of a normalised value: 0..1, never a NaN.
float HostRange(float x) { return !(x >= 0.0f) ? 0.0f : x > 1.0f ? 1.0f : x; }

// A frequency range end converted between units, no further than the
// largest float; false for a pair of units that has no conversion.
bool ConvertFrequency(int32_t oldUnit, int32_t newUnit, float tempo, float& x, const char** desc) {
    if (oldUnit == kFreqUnitBPM && newUnit == kFreqUnitHz) {
        x = x * (1.0f / 60.0f);
        *desc = "Hz";
    } else if (oldUnit == kFreqUnitBPM && newUnit == kFreqUnitTempo) {
        x = x / tempo;
        *desc = "x Host Tempo";
    } else if (oldUnit == kFreqUnitTempo && newUnit == kFreqUnitHz) {
        x = x * tempo / 60.0f;
        *desc = "Hz";
    } else if (oldUnit == kFreqUnitTempo && newUnit == kFreqUnitBPM) {
        x = x * tempo;
        *desc = "BPM";
    } else if (oldUnit == kFreqUnitHz && newUnit == kFreqUnitBPM) {
        x = x * 60.0f;
        *desc = "BPM";
    } else if (oldUnit == kFreqUnitHz && newUnit == kFreqUnitTempo) {
        x = x * 60.0f / tempo;
        *desc = "x Host Tempo";
    } else return false;
    x = ClampToFloatRange(x);
    return true;
}

// The curve a slider's master asks for: a frequency in Hz on the square
// curve below 30 Hz and on the cubic one above, one in BPM on the square
// curve, a filter's cutoff or a pitch tracker's lowest pitch on the cubic
// curve, anything else (an unused slider too) linear. It follows the
// program as it is now, so a host value means the same slider value before
// and after the program is saved and loaded again.
int32_t SliderCurve(const ourSettingsRecord& p, int32_t s) {
    const int32_t master = p.panel.marked[s][0];
    if (!IsUsableLink(master)) return kCurveLinear;
    const int32_t mm = LinkModule(master);
    switch (LinkX(master)) {
    case kFieldFreq:
        if (p.panel.kHzRptsS[mm] == kFreqUnitHz) return p.panel.sliderMax[s] < 30.0f ? kCurveSquare : kCurveCubic;
        return p.panel.kHzRptsS[mm] == kFreqUnitBPM ? kCurveSquare : kCurveLinear;
    case kFieldTC:
        return p.process[mm] == kProcPitchTrack || IsFilterProcess(p.process[mm]) ? kCurveCubic : kCurveLinear;
    default: return kCurveLinear;
    }
}

}  // namespace

// ---- Host parameters ----------------------------------------------------------

// Host values this close are one value: below what a host stores to six
// digits, and far below any step a control or an automation lane makes.
constexpr float kSameHostValue = 1e-6f;

void AVyk::setParameter(int32_t index, float value) {
    if (!IsValidSlider(index)) return;
    std::lock_guard<StateLock> g(stateLock());
    // What the host set is what it believes.
    hostKnows_[index] = value;
    // Unless our value of this slider reaches it from another thread at
    // this moment: which of the two the host takes last is unknown, so it
    // hears the slider's value once more after this set.
    if (tellingSlider_.load() == index && tellingThread_.load() != std::this_thread::get_id() &&
        value != tellingValue_.load()) {
        retell_[index].store(true);
        hostValuesPending_.store(true);
    }
    // A value that is no number moves nothing and is no answer: the next
    // telling gives the host the slider's value.
    if (!std::isfinite(value)) {
        hostValuesPending_.store(true);
        return;
    }
    // One beyond the range moves the slider to its end, and the host hears
    // that end: what it believes must be what getParameter answers.
    if (value < 0.0f || value > 1.0f) hostValuesPending_.store(true);
    // The value it was told set back (or any that reads the same) is no
    // move: the stored value and its links stay as they are. Hosts keep
    // what they were told to fewer digits than a float has (six, some) and
    // send it again on reload. Measured from what the slider holds, so that
    // a slow ramp of small steps still moves it.
    if (!(std::fabs(value - PeekSliderValue(index)) <= kSameHostValue)) setparameter(index, value);
    // The host's value, within 0..1, is its answer until the plug-in moves
    // the slider: whatever the slider's curve reads back (a little apart,
    // the step of a coarse curve, nothing on an unused slider) is no news.
    getparameter(index);  // the range as reading it would repair it
    hostsOwn_[index] = {true, HostRange(value), PrintOf(index)};
}

float AVyk::getParameter(int32_t index) {
    if (!IsValidSlider(index)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    return HostsAnswer(index, getparameter(index));
}

bool AVyk::SliderPrint::operator==(const SliderPrint& o) const {
    // Bit for bit: unchanged, whatever the values are.
    return master == o.master && curve == o.curve && std::bit_cast<uint32_t>(min) == std::bit_cast<uint32_t>(o.min) &&
           std::bit_cast<uint32_t>(max) == std::bit_cast<uint32_t>(o.max) &&
           std::bit_cast<uint32_t>(current) == std::bit_cast<uint32_t>(o.current);
}

AVyk::SliderPrint AVyk::PrintOf(int32_t s) {
    const SettingsPanel& panel = currentSettings->panel;
    return {panel.marked[s][0], SliderCurve(*currentSettings, s), panel.sliderMin[s], panel.sliderMax[s],
            panel.sliderCurrent[s]};
}

float AVyk::HostsAnswer(int32_t s, float own) {
    HostsOwn& host = hostsOwn_[s];
    if (!host.held) return own;
    // Moved by anything but the host (a program that came in, a range, a
    // unit, a link, tempo sync): the host's value is no answer any more,
    // also should the slider come back to where it was.
    if (!(PrintOf(s) == host.print)) {
        host.held = false;
        return own;
    }
    return host.value;
}

void AVyk::setParameterAutomated(int32_t index, float value) {
    HostValues tell(*this);
    setparameter(index, value);
}

AVyk::HostValues::~HostValues() {
    // Lowered first: what the host does from inside the notification is an
    // operation of its own, told after it.
    mark_.lower();
    // Still held: an operation around this one tells. Should the marks be
    // unsure (more threads in such operations than they have room for),
    // the last of those to end tells, and it tells every value the host
    // does not know.
    if (!fx_.threadMarks_.holds(kMarkHostValues)) fx_.TellHostParameterValues();
}

namespace {

// Passes one notification makes at most: a host that answers every value
// with another change cannot hold the thread; what is left goes later.
constexpr int kTellPasses = 3;

}  // namespace

void AVyk::TellHostParameterValues() {
    // No host has the instance before its constructor ends: what it reads
    // then is what it knows.
    if (!constructed_) {
        std::lock_guard<StateLock> g(stateLock());
        for (int32_t s = 0; s < kNumSliders; ++s) hostKnows_[s] = PeekParameter(s);
        return;
    }
    // A host called while we hold the lock it may call back into from
    // another thread could deadlock: left for later.
    if (stateLock().heldByMe()) {
        hostValuesPending_.store(true);
        return;
    }
    const bool audio = ProcessesAudio();
    for (int pass = 0; pass < kTellPasses; ++pass) {
        // Another teller (or this thread's, the host calling back from
        // inside the notification) tells this change in its next pass. One
        // that ended its passes in between leaves the role free.
        while (tellingHost_.exchange(true)) {
            hostValuesPending_.store(true);
            if (tellingHost_.load()) return;
        }
        hostValuesPending_.store(false);
        const bool done = TellHostPass(audio);
        tellingHost_.store(false);
        if (!done) hostValuesPending_.store(true);
        if (!done || !hostValuesPending_.load()) return;
    }
}

bool AVyk::TellHostPass(bool audio) {
    for (int32_t s = 0; s < kNumSliders; ++s) {
        // Read after the last change, the host's own from inside an earlier
        // notification included; a thread that processes never waits for it.
        if (audio) {
            if (!stateLock().try_lock()) return false;
        } else {
            stateLock().lock();
        }
        const float value = PeekParameter(s);
        const bool tell = value != hostKnows_[s] || retell_[s].exchange(false);
        hostKnows_[s] = value;
        if (tell) {
            tellingValue_.store(value);
            tellingThread_.store(std::this_thread::get_id());
            tellingSlider_.store(s);
        }
        stateLock().unlock();
        if (!tell) continue;
        // No lock of ours is held: the host may call back from inside.
        callHost(vst::audioMasterAutomate, s, 0, nullptr, value);
        tellingSlider_.store(-1);
    }
    return true;
}

void AVyk::getParameterDisplay(int32_t index, char* text) {
    if (!text) return;
    std::lock_guard<StateLock> g(stateLock());
    if (!IsSliderActive(index)) {
        CopyHostText(text, " ", 1);
        return;
    }
    float value = currentSettings->panel.sliderCurrent[index];
    // A value that is no number is shown, and repaired, as getParameter
    // reads it: the end of the range it goes to.
    if (!std::isfinite(value)) value = AdjustSliderMinMaxCurrent(index, value, false);
    // Beyond a billion the digits of a float say nothing: the power of ten.
    std::snprintf(text, kHostTextSize, std::fabs(value) < 1e9f ? "%.2f" : "%.2e", double(value));
}

// The description is a name, a blank and a unit: the host gets the name
// before the last blank and the unit after it.
void AVyk::getParameterName(int32_t index, char* text) {
    if (!text) return;
    std::lock_guard<StateLock> g(stateLock());
    if (!IsSliderActive(index)) {
        CopyHostText(text, "---", 3);
        return;
    }
    const char* desc = currentSettings->panel.kDescS[index];
    const size_t len = FieldTextLen(desc, kDescLen);
    const int32_t blank = LastBlank(desc, len);
    CopyHostText(text, desc, blank > 0 ? size_t(blank) : len);
}

void AVyk::getParameterLabel(int32_t index, char* label) {
    if (!label) return;
    std::lock_guard<StateLock> g(stateLock());
    if (!IsSliderActive(index)) {
        CopyHostText(label, "", 0);
        return;
    }
    const char* desc = currentSettings->panel.kDescS[index];
    const size_t len = FieldTextLen(desc, kDescLen);
    const int32_t blank = LastBlank(desc, len);
    if (blank > 0) CopyHostText(label, desc + blank + 1, len - size_t(blank) - 1);
    else CopyHostText(label, " ", 1);
}

ParameterTexts AVyk::getParameterTexts() {
    ParameterTexts texts;
    std::lock_guard<StateLock> g(stateLock());  // one look at all seven
    for (int32_t s = 0; s < kNumSliders; ++s) {
        getParameterName(s, texts.name[s]);
        getParameterLabel(s, texts.label[s]);
    }
    return texts;
}

// ---- Slider values --------------------------------------------------------------

bool AVyk::IsSliderActive(int32_t slider) {
    if (!IsValidSlider(slider)) return false;
    std::lock_guard<StateLock> g(stateLock());
    return currentSettings->panel.marked[slider][0] != 0;
}

void AVyk::setparameter(int32_t slider, float value) {
    // A host value that is not a number moves nothing.
    if (!IsValidSlider(slider) || !std::isfinite(value)) return;
    const float x = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    {
        std::lock_guard<StateLock> g(stateLock());
        // The slider moves: what the host set before is no answer now (the
        // host's own move sets its value again).
        hostsOwn_[slider].held = false;
        ourSettingsRecord& p = *currentSettings;
        if (IsSliderActive(slider)) {
            const float v = ExpandSliderValue(slider, x);
            if (std::isfinite(v)) {
                p.panel.sliderCurrent[slider] = v;
                sliderChanged[slider] = true;
            }
        }
        // Any slider move in this program sets the threshold from slider 0 at
        // once; the link write of the next block limits it.
        if (dsp && p.mod[1][0] == kModModAMod && IsLimiterSetup(p)) {
            const float amount = 0.01f * p.panel.sliderCurrent[0];
            if (std::isfinite(amount)) {
                p.modAmp[1][0] = amount;
                engineRequests.limiterThresh = amount;
            }
        }
    }
    editorNews_.post(EditorNews::SliderBit(slider));
}

float AVyk::getparameter(int32_t slider) {
    if (!IsValidSlider(slider)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    if (!IsSliderActive(slider)) return 0.0f;
    return HostRange(ContractSliderValue(slider, currentSettings->panel.sliderCurrent[slider]));
}

// getParameter without the repairs it stores: telling the host what it
// would read changes nothing.
float AVyk::PeekParameter(int32_t slider) {
    if (!IsValidSlider(slider)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    return HostsAnswer(slider, PeekSliderValue(slider));
}

float AVyk::PeekSliderValue(int32_t slider) {
    const SettingsPanel& panel = currentSettings->panel;
    if (panel.marked[slider][0] == 0) return 0.0f;
    float lo = panel.sliderMin[slider], hi = panel.sliderMax[slider];
    MakeSliderRangeUsable(lo, hi);
    const float v = ClampToRange(lo, hi, panel.sliderCurrent[slider]);
    return HostRange(ContractThroughCurve(SliderCurve(*currentSettings, slider), lo, hi, v));
}

int32_t AVyk::getSliderCurve(int32_t slider) {
    if (!IsValidSlider(slider)) return kCurveLinear;
    std::lock_guard<StateLock> g(stateLock());
    return SliderCurve(*currentSettings, slider);
}

float AVyk::ExpandSliderValue(int32_t slider, float x) {
    if (!IsValidSlider(slider)) return x;
    std::lock_guard<StateLock> g(stateLock());
    const SettingsPanel& panel = currentSettings->panel;
    const float lo = panel.sliderMin[slider];
    const float span = panel.sliderMax[slider] - lo;
    switch (SliderCurve(*currentSettings, slider)) {
    case kCurveSquare: return lo + span * (x * x);
    case kCurveCubic: return lo + float(double(span) * std::pow(double(x), 3.0));
    default: return lo + span * x;
    }
}

float AVyk::ContractSliderValue(int32_t slider, float value) {
    if (!IsValidSlider(slider)) return value;
    std::lock_guard<StateLock> g(stateLock());
    const float v = AdjustSliderMinMaxCurrent(slider, value, false);
    const SettingsPanel& panel = currentSettings->panel;
    return ContractThroughCurve(SliderCurve(*currentSettings, slider), panel.sliderMin[slider], panel.sliderMax[slider],
                                v);
}

float AVyk::AdjustSliderMinMaxCurrent(int32_t slider, float value, bool widen) {
    if (!IsValidSlider(slider)) return value;
    std::lock_guard<StateLock> g(stateLock());
    SettingsPanel& panel = currentSettings->panel;
    float& lo = panel.sliderMin[slider];
    float& hi = panel.sliderMax[slider];
    MakeSliderRangeUsable(lo, hi);
    if (widen) {
        if (lo > value) lo = value;
        if (value > hi) hi = value;
        return value;
    }
    const float v = ClampToRange(lo, hi, value);
    if (v != value) panel.sliderCurrent[slider] = v;  // a NaN too goes to the minimum
    return v;
}

SliderState AVyk::getSliderState(int32_t slider) {
    SliderState state;
    if (!IsValidSlider(slider)) return state;
    std::lock_guard<StateLock> g(stateLock());
    const SettingsPanel& panel = currentSettings->panel;
    state.active = IsSliderActive(slider);
    state.current = panel.sliderCurrent[slider];
    state.min = panel.sliderMin[slider];
    state.max = panel.sliderMax[slider];
    CopyFieldText(state.desc, kDescLen, panel.kDescS[slider], kDescLen);
    return state;
}

bool AVyk::SetSliderValue(int32_t slider, float value) {
    // Beyond the range, however far (an infinity too), is the range's end.
    if (!IsValidSlider(slider) || std::isnan(value)) return false;
    float normalised;
    {
        std::lock_guard<StateLock> g(stateLock());
        const SettingsPanel& panel = currentSettings->panel;
        if (value < panel.sliderMin[slider]) value = panel.sliderMin[slider];
        else if (value > panel.sliderMax[slider]) value = panel.sliderMax[slider];
        normalised = ContractSliderValue(slider, value);
    }
    setParameterAutomated(slider, normalised);
    return true;
}

void AVyk::SetSliderDesc(int32_t slider, const char* text) {
    if (!IsValidSlider(slider) || !text) return;
    {
        std::lock_guard<StateLock> g(stateLock());
        StoreFieldText(currentSettings->panel.kDescS[slider], kDescLen, text, kDescLen - 1);
    }
    editorNews_.post(EditorNews::SliderBit(slider));
}

bool AVyk::SetSliderMin(int32_t slider, float value) {
    if (!IsValidSlider(slider) || !std::isfinite(value)) return false;
    float normalised;
    {
        std::lock_guard<StateLock> g(stateLock());
        SettingsPanel& panel = currentSettings->panel;
        if (value > panel.sliderMax[slider]) return false;
        if (value == panel.sliderMin[slider]) return true;
        panel.sliderMin[slider] = value;
        if (panel.sliderCurrent[slider] < value) panel.sliderCurrent[slider] = value;
        normalised = ContractSliderValue(slider, panel.sliderCurrent[slider]);
    }
    setParameterAutomated(slider, normalised);
    return true;
}

bool AVyk::SetSliderMax(int32_t slider, float value) {
    if (!IsValidSlider(slider) || !std::isfinite(value)) return false;
    float normalised;
    {
        std::lock_guard<StateLock> g(stateLock());
        SettingsPanel& panel = currentSettings->panel;
        if (value < panel.sliderMin[slider]) return false;
        if (value == panel.sliderMax[slider]) return true;
        panel.sliderMax[slider] = value;
        if (panel.sliderCurrent[slider] > value) panel.sliderCurrent[slider] = value;
        normalised = ContractSliderValue(slider, panel.sliderCurrent[slider]);
    }
    setParameterAutomated(slider, normalised);
    return true;
}

// ---- Block start --------------------------------------------------------------

bool AVyk::FollowsTempo(int32_t s) const {
    const ourSettingsRecord& p = *currentSettings;
    const int32_t master = p.panel.marked[s][0];
    if (!IsUsableLink(master)) return false;
    const int32_t mm = LinkModule(master);
    const int32_t mf = LinkX(master);
    return p.oscOn[mm] == 1 && ((mf == kFieldFreq && p.panel.kHzRptsS[mm] == kFreqUnitTempo) ||
                                (mf == kFieldTC && p.tcBtn[mm] == kTimeUnitTempo));
}

// Runs in the audio callback with stateLock already held: no allocation, no
// output, no other lock. A new host tempo writes the sliders whose master is
// in tempo units again, so the fields follow the song's tempo.
void AVyk::UpdateParameters() {
    TempoOperation op(*this);
    const ourSettingsRecord& p = *currentSettings;
    const float tempo = op.tempo();
    const bool tempoChanged = tempo != lastTempoSeen;
    if (tempoChanged) lastTempoSeen = tempo;

    for (int s = 0; s < kNumSliders; ++s) {
        const bool wasChanged = sliderChanged[s];
        const int32_t master = p.panel.marked[s][0];
        const bool usable = IsUsableLink(master);
        const int32_t mm = LinkModule(master);
        const int32_t mf = LinkX(master);
        if (tempoChanged && FollowsTempo(s)) sliderChanged[s] = true;
        if (sliderChanged[s]) WriteSliderLinks(s);
        if (wasChanged && usable) UpdateTempoSyncUndoValues(s, mf, mm);
        sliderChanged[s] = false;
    }
    // What the editor shows in tempo units changed with it.
    if (tempoChanged) editorNews_.post(EditorNews::kTempo);
}

// ---- Randomize and undo ----------------------------------------------------------

void AVyk::RandomizeSliders() {
    HostValues tell(*this);  // once, for every slider it moved
    for (int s = 0; s < kNumSliders; ++s) {
        bool randomize = false;
        {
            std::lock_guard<StateLock> g(stateLock());
            const SettingsPanel& panel = currentSettings->panel;
            for (int k = 0; k < kNumLinks && panel.marked[s][k] != 0; ++k) {
                const int32_t link = panel.marked[s][k];
                const int32_t f = LinkX(link);
                // Output levels keep their value: a random level could blast.
                if (IsUsableLink(link) && f != kFieldOutAmpL && f != kFieldOutAmpR) randomize = true;
            }
            if (randomize) sliderUndoValue[s] = ContractSliderValue(s, panel.sliderCurrent[s]);
            sliderRandomized[s] = randomize;
        }
        if (randomize) setParameterAutomated(s, float(double(std::rand()) * (1.0 / 2147483648.0)));
    }
}

void AVyk::UndoParameterChanges() {
    HostValues tell(*this);
    for (int s = 0; s < kNumSliders; ++s) {
        float kept;
        {
            std::lock_guard<StateLock> g(stateLock());
            if (!sliderRandomized[s]) continue;
            kept = sliderUndoValue[s];
            // Swapped, so a second undo brings the random value back.
            sliderUndoValue[s] =
                IsSliderActive(s) ? ContractSliderValue(s, currentSettings->panel.sliderCurrent[s]) : 0.0f;
        }
        setParameterAutomated(s, kept);
    }
}

// ---- Unit changes of a master field ------------------------------------------------

void AVyk::UpdateSliderValues(int32_t oldUnit, int32_t newUnit, int32_t module, int32_t field) {
    if (!IsValidModule(module)) return;
    TempoOperation op(*this);  // the value (getTC, getFreq) and the range convert with one tempo
    int32_t s = -1;
    bool isSlave = false, isMaster = false;
    IsMasterOrSlaveField(module, field, &s, &isSlave, &isMaster);
    if (!isMaster) return;

    SettingsPanel& panel = currentSettings->panel;
    const float tempo = op.tempo();
    const float oldMin = panel.sliderMin[s];
    const float oldMax = panel.sliderMax[s];

    if (field == kFieldTC) {
        panel.sliderCurrent[s] = ClampToFloatRange(getTC(module));
        if (oldUnit != newUnit) {
            // The ends swap: the longest time is the fewest repeats. The
            // shortest ends stop at the largest float.
            auto toRepeats = [&](float ms) {
                return tempo * ms > 0.0f ? ClampToFloatRange(60.0f / (tempo * ms * 0.001f)) : 20.0f;
            };
            auto toMs = [&](float repeats) {
                const float beats = tempo * repeats / 60.0f;
                return beats == 0.0f ? 10000.0f : ClampToFloatRange(1000.0f / beats);
            };
            if (oldUnit == kTimeUnitMs) {
                panel.sliderMin[s] = toRepeats(oldMax);
                panel.sliderMax[s] = toRepeats(oldMin);
                SetDescription(panel, s, "x Host Tempo");
            } else if (oldUnit == kTimeUnitTempo) {
                panel.sliderMin[s] = toMs(oldMax);
                panel.sliderMax[s] = toMs(oldMin);
                SetDescription(panel, s, "Delay Time ms.");
            }
        }
    } else if (field == kFieldFreq) {
        panel.sliderCurrent[s] = getFreq(module);
        float lo = oldMin, hi = oldMax;
        const char* desc = nullptr;
        if (oldUnit != newUnit && ConvertFrequency(oldUnit, newUnit, tempo, lo, &desc) &&
            ConvertFrequency(oldUnit, newUnit, tempo, hi, &desc)) {
            panel.sliderMin[s] = lo;
            panel.sliderMax[s] = hi;
            SetDescription(panel, s, desc);
        }
    }
    // The range grows to hold the value; the value itself is not clamped.
    AdjustSliderMinMaxCurrent(s, panel.sliderCurrent[s], true);
}

// ---- Links and sliders ------------------------------------------------------------

int32_t AVyk::getNextEmptyLink(int32_t slider) {
    if (!IsValidSlider(slider)) return -1;
    std::lock_guard<StateLock> g(stateLock());
    for (int k = 0; k < kNumLinks; ++k)
        if (currentSettings->panel.marked[slider][k] == 0) return k;
    return -1;
}

int32_t AVyk::getNextEmptySlider() {
    std::lock_guard<StateLock> g(stateLock());
    for (int s = 0; s < kNumSliders; ++s)
        if (!IsSliderActive(s)) return s;
    return -1;
}

int32_t AVyk::getLastSlider() {
    std::lock_guard<StateLock> g(stateLock());
    for (int s = 0; s < kNumSliders; ++s)
        if (!IsSliderActive(s)) return s == 0 ? 0 : s - 1;
    return kNumSliders - 1;
}

int32_t AVyk::getSliderFromLink(int32_t link) {
    std::lock_guard<StateLock> g(stateLock());
    const SettingsPanel& panel = currentSettings->panel;
    for (int s = 0; s < kNumSliders; ++s)
        for (int k = 0; k < kNumLinks && panel.marked[s][k] != 0; ++k)
            if (panel.marked[s][k] == link) return s;
    return -1;
}

void AVyk::IsMasterOrSlaveField(int32_t module, int32_t field, int32_t* slider, bool* isSlave, bool* isMaster) {
    std::lock_guard<StateLock> g(stateLock());
    const SettingsPanel& panel = currentSettings->panel;
    const int32_t link = LinkFromField(module, field);
    int32_t found = -1;
    bool slave = false, master = false;
    for (int s = 0; s < kNumSliders && !slave && !master; ++s) {
        if (panel.marked[s][0] == 0) continue;
        found = s;
        if (panel.marked[s][0] == link) {
            master = true;
            break;
        }
        for (int k = 1; k < kNumLinks && panel.marked[s][k] != 0; ++k)
            if (panel.marked[s][k] == link) {
                slave = true;
                break;
            }
    }
    if (slider) *slider = found;
    if (isSlave) *isSlave = slave;
    if (isMaster) *isMaster = master;
}

void AVyk::markSlider(int32_t slider, int32_t link, float value) {
    if (!IsValidSlider(slider) || !std::isfinite(value)) return;
    std::lock_guard<StateLock> g(stateLock());
    SettingsPanel& panel = currentSettings->panel;
    panel.marked[slider][0] = ClampToInt16(link);
    panel.marked[slider][1] = 0;
    panel.linkScaling[slider][0] = 1.0f;
    if (value == 0.0f) {
        panel.sliderMin[slider] = -100.0f;
        panel.sliderMax[slider] = 100.0f;
    } else if (value > 0.0f) {  // twice a value near the largest float is the largest
        panel.sliderMin[slider] = 0.0f;
        panel.sliderMax[slider] = ClampToFloatRange(2.0f * value);
    } else {
        panel.sliderMin[slider] = ClampToFloatRange(2.0f * value);
        panel.sliderMax[slider] = 0.0f;
    }
    panel.sliderCurrent[slider] = value;
}

const char* AVyk::getDefaultSliderDesc(int32_t module, int32_t field) {
    if (!IsValidModule(module)) return nullptr;
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    const int m = module;
    switch (field) {
    case kFieldFreq:
        if (p.fBtn[m] == kFreqUnitBPM) return "BPM";
        if (p.fBtn[m] == kFreqUnitTempo) return "x Host Tempo";
        return "Freq Hz";
    case kFieldPhase:
        if (p.process[m] == kProcPitchTrack) return "PitchTrk Int ms";
        if (p.wave[m] == kWaveSineLFO) return "LFO Mod Depth %";
        return "\xA1 InitPhase";  // the degree sign in the editor's character set
    case kFieldTC:
        switch (p.process[m]) {
        case kProcEnvFollow: return "EnvFol Time ms";
        case kProcPitchTrack: return "PitchTrk Lo Hz";
        case kProcQuantizeFrq: return "Quant Semitone";
        case kProcDCOffset: return "DC Offset %";
        case kProcPhaseShape: return "Phase Shape %";
        case kProcRaiseToPwr: return "Raise to power";
        case kProcDelay:
            return p.tcBtn[m] == kTimeUnitMs      ? "Delay Time ms."
                   : p.tcBtn[m] == kTimeUnitTempo ? "x Host Tempo"
                                                  : nullptr;
        case kProcSampHold:
            return p.tcBtn[m] == kTimeUnitMs ? "S/H Time ms" : p.tcBtn[m] == kTimeUnitTempo ? "S/H x Tempo" : nullptr;
        case kProcLowPass: return "Lowpass Freq Hz";
        case kProcHighPass: return "Highpass Freq Hz";
        case kProcBandPass: return "Bandpass Freq Hz";
        default: return nullptr;
        }
    case kFieldQ:
        switch (p.process[m]) {
        case kProcEnvFollow: return "EnvFol Thresh %";
        case kProcPitchTrack: return "PitchTrk Hi Hz";
        case kProcLowPass: return "Lowpass Q";
        case kProcHighPass: return "Highpass Q";
        case kProcBandPass: return "Bandpass Q";
        default: return nullptr;
        }
    case kFieldModAmpA:
    case kFieldModAmpB: return "% Mod Amp";
    case kFieldOutAmpL:
    case kFieldOutAmpR: return "Output Volume";
    default: return nullptr;
    }
}

void AVyk::DeleteSliderField(int32_t slider, int32_t link) {
    if (!IsValidSlider(slider)) return;
    std::lock_guard<StateLock> g(stateLock());
    if (currentSettings->panel.marked[slider][0] == link) DeleteSliderAndMoveOthersOver(slider);
    else DeleteLinkAndMoveOthersOver(slider, link);
}

void AVyk::DeleteLinkAndMoveOthersOver(int32_t slider, int32_t link) {
    if (!IsValidSlider(slider)) return;
    std::lock_guard<StateLock> g(stateLock());
    int16_t* links = currentSettings->panel.marked[slider];
    float* scaling = currentSettings->panel.linkScaling[slider];
    int k = 0;
    while (k < kNumLinks && links[k] != 0 && links[k] != link) ++k;
    if (k == kNumLinks || links[k] == 0) return;  // not in the list
    for (; k < kNumLinks - 1; ++k) {
        links[k] = links[k + 1];
        scaling[k] = scaling[k + 1];
        if (links[k] == 0) break;
    }
    links[kNumLinks - 1] = 0;
    scaling[kNumLinks - 1] = 0.0f;
}

// The slider table moves up (each slider's curve with it, as it follows the
// master); what the instance keeps per slider number (marks, tempo-sync
// saves, MIDI controllers) stays where it is.
void AVyk::DeleteSliderAndMoveOthersOver(int32_t slider) {
    if (!IsValidSlider(slider)) return;
    std::lock_guard<StateLock> g(stateLock());
    SettingsPanel& panel = currentSettings->panel;
    std::memset(panel.marked[slider], 0, sizeof panel.marked[slider]);
    panel.kDescS[slider][0] = 0;
    for (int j = slider + 1; j < kNumSliders && panel.marked[j][0] != 0; ++j) {
        std::memcpy(panel.marked[j - 1], panel.marked[j], sizeof panel.marked[j]);
        std::memcpy(panel.linkScaling[j - 1], panel.linkScaling[j], sizeof panel.linkScaling[j]);
        panel.sliderMin[j - 1] = panel.sliderMin[j];
        panel.sliderMax[j - 1] = panel.sliderMax[j];
        panel.sliderCurrent[j - 1] = panel.sliderCurrent[j];
        std::memcpy(panel.kDescS[j - 1], panel.kDescS[j], kDescLen);
        for (int k = 0; k < kNumLinks && panel.marked[j][k] != 0; ++k) panel.marked[j][k] = 0;
    }
}

void AVyk::KillAllMarkerFields() {
    HostValues tell(*this);
    uint32_t emptied = 0;
    {
        std::lock_guard<StateLock> g(stateLock());
        for (int s = 0; s < kNumSliders; ++s)
            if (IsSliderActive(s)) emptied |= EditorNews::SliderBit(s);
        std::memset(currentSettings->panel.marked, 0, sizeof currentSettings->panel.marked);
    }
    editorNews_.post(emptied);
}

}  // namespace vyk

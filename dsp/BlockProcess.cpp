// Block-wise path: input modules that nothing modulates are processed a whole
// block at a time in their block buffers, before the sample loop.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp/AVykDsp.h"
#include "dsp/DspMath.h"

namespace vyk {

using namespace dsp;

namespace {

// True for the four input waves, the only sources whose host samples are copied into the block
// buffers below.
bool IsInputSource(int16_t wave) {
    return wave == kWaveLeftIn || wave == kWaveRightIn || wave == kWaveLRIn || wave == kWaveStereoIn;
}

// Host samples that are not finite enter the engine as silence (x - x is 0
// exactly for finite x), four at a time where SSE2 is.
void CopyInput(float* dst, const float* src, uint32_t frames) {
    uint32_t i = 0;
#if VYK_DSP_SSE2
    // Comparing x - x with zero gives a mask of all ones for a finite lane and all zeros for an
    // infinite or NaN lane (infinity minus infinity is NaN, which never compares equal), so the
    // AND keeps or clears each lane.
    for (; i + 4 <= frames; i += 4) {
        const __m128 x = _mm_loadu_ps(src + i);
        _mm_storeu_ps(dst + i, _mm_and_ps(x, _mm_cmpeq_ps(_mm_sub_ps(x, x), _mm_setzero_ps())));
    }
#endif
    // Finishes the one to three frames the vector loop leaves, or every frame without SSE2.
    for (; i < frames; ++i) dst[i] = FiniteOrZero(src[i]);
}

// Ring copies in contiguous pieces; a block longer than the ring (only with
// a line the delay-memory split did not provide for) simply wraps again.
void RingWrite(float* line, uint32_t length, uint32_t pos, const float* src, uint32_t frames) {
    // Each piece runs from pos to the ring's end or the source's end, then goes on at slot 0:
    // length 8, pos 6, frames 5 writes slots 6 and 7, then 0 to 2. pos must be below length, or
    // length - pos wraps as unsigned.
    while (frames > 0) {
        const uint32_t n = std::min(frames, length - pos);
        std::memcpy(line + pos, src, sizeof(float) * n);
        src += n;
        frames -= n;
        pos = 0;
    }
}

void RingRead(const float* line, uint32_t length, uint32_t pos, float* dst, uint32_t frames) {
    while (frames > 0) {
        const uint32_t n = std::min(frames, length - pos);
        std::memcpy(dst, line + pos, sizeof(float) * n);
        dst += n;
        frames -= n;
        pos = 0;
    }
}

}  // namespace

// Sets blockMode per module: 1 sends it through the per-sample path, -1 marks it already processed
// here, and 0 means it was left alone here (off, not an input source, or no frames).
void AVykDsp::BlockProcessSomeOscs(uint32_t frames, int32_t numChannels, float** inputs, float sampleRate) {
    if (!currentSettings || !dspValues || !inputs) return;
    const ourSettingsRecord& s = *currentSettings;
    numChannels = std::clamp(numChannels, int32_t(1), int32_t(kNumChannels));
    frames = std::min(frames, uint32_t(std::max(bufferFrames, int32_t(0))));  // never past a buffer
    const float invRate = 1.0f / sampleRate;
    for (int m = 0; m < kNumModules; ++m) {
        blockMode[m] = 0;
        if (s.oscOn[m] == 0) continue;
        // The scan ends at the first active module whose Mod A or Mod B targets m, m itself
        // included.
        for (int k = 0; k < kNumModules && blockMode[m] == 0; ++k) {
            if (s.oscOn[k] == 0) continue;
            if ((s.dest[k][0] == m && s.mod[k][0] != kModNoMod) || (s.dest[k][1] == m && s.mod[k][1] != kModNoMod)) {
                blockMode[m] = 1;
            }
        }
        // A delay whose time changed in the previous block also takes the per-sample path instead
        // of BlockDelay's fixed whole-sample read.
        if (s.process[m] == kProcDelay && delayChangedPrev[m]) blockMode[m] = 1;

        const int16_t wave = s.wave[m];
        // An input module's buffers are filled even when blockMode is already 1; other modules'
        // buffers are not touched.
        if (!IsInputSource(wave) || frames == 0) continue;
        for (int c = 0; c < numChannels; ++c) {
            float* buf = oscBuffer[m][c];
            switch (wave) {
            // Left In fills every channel from input 0; Right In is silent in mono; L+R In
            // averages both inputs, or takes input 0 in mono; Stereo In gives channel c its own
            // input.
            case kWaveLeftIn: CopyInput(buf, inputs[0], frames); break;
            case kWaveRightIn:
                if (numChannels == 2) {
                    CopyInput(buf, inputs[1], frames);
                } else {
                    std::memset(buf, 0, sizeof(float) * frames);
                }
                break;
            case kWaveLRIn:
                if (numChannels == 2) {
                    // The check follows the sum, so one infinite input turns the whole averaged
                    // sample to 0.
                    for (uint32_t i = 0; i < frames; ++i) buf[i] = FiniteOrZero((inputs[0][i] + inputs[1][i]) * 0.5f);
                } else {
                    CopyInput(buf, inputs[0], frames);
                }
                break;
            default: CopyInput(buf, inputs[c], frames); break;
            }
        }
        // Only an unmodulated input module other than Pitch Track is processed here, in place,
        // channel by channel.
        if (blockMode[m] == 0 && s.process[m] != kProcPitchTrack) {
            blockMode[m] = -1;
            for (int c = 0; c < numChannels; ++c) BlockProcessModule(m, c, oscBuffer[m][c], frames, invRate);
        }
    }
}

// State that must outlast the block (envelope, countdown, held value, filter history) lives in
// dspValues, so the next block continues from it.
void AVykDsp::BlockProcessModule(int m, int c, float* buf, uint32_t frames, float invRate) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const int16_t process = s.process[m];
    switch (process) {
    case kProcEnvFollow: {
        float& env = v.envFol[m][c];
        const float fract = s.envFolFract[m];
        const float scale = envFolScale[m];
        const float thresh = s.envFolThresh[m];
        for (uint32_t i = 0; i < frames; ++i) buf[i] = EnvFollowStep(env, buf[i], fract, scale, thresh);
        break;
    }
    case kProcDCOffset: {
        const float offset = s.DCoffset[m];
        for (uint32_t i = 0; i < frames; ++i) buf[i] = buf[i] + offset;
        break;
    }
    case kProcRaiseToPwr: {
        const double e = std::fabs(double(s.power[m]));
        const bool negativeSetting = s.power[m] < 0.0f;
        const auto pow = [](double a, double b) { return std::pow(a, b); };
        for (uint32_t i = 0; i < frames; ++i) {
            float y;
            buf[i] = FastRaiseToPower(powTables_, buf[i], e, negativeSetting, y)
                         ? y
                         : RaiseToPower(buf[i], e, negativeSetting, pow);
        }
        break;
    }
    case kProcSampHold: {
        float& countdown = v.holdCountdown[m][c];
        float& held = v.heldValue[m][c];
        const float reload = ReloadCountdown(s.TC[m]);
        for (uint32_t i = 0; i < frames; ++i) {
            // A countdown below 0.5, or NaN, takes a new sample; with TC 3 the held value changes
            // at i 0, 4, 8, that is every TC + 1 samples.
            if (!(countdown >= 0.5f)) {
                held = buf[i];
                countdown = reload;
            } else {
                countdown -= 1.0f;
                buf[i] = held;
            }
        }
        break;
    }
    case kProcLowPass:
    case kProcHighPass:
    case kProcBandPass: {
        // Nothing modulates this module, so one set of coefficients serves the whole block.
        FilterCoefs k = ComputeFilterCoefs(process, s.filterFreq[m], s.filterQ[m], invRate);
        double& y1 = v.filterHist[m][0][c];
        double& y2 = v.filterHist[m][1][c];
        bool reset = false;
        for (uint32_t i = 0; i < frames; ++i) buf[i] = FilterStep(process, k, y1, y2, buf[i], reset);
        if (process == kProcBandPass) {
            v.filterFreqModIn[m][c] = 0.0f;
            v.filterQModIn[m][c] = 0.0f;
        }
        break;
    }
    case kProcDelay: BlockDelay(m, c, buf, frames); break;
    default: break;
    }
}

// Whole-sample delay: the block is written into the line, then read back
// from T samples behind its start, T truncated the way the read position is.
void AVykDsp::BlockDelay(int m, int c, float* buf, uint32_t frames) {
    float* line = delayLine[m][c];
    // Without a line the buffer passes through undelayed.
    if (!line) return;
    float t = currentSettings->TC[m];
    // Clamps the time to [0, delayLastIndex]; NaN fails the second test and becomes 0.
    if (t > delayLastIndex) t = delayLastIndex;
    if (!(t >= 0.0f)) t = 0.0f;
    const uint32_t w = uint32_t(dspValues->writeIndex) & lineMask_;
    const uint32_t length = uint32_t(delayLength);
    // Writing before reading lets a time shorter than the block read this block's own samples;
    // time 0 returns the input unchanged.
    RingWrite(line, length, w, buf, frames);
    writePos = float(w);
    // With delayLength 1024, w 10 and t 100.7, w - t is -90.7, truncated to -90 and masked to slot
    // 934, a delay of 100; with w 500 the same t reads slot 399, a delay of 101.
    const uint32_t r = uint32_t(TruncIndex(float(w) - t)) & lineMask_;
    RingRead(line, length, r, buf, frames);
}

}  // namespace vyk

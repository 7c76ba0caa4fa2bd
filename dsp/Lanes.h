// Both channels of a module side by side, so that the sample loop does the
// work of left and right in one instruction where that work is the same per
// channel. Every operation here is the IEEE single- or double-precision
// operation of the one-channel code, lane by lane, so a pair gives bit for
// bit what two single channels give. SSE2 (the x86-64 baseline) where the
// compiler has it; elsewhere, or with VYK_DSP_SCALAR defined, a plain pair of
// numbers with the same results.
//
// The sample loop is written once, for a "channel set": OneChannel (a value
// is a float) or BothChannels (a value is a Float2). Both give the same
// small interface, so each stage of a module exists in one place.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && !defined(VYK_DSP_SCALAR)
#define VYK_DSP_SSE2 1
#include <emmintrin.h>
#else
#define VYK_DSP_SSE2 0
#endif

// Inline every call in the function's body whose definition the compiler
// sees: the sample path of a module becomes one piece of straight code.
#if defined(__GNUC__)
#define VYK_FLATTEN __attribute__((flatten))
#else
#define VYK_FLATTEN
#endif

namespace vyk::dsp {

#if VYK_DSP_SSE2

// Lanes 0 and 1 hold left and right; the upper two lanes are don't-cares.
struct Float2 {
    __m128 v;
};
struct Double2 {
    __m128d v;
};
struct Mask2 {
    __m128 v;  // all bits set in a lane where true
};

inline Float2 Make2(float a, float b) { return {_mm_unpacklo_ps(_mm_set_ss(a), _mm_set_ss(b))}; }
inline Float2 Splat2(float a) { return {_mm_set1_ps(a)}; }
// Two adjacent floats (a [m][c] pair of the state arrays).
inline Float2 Load2(const float* p) { return {_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)))}; }
inline void Store2(float* p, Float2 x) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(x.v)); }
inline float Lane0(Float2 x) { return _mm_cvtss_f32(x.v); }
inline float Lane1(Float2 x) { return _mm_cvtss_f32(_mm_shuffle_ps(x.v, x.v, 1)); }

inline Float2 operator+(Float2 a, Float2 b) { return {_mm_add_ps(a.v, b.v)}; }
inline Float2 operator-(Float2 a, Float2 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline Float2 operator*(Float2 a, Float2 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline Float2 operator/(Float2 a, Float2 b) { return {_mm_div_ps(a.v, b.v)}; }

inline Double2 Load2(const double* p) { return {_mm_loadu_pd(p)}; }
inline void Store2(double* p, Double2 x) { _mm_storeu_pd(p, x.v); }
inline Double2 Splat2(double a) { return {_mm_set1_pd(a)}; }
inline Double2 Make2D(double a, double b) { return {_mm_setr_pd(a, b)}; }
inline Double2 Widen(Float2 x) { return {_mm_cvtps_pd(x.v)}; }
inline Float2 Narrow(Double2 x) { return {_mm_cvtpd_ps(x.v)}; }
inline Double2 operator+(Double2 a, Double2 b) { return {_mm_add_pd(a.v, b.v)}; }
inline Double2 operator-(Double2 a, Double2 b) { return {_mm_sub_pd(a.v, b.v)}; }
inline Double2 operator*(Double2 a, Double2 b) { return {_mm_mul_pd(a.v, b.v)}; }
inline double Lane0(Double2 x) { return _mm_cvtsd_f64(x.v); }
inline double Lane1(Double2 x) { return _mm_cvtsd_f64(_mm_unpackhi_pd(x.v, x.v)); }

inline Mask2 MaskOf(bool a, bool b) { return {_mm_castsi128_ps(_mm_setr_epi32(a ? -1 : 0, b ? -1 : 0, 0, 0))}; }
inline Float2 Select(Mask2 m, Float2 a, Float2 b) { return {_mm_or_ps(_mm_and_ps(m.v, a.v), _mm_andnot_ps(m.v, b.v))}; }
inline int Bits(Mask2 m) { return _mm_movemask_ps(m.v) & 3; }
// Lanes whose value is finite: x - x is 0 there, and NaN for infinities and NaN.
inline Mask2 FiniteMask(Float2 x) { return {_mm_cmpeq_ps(_mm_sub_ps(x.v, x.v), _mm_setzero_ps())}; }
inline Mask2 FiniteMask(Double2 x) {
    const __m128d eq = _mm_cmpeq_pd(_mm_sub_pd(x.v, x.v), _mm_setzero_pd());
    return {_mm_castsi128_ps(_mm_shuffle_epi32(_mm_castpd_si128(eq), 0x08))};  // 64-bit lanes to 32-bit
}
// A lane that is not true becomes +0.
inline Float2 KeepOrZero(Mask2 m, Float2 x) { return {_mm_and_ps(m.v, x.v)}; }
// lo <= x < hi, false for NaN.
inline Mask2 Within(Float2 x, float lo, float hi) {
    return {_mm_and_ps(_mm_cmpge_ps(x.v, _mm_set1_ps(lo)), _mm_cmplt_ps(x.v, _mm_set1_ps(hi)))};
}
inline Mask2 Greater(Float2 x, float v) { return {_mm_cmpgt_ps(x.v, _mm_set1_ps(v))}; }
inline Mask2 Less(Float2 x, float v) { return {_mm_cmplt_ps(x.v, _mm_set1_ps(v))}; }
inline Mask2 operator|(Mask2 a, Mask2 b) { return {_mm_or_ps(a.v, b.v)}; }
// The larger magnitude of the two lanes.
inline float MaxAbs(Float2 x) {
    const __m128 a = _mm_andnot_ps(_mm_set1_ps(-0.0f), x.v);
    return _mm_cvtss_f32(_mm_max_ss(a, _mm_shuffle_ps(a, a, 1)));
}

#else  // one number per lane

struct Float2 {
    float v[2];
};
struct Double2 {
    double v[2];
};
struct Mask2 {
    bool v[2];
};

inline Float2 Make2(float a, float b) { return {{a, b}}; }
inline Float2 Splat2(float a) { return {{a, a}}; }
inline Float2 Load2(const float* p) { return {{p[0], p[1]}}; }
inline void Store2(float* p, Float2 x) {
    p[0] = x.v[0];
    p[1] = x.v[1];
}
inline float Lane0(Float2 x) { return x.v[0]; }
inline float Lane1(Float2 x) { return x.v[1]; }

inline Float2 operator+(Float2 a, Float2 b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
inline Float2 operator-(Float2 a, Float2 b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1]}}; }
inline Float2 operator*(Float2 a, Float2 b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
inline Float2 operator/(Float2 a, Float2 b) { return {{a.v[0] / b.v[0], a.v[1] / b.v[1]}}; }

inline Double2 Load2(const double* p) { return {{p[0], p[1]}}; }
inline void Store2(double* p, Double2 x) {
    p[0] = x.v[0];
    p[1] = x.v[1];
}
inline Double2 Splat2(double a) { return {{a, a}}; }
inline Double2 Make2D(double a, double b) { return {{a, b}}; }
inline Double2 Widen(Float2 x) { return {{double(x.v[0]), double(x.v[1])}}; }
inline Float2 Narrow(Double2 x) { return {{float(x.v[0]), float(x.v[1])}}; }
inline Double2 operator+(Double2 a, Double2 b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1]}}; }
inline Double2 operator-(Double2 a, Double2 b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1]}}; }
inline Double2 operator*(Double2 a, Double2 b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1]}}; }
inline double Lane0(Double2 x) { return x.v[0]; }
inline double Lane1(Double2 x) { return x.v[1]; }

inline Mask2 MaskOf(bool a, bool b) { return {{a, b}}; }
inline Float2 Select(Mask2 m, Float2 a, Float2 b) { return {{m.v[0] ? a.v[0] : b.v[0], m.v[1] ? a.v[1] : b.v[1]}}; }
inline int Bits(Mask2 m) { return (m.v[0] ? 1 : 0) | (m.v[1] ? 2 : 0); }
inline Mask2 FiniteMask(Float2 x) { return {{x.v[0] - x.v[0] == 0.0f, x.v[1] - x.v[1] == 0.0f}}; }
inline Mask2 FiniteMask(Double2 x) { return {{x.v[0] - x.v[0] == 0.0, x.v[1] - x.v[1] == 0.0}}; }
inline Float2 KeepOrZero(Mask2 m, Float2 x) { return {{m.v[0] ? x.v[0] : 0.0f, m.v[1] ? x.v[1] : 0.0f}}; }
inline Mask2 Within(Float2 x, float lo, float hi) {
    return {{x.v[0] >= lo && x.v[0] < hi, x.v[1] >= lo && x.v[1] < hi}};
}
inline Mask2 Greater(Float2 x, float v) { return {{x.v[0] > v, x.v[1] > v}}; }
inline Mask2 Less(Float2 x, float v) { return {{x.v[0] < v, x.v[1] < v}}; }
inline Mask2 operator|(Mask2 a, Mask2 b) { return {{a.v[0] || b.v[0], a.v[1] || b.v[1]}}; }
inline float MaxAbs(Float2 x) {
    const float a = std::fabs(x.v[0]);
    const float b = std::fabs(x.v[1]);
    return b > a ? b : a;
}

#endif

// A per-channel flag of the block's plan, kept as a ready lane mask.
struct LaneFlags {
    alignas(16) int32_t lane[4] = {};
    void Set(int c, bool on) { lane[c] = on ? -1 : 0; }
    bool operator[](int c) const { return lane[c] != 0; }
    bool Any() const { return (lane[0] | lane[1]) != 0; }
};
// A per-channel value of the block's plan, kept ready for a lane load.
struct LaneValues {
    alignas(16) float lane[4] = {};
    void Set(int c, float v) { lane[c] = v; }
    void SetAll(float v) { lane[0] = lane[1] = v; }
    float operator[](int c) const { return lane[c]; }
};
#if VYK_DSP_SSE2
inline Mask2 FromFlags(const LaneFlags& f) { return {_mm_load_ps(reinterpret_cast<const float*>(f.lane))}; }
inline Float2 FromValues(const LaneValues& v) { return {_mm_load_ps(v.lane)}; }
#else
inline Mask2 FromFlags(const LaneFlags& f) { return MaskOf(f[0], f[1]); }
inline Float2 FromValues(const LaneValues& v) { return Load2(v.lane); }
#endif

// ---- Channel sets --------------------------------------------------------
//
// A stage of the sample loop takes a channel set and works on its values:
// Load/Store move a [m][c] pair of a state array to and from a value (the
// strided forms a pair whose channels lie `stride` floats apart), Get reads
// one lane, Map runs one-channel code for each lane in channel order (so
// side effects such as noise draws keep their order), and the mask helpers
// give per-lane choices without branches.

struct OneChannel {
    using F = float;
    using D = double;
    using M = bool;
    static constexpr int kLanes = 1;
    int c;

    int Channel(int /*lane*/) const { return c; }
    F Load(const float* pair) const { return pair[c]; }
    void Store(float* pair, F x) const { pair[c] = x; }
    D Load(const double* pair) const { return pair[c]; }
    void Store(double* pair, D x) const { pair[c] = x; }
    F LoadStrided(const float* first, int stride) const { return first[c * stride]; }
    void StoreStrided(float* first, int stride, F x) const { first[c * stride] = x; }
    bool AnyNonZero(const int16_t* pair) const { return pair[c] != 0; }
    M NonZero(const int16_t* pair) const { return pair[c] != 0; }
    void Clear(int16_t* pair) const { pair[c] = 0; }
    static F Splat(float a) { return a; }
    static D Splat(double a) { return a; }
    static float Get(F x, int /*lane*/) { return x; }
    static double Get(D x, int /*lane*/) { return x; }
    template <class Fn>
    F Map(Fn fn) const {
        return fn(c, 0);
    }
    template <class Fn>
    D MapD(Fn fn) const {
        return fn(c, 0);
    }
    M Mask(const LaneFlags& flags) const { return flags[c]; }
    F Load(const LaneValues& values) const { return values[c]; }
    static bool Any(M m) { return m; }
    static bool All(M m) { return m; }
    static bool Lane(M m, int /*lane*/) { return m; }
    static F Select(M m, F a, F b) { return m ? a : b; }
    static M Finite(F x) { return x - x == 0.0f; }
    static M Finite(D x) { return x - x == 0.0; }
    static F KeepOrZero(M m, F x) { return m ? x : 0.0f; }
    static M Within(F x, float lo, float hi) { return x >= lo && x < hi; }
    static M Greater(F x, float v) { return x > v; }
    static M Less(F x, float v) { return x < v; }
    static float MaxAbs(F x) { return std::fabs(x); }
    static D Widen(F x) { return double(x); }
    static F Narrow(D x) { return float(x); }
};

struct BothChannels {
    using F = Float2;
    using D = Double2;
    using M = Mask2;
    static constexpr int kLanes = 2;

    static int Channel(int lane) { return lane; }
    static F Load(const float* pair) { return Load2(pair); }
    static void Store(float* pair, F x) { Store2(pair, x); }
    static D Load(const double* pair) { return Load2(pair); }
    static void Store(double* pair, D x) { Store2(pair, x); }
    static F LoadStrided(const float* first, int stride) {
        return stride == 1 ? Load2(first) : Make2(first[0], first[stride]);
    }
    static void StoreStrided(float* first, int stride, F x) {
        if (stride == 1) {
            Store2(first, x);
        } else {
            first[0] = Lane0(x);
            first[stride] = Lane1(x);
        }
    }
    static bool AnyNonZero(const int16_t* pair) { return (pair[0] | pair[1]) != 0; }
    static M NonZero(const int16_t* pair) { return MaskOf(pair[0] != 0, pair[1] != 0); }
    static void Clear(int16_t* pair) { pair[0] = pair[1] = 0; }
    static F Splat(float a) { return Splat2(a); }
    static D Splat(double a) { return Splat2(a); }
    static float Get(F x, int lane) { return lane == 0 ? Lane0(x) : Lane1(x); }
    static double Get(D x, int lane) { return lane == 0 ? Lane0(x) : Lane1(x); }
    template <class Fn>
    static F Map(Fn fn) {
        const float left = fn(0, 0);
        const float right = fn(1, 1);
        return Make2(left, right);
    }
    template <class Fn>
    static D MapD(Fn fn) {
        const double left = fn(0, 0);
        const double right = fn(1, 1);
        return Make2D(left, right);
    }
    static M Mask(const LaneFlags& flags) { return FromFlags(flags); }
    static F Load(const LaneValues& values) { return FromValues(values); }
    static bool Any(M m) { return Bits(m) != 0; }
    static bool All(M m) { return Bits(m) == 3; }
    static bool Lane(M m, int lane) { return (Bits(m) >> lane) & 1; }
    static F Select(M m, F a, F b) { return dsp::Select(m, a, b); }
    static M Finite(F x) { return FiniteMask(x); }
    static M Finite(D x) { return FiniteMask(x); }
    static F KeepOrZero(M m, F x) { return dsp::KeepOrZero(m, x); }
    static M Within(F x, float lo, float hi) { return dsp::Within(x, lo, hi); }
    static M Greater(F x, float v) { return dsp::Greater(x, v); }
    static M Less(F x, float v) { return dsp::Less(x, v); }
    static float MaxAbs(F x) { return dsp::MaxAbs(x); }
    static D Widen(F x) { return dsp::Widen(x); }
    static F Narrow(D x) { return dsp::Narrow(x); }
};

// A value's bits, for the one-entry caches of library functions: the same
// bits in give the same result out.
inline uint32_t BitsOf(float x) { return std::bit_cast<uint32_t>(x); }
inline uint64_t BitsOf(double x) { return std::bit_cast<uint64_t>(x); }

}  // namespace vyk::dsp

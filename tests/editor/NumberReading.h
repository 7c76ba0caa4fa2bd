// Reading back a number a field shows, to check it against the value the
// field holds.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

namespace vyk::test {

// Whether `shown` is the number `held` to the digits shown: written as %f
// writes it ("-1234.5") or in exponent form ("-1.2e5", "4e-3"), at most
// half a unit of its last digit away. Any other text, or an exponent with
// a plus or a leading zero, reads as no number.
inline bool ReadsAs(const std::string& shown, double held) {
    auto digits = [&shown](size_t& at) {
        const size_t from = at;
        while (at < shown.size() && shown[at] >= '0' && shown[at] <= '9') ++at;
        return at - from;
    };
    size_t at = shown.compare(0, 1, "-") == 0 ? 1 : 0;
    if (digits(at) == 0) return false;
    size_t decimals = 0;
    if (at < shown.size() && shown[at] == '.') {
        ++at;
        decimals = digits(at);
        if (decimals == 0) return false;
    }
    double exponent = 0.0;
    if (at < shown.size() && shown[at] == 'e') {
        const size_t from = ++at;
        if (shown.compare(at, 1, "-") == 0) ++at;
        // The short form: no plus, no leading zero.
        const size_t first = at;
        if (digits(at) == 0 || (shown[first] == '0' && at - first > 1)) return false;
        exponent = std::strtod(shown.c_str() + from, nullptr);
    }
    if (at != shown.size()) return false;
    const double unit = std::pow(10.0, exponent - double(decimals));
    const double off = std::fabs(std::strtod(shown.c_str(), nullptr) - held);
    return off <= unit / 2.0 * (1.0 + 1e-12);
}

// Whether a number reads as zero: no digit but 0.
inline bool ReadsAsZero(const std::string& number) { return number.find_first_of("123456789") == std::string::npos; }

}  // namespace vyk::test

// What the game uses of C++20's library that emscripten's libc++ (13) lacks: floating-point
// to_chars/from_chars and a few std::ranges algorithms. Included ahead of every C++ file of the
// browser build (cmake/WebDeps.cmake); the desktop's libstdc++ has all of it, so there only the
// implementation in web_compat is compiled, for the tests that hold it to libstdc++'s.
#pragma once
#ifdef __cplusplus

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace web_compat {

using std::errc;
using std::from_chars_result;
using std::is_same_v;
using std::string;
using std::to_chars_result;

template <class T> T Parse(const char* text, char** end) {
    if constexpr (is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T> from_chars_result FromChars(const char* first, const char* last, T& value) {
    // from_chars takes no leading space, no '+' and no hexadecimal prefix, unlike strtod.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(*p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
        return {first, errc::invalid_argument};
    string text(first, last);
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) text.resize(static_cast<size_t>(p + 1 - first));
    char* end = nullptr;
    errno = 0;
    const T parsed = Parse<T>(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

template <class T> to_chars_result ToChars(char* first, char* last, T value, bool fixedOnly) {
    string out;
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
    } else {
        // The fewest significant digits that read back as the same value, laid out in fixed
        // notation, or in scientific when that is shorter (fixed wins ties).
        constexpr int maxDigits = is_same_v<T, float> ? 9 : 17;
        char sci[64];
        int digits = 1;
        for (; digits < maxDigits; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            if (Parse<T>(sci, nullptr) == value) break;
        }
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        string mantissa;
        const char* c = sci;
        const bool negative = *c == '-';
        if (negative) ++c;
        for (; *c && *c != 'e'; ++c)
            if (*c != '.') mantissa += *c;
        const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
        while (mantissa.size() > 1 && mantissa.back() == '0')
            mantissa.pop_back();
        const int n = static_cast<int>(mantissa.size());
        string fixed;
        if (exponent >= n - 1) {
            // A whole number: its exact digits (as long as the shortest ones padded with zeros).
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
            fixed = whole;
        } else if (exponent < 0) {
            fixed = "0." + string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
        } else {
            fixed = mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                    mantissa.substr(static_cast<size_t>(exponent + 1));
        }
        string scientific = mantissa.substr(0, 1);
        if (n > 1) scientific += "." + mantissa.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        scientific += e;
        out = (fixedOnly || fixed.size() <= scientific.size()) ? fixed : scientific;
        if (negative) out.insert(out.begin(), '-');
    }
    if (out.size() > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
    for (char ch : out)
        *first++ = ch;
    return {first, errc{}};
}

} // namespace web_compat

#ifdef __EMSCRIPTEN__
namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return web_compat::ToChars(first, last, value, format == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return web_compat::ToChars(first, last, value, format == chars_format::fixed);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return web_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return web_compat::FromChars(first, last, value);
}

namespace ranges {

template <class Range, class Predicate> bool all_of(Range&& range, Predicate predicate) {
    for (auto&& item : range)
        if (!predicate(item)) return false;
    return true;
}
template <class Range, class Predicate> bool any_of(Range&& range, Predicate predicate) {
    for (auto&& item : range)
        if (predicate(item)) return true;
    return false;
}
template <class Range, class Predicate> ptrdiff_t count_if(Range&& range, Predicate predicate) {
    ptrdiff_t count = 0;
    for (auto&& item : range)
        if (predicate(item)) ++count;
    return count;
}

} // namespace ranges

} // namespace std
#endif // __EMSCRIPTEN__

#endif // __cplusplus

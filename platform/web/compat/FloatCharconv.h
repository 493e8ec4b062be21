// Emscripten 3.1.6 ships libc++ 13, which has std::to_chars and
// std::from_chars for integers only. The web build force-includes this header
// (-include) so the engine's calls for doubles compile unchanged: shortest
// round-trip output and from_chars' strict input rules (no leading blanks, no
// "+", no hex prefix), on the C locale, which is the only one a page has.
#pragma once
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
  char buf[40];
  int n = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    n = std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  if (n <= 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(n));
  return {first + n, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  const char* s = text.c_str();
  const bool minus = s[0] == '-';
  const char* digits = s + (minus ? 1 : 0);
  const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  if (text.empty() || s[0] == '+' || std::isspace(static_cast<unsigned char>(s[0])) || hex)
    return {first, errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s, &end);
  if (end == s) return {first, errc::invalid_argument};
  const char* stop = first + (end - s);
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = v;
  return {stop, errc()};
}

}  // namespace std
#endif

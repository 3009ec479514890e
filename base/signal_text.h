// Text building that is safe inside a signal handler: a fixed buffer owned by the
// caller, decimal and hex digits formed by hand, JSON escaping, and write(2). No
// stdio, no allocation, no locks. Text that does not fit is cut.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>

struct SignalText {
  char *buf;
  size_t cap;
  size_t n = 0;

  SignalText(char *b, size_t c) : buf(b), cap(c) {}
  void ch(char c) {
    if (n < cap) buf[n++] = c;
  }
  void put(const char *s) {
    for (; s && *s; s++) ch(*s);
  }
  void u(uint64_t v) {
    char d[24];
    int k = 0;
    do d[k++] = (char)('0' + v % 10);
    while ((v /= 10) != 0);
    while (k) ch(d[--k]);
  }
  void i(int64_t v) {
    if (v < 0) ch('-');
    u(v < 0 ? (uint64_t)0 - (uint64_t)v : (uint64_t)v);
  }
  // Upper-case hex, at least `width` digits.
  void hex(uint64_t v, int width) {
    char d[16];
    int k = 0;
    do d[k++] = "0123456789ABCDEF"[v & 15];
    while ((v >>= 4) != 0 && k < 16);
    while (k < width && k < 16) d[k++] = '0';
    while (k) ch(d[--k]);
  }
  // A JSON string body (no quotes), as host_report_json_escape writes it, at most `limit` bytes of output.
  void json(const char *s, size_t limit) {
    size_t start = n;
    for (const unsigned char *p = (const unsigned char *)(s ? s : ""); *p && n - start + 7 <= limit; p++) {
      unsigned char c = *p;
      if (c == '\\' || c == '"') {
        ch('\\');
        ch((char)c);
      } else if (c == '\n') {
        put("\\n");
      } else if (c == '\r') {
        put("\\r");
      } else if (c == '\t') {
        put("\\t");
      } else if (c < 0x20) {
        put("\\u00");
        ch("0123456789abcdef"[c >> 4]);
        ch("0123456789abcdef"[c & 15]);
      } else {
        ch((char)c);
      }
    }
  }
  // Writes the text to fd (retrying short writes) and empties the buffer; false on error.
  bool flush(int fd) {
    size_t off = 0;
    while (off < n) {
      ssize_t w = ::write(fd, buf + off, n - off);
      if (w <= 0) return false;
      off += (size_t)w;
    }
    n = 0;
    return true;
  }
};

// UTC calendar fields of a time in seconds (signal-safe; no time zone files).
struct SignalUtc {
  int year, month, day, hour, minute, second;
};
inline SignalUtc signal_utc(int64_t t) {
  int64_t days = t / 86400, rem = t % 86400;
  if (rem < 0) {
    rem += 86400;
    days--;
  }
  // Civil date from days since 1970-01-01.
  days += 719468;
  int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  int64_t doe = days - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = (int)(doy - (153 * mp + 2) / 5 + 1);
  int m = (int)(mp < 10 ? mp + 3 : mp - 9);
  int y = (int)(yoe + era * 400 + (m <= 2));
  return SignalUtc{y, m, d, (int)(rem / 3600), (int)(rem / 60 % 60), (int)(rem % 60)};
}

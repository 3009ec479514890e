// Signal-safe text: numbers, escaping as the report writes it, cutting at the end of
// the buffer, and the UTC calendar.
#include "base/signal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/host_report.h"

TEST(SignalText, NumbersAndEscapesMatchTheFormattedForms) {
  char buf[256];
  SignalText t(buf, sizeof buf);
  t.u(0);
  t.ch(' ');
  t.i(-1234567890123LL);
  t.ch(' ');
  t.hex(0x1F, 4);
  t.ch(' ');
  const char *text = "q\" b\\ t\t n\n \x01 \xc3\xa9";
  t.json(text, 128);
  char esc[128];
  host_report_json_escape(text, esc, sizeof esc);
  EXPECT_EQ(std::string(buf, t.n), std::string("0 -1234567890123 001F ") + esc);
}

TEST(SignalText, TextStopsAtTheBufferAndTheEscapeLimit) {
  char buf[8];
  SignalText t(buf, sizeof buf);
  t.put("0123456789");
  EXPECT_EQ(std::string(buf, t.n), "01234567");
  char big[64];
  SignalText j(big, sizeof big);
  j.json("abcdefghij", 10);  // stops when fewer than 7 bytes of the limit remain
  EXPECT_EQ(std::string(big, j.n), "abcd");
}

TEST(SignalText, UtcCalendar) {
  struct {
    int64_t t;
    SignalUtc want;
  } cases[] = {{0, {1970, 1, 1, 0, 0, 0}},
               {951782400, {2000, 2, 29, 0, 0, 0}},
               {1797547729, {2026, 12, 17, 22, 48, 49}},
               {4107542399, {2100, 2, 28, 23, 59, 59}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.t);
    SignalUtc u = signal_utc(c.t);
    EXPECT_EQ(u.year, c.want.year);
    EXPECT_EQ(u.month, c.want.month);
    EXPECT_EQ(u.day, c.want.day);
    EXPECT_EQ(u.hour, c.want.hour);
    EXPECT_EQ(u.minute, c.want.minute);
    EXPECT_EQ(u.second, c.want.second);
  }
}

/*
 * Checks the date formats, the two parsers and the calendar arithmetic, mostly through tables of
 * cases run in a loop. Expected values are whole DateTime objects compared field by field, so a
 * result that gets the date right but disturbs the time also fails. The looped checks print the
 * input that failed, since the line number alone would not tell the cases apart.
 */
#include "engine/time/datetime.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Milliseconds are fixed at 0, which matches what parsing yields, because the text format has no
// place for them.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime{y, mo, d, h, mi, s, 0}; }

TEST(DateTimeTest, FormatsTwelveHourClockInEsMx) {
    struct Case {
        DateTime d;
        const char* full;
        const char* shortTime;
    };
    // The hours sit on the edges of the 12-hour clock: 0 and 12 both show as 12, 11:59:59 is the
    // last second of a. m., and 1 and 23 need the leading zero or the subtraction of 12.
    const std::vector<Case> cases = {
        {at(2020, 3, 5, 16, 7, 9), "05/03/2020 04:07:09 p. m.", "04:07 p. m."},
        {at(2020, 3, 5, 0, 0, 0), "05/03/2020 12:00:00 a. m.", "12:00 a. m."},
        {at(2020, 3, 5, 12, 0, 0), "05/03/2020 12:00:00 p. m.", "12:00 p. m."},
        {at(2021, 12, 31, 11, 59, 59), "31/12/2021 11:59:59 a. m.", "11:59 a. m."},
        {at(2019, 8, 1, 23, 5, 0), "01/08/2019 11:05:00 p. m.", "11:05 p. m."},
        {at(2019, 8, 1, 1, 0, 0), "01/08/2019 01:00:00 a. m.", "01:00 a. m."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFechaHora(c.d), c.full);
        EXPECT_EQ(formatHoraCorta(c.d), c.shortTime);
    }
    EXPECT_EQ(formatFecha(at(2020, 3, 5)), "05/03/2020");
    // A year below 1000 is padded to four digits, the width the parser insists on.
    EXPECT_EQ(formatFecha(at(987, 1, 2)), "02/01/0987");
}

TEST(DateTimeTest, LongDateUsesLowerCaseSpanishMonths) {
    const std::vector<const char*> names = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(nombreMes(m), names[static_cast<std::size_t>(m - 1)]);
    // The months just outside 1..12 give an empty name.
    EXPECT_EQ(nombreMes(0), "");
    EXPECT_EQ(nombreMes(13), "");
    // The long form writes the day without a leading zero, unlike formatFecha.
    EXPECT_EQ(formatFechaLarga(at(2020, 9, 7)), "7 de septiembre de 2020");
    EXPECT_EQ(formatFechaLarga(at(2026, 12, 19)), "19 de diciembre de 2026");
}

TEST(DateTimeTest, ParsesStoredTextAndItsVariants) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Nearly all the rows are one instant written in different ways: dots, case, blanks and
    // leading zeros may vary freely. The two rows at 12 o'clock pin the wrap, where 12 a. m. is
    // hour 0 and 12 p. m. stays 12. The last rows cover a time without designator and a date
    // alone, which reads as midnight.
    const std::vector<Case> cases = {
        {"05/03/2020 04:07:09 p. m.", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 p. m.", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 p.m.", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 pm", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 PM", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 P. M.", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09\xC2\xA0p.\xC2\xA0m.", at(2020, 3, 5, 16, 7, 9)},
        {"5/3/2020 4:07:09 a. m.", at(2020, 3, 5, 4, 7, 9)},
        {"5/3/2020 4:07:09 a.m.", at(2020, 3, 5, 4, 7, 9)},
        {"5/3/2020 4:07:09 am", at(2020, 3, 5, 4, 7, 9)},
        {"5/3/2020 4:07:09 AM", at(2020, 3, 5, 4, 7, 9)},
        {"5/3/2020 4:07:09\xC2\xA0"
         "a.\xC2\xA0m.",
         at(2020, 3, 5, 4, 7, 9)},
        {"5/3/2020 12:00:00 a. m.", at(2020, 3, 5, 0, 0, 0)},
        {"5/3/2020 12:30:00 p. m.", at(2020, 3, 5, 12, 30, 0)},
        {"5/3/2020 16:07:09", at(2020, 3, 5, 16, 7, 9)},  // 24-hour, no designator
        {"29/02/2020", at(2020, 2, 29)},
        {"  1/1/2021  ", at(2021, 1, 1)},
    };
    for (const Case& c : cases) {
        const auto parsed = parseFechaHora(c.text);
        // ASSERT stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(DateTimeTest, RejectsGarbageAndImpossibleDates) {
    // Each text breaks one rule: a day the month lacks, a field with too few or too many digits, a
    // wrong separator, an hour outside 1..12 with a designator or above 23 without one, missing
    // seconds, or something left over after a valid beginning.
    for (const char* text : {"",
                             "hola",
                             "12/2020",
                             "31/02/2020",
                             "29/02/2019",
                             "31/04/2020",
                             "0/1/2020",
                             "1/0/2020",
                             "1/13/2020",
                             "1/1/20",
                             "1/1/20201",
                             "123/1/2020",
                             "1-1-2020",
                             "05/03/2020 13:00:00 p. m.",
                             "05/03/2020 0:10:00 a. m.",
                             "05/03/2020 24:00:00",
                             "05/03/2020 10:60:00",
                             "05/03/2020 10:00:60",
                             "05/03/2020 10:00",
                             "05/03/2020 10:00:00 xm",
                             "05/03/2020 10:00:00 a. m. extra",
                             "05/03/2020x",
                             "05/03/202010:00:00"}) {
        EXPECT_FALSE(parseFechaHora(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeTest, DateOnlyParseReadsTheTextBeforeTheFirstBlank) {
    EXPECT_EQ(parseFecha("05/03/2020 04:07:09 p. m."), at(2020, 3, 5));
    // Only the date is judged, so text after the blank need not be a time.
    EXPECT_EQ(parseFecha("5/3/2020 cualquier cosa"), at(2020, 3, 5));
    // The literal is split because a hex escape takes in every hex digit that follows; joined up,
    // the "04" would become part of \xA0.
    EXPECT_EQ(parseFecha("5/3/2020\xC2\xA0"
                         "04:07"),
              at(2020, 3, 5));
    EXPECT_EQ(parseFecha("28/2/2021"), at(2021, 2, 28));
    // The last text fails because the "x" comes before the blank and so belongs to the date part.
    for (const char* text : {"", "hola", "12/2020", "31/02/2020", "05/03/2020x 04:07:09"}) {
        EXPECT_FALSE(parseFecha(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeTest, FormattedTextParsesBack) {
    // Covers all 24 hours, so each pairing of 12-hour number and designator must lead back to its
    // own hour. The date is a leap day, which the parser accepts only in a leap year.
    for (int h = 0; h < 24; ++h) {
        const DateTime d = at(2024, 2, 29, h, 30, 15);
        EXPECT_EQ(parseFechaHora(formatFechaHora(d)), d) << h;
    }
}

TEST(DateTimeTest, CalendarBasics) {
    EXPECT_TRUE(isLeapYear(2020));
    // 2000 and 1900 differ only in the rule for centuries: divisible by 400 is a leap year,
    // divisible by 100 alone is not.
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2019));
    EXPECT_EQ(daysInMonth(2020, 2), 29);
    EXPECT_EQ(daysInMonth(2021, 2), 28);
    EXPECT_EQ(daysInMonth(2021, 4), 30);
    EXPECT_EQ(daysInMonth(2021, 12), 31);
    EXPECT_EQ(daysInMonth(2021, 13), 0);
    EXPECT_EQ(daysSinceEpoch(1970, 1, 1), 0);
    // 1 March 2000 is the first day of a 400-year era in the day count, and the day before the
    // epoch checks a negative number; both are then converted back.
    EXPECT_EQ(daysSinceEpoch(2000, 3, 1), 11017);
    EXPECT_EQ(daysSinceEpoch(1969, 12, 31), -1);
    EXPECT_EQ(fromDaysSinceEpoch(11017), at(2000, 3, 1));
    EXPECT_EQ(fromDaysSinceEpoch(-1), at(1969, 12, 31));
}

TEST(DateTimeTest, AddMonthsClampsTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The rows clamp to 28, 29 or 30 days, cross the year in both directions, and go back more
    // than a full year (-13). A leap day plus 12 months lands on 28 February.
    const std::vector<Case> cases = {
        {at(2020, 1, 31), 1, at(2020, 2, 29)},
        {at(2021, 1, 31), 1, at(2021, 2, 28)},
        {at(2021, 3, 31), -1, at(2021, 2, 28)},
        {at(2021, 5, 31), 1, at(2021, 6, 30)},
        {at(2021, 12, 15), 1, at(2022, 1, 15)},
        {at(2021, 1, 15), -1, at(2020, 12, 15)},
        {at(2021, 1, 15), -13, at(2019, 12, 15)},
        {at(2020, 2, 29), 12, at(2021, 2, 28)},
        {at(2019, 8, 31, 16, 7, 9), 0, at(2019, 8, 31, 16, 7, 9)},
        {at(2019, 8, 31, 16, 7, 9), 3, at(2019, 11, 30, 16, 7, 9)},  // time kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addMonths(c.from, c.months), c.expected) << formatFechaHora(c.from) << " + " << c.months;
    }
}

TEST(DateTimeTest, AddDaysCrossesMonthsAndYears) {
    struct Case {
        DateTime from;
        int days;
        DateTime expected;
    };
    // Both directions across a leap day and a year's end. Adding 366 to 1 January 2020 reaches the
    // next 1 January because 2020 is a leap year, and the row at 23:59:59 shows that the time is
    // carried over.
    const std::vector<Case> cases = {
        {at(2020, 2, 28), 1, at(2020, 2, 29)},
        {at(2021, 2, 28), 1, at(2021, 3, 1)},
        {at(2020, 12, 31, 23, 59, 59), 1, at(2021, 1, 1, 23, 59, 59)},
        {at(2021, 1, 1), -1, at(2020, 12, 31)},
        {at(2020, 3, 1), -1, at(2020, 2, 29)},
        {at(2020, 1, 1), 366, at(2021, 1, 1)},
        {at(2020, 1, 31), 0, at(2020, 1, 31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addDays(c.from, c.days), c.expected) << formatFechaHora(c.from) << " + " << c.days;
    }
}

}  // namespace
}  // namespace engine

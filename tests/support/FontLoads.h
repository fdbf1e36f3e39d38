#pragma once

// Counts the fonts that threads other than the one that made it load while it lives, and how
// many threads loaded them. Qt asks the font configuration library for a font's settings each
// time a thread loads a font for itself (Qt keeps the loaded fonts of every thread apart), so
// the counter counts those requests.
//
// It stands in for the library's FcConfigSubstitute in the test program that links it and hands
// every call on to the library; one may live at a time.
class FontLoadsElsewhere {
public:
    FontLoadsElsewhere();
    ~FontLoadsElsewhere();

    FontLoadsElsewhere(const FontLoadsElsewhere&) = delete;
    FontLoadsElsewhere& operator=(const FontLoadsElsewhere&) = delete;

    int count() const;
    int threads() const;
};

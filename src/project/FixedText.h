#pragma once

#include <QString>

// A text field of fixed width: whatever is assigned is cut to at most N characters, as the
// records keep their names, models and codes.
template <int N>
class FixedText {
public:
    static constexpr int Width = N;

    FixedText() = default;
    FixedText(const QString& text) : text_(text.left(N)) {}
    FixedText(const char* text) : text_(QString::fromUtf8(text).left(N)) {}

    FixedText& operator=(const QString& text)
    {
        text_ = text.left(N);
        return *this;
    }

    const QString& text() const { return text_; }
    operator const QString&() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedText& a, const QString& b) { return a.text_ == b; }

private:
    QString text_;
};

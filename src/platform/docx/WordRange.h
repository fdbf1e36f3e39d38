#pragma once

#include "platform/docx/DocumentModel.h"

#include <vector>

// A stretch of a document: character ranges of one or more paragraphs, with or without their
// paragraph marks. A range stays valid while the paragraphs it names exist: merging cells or
// replacing a cell's text removes paragraphs of those cells.
struct TextSpan {
    docx::Paragraph* paragraph = nullptr;
    int from = 0;
    int to = 0;
    bool withMark = false;  // the paragraph mark too: text typed later at its end takes the format
};

// The font settings of a range.
class WordFont {
public:
    explicit WordFont(std::vector<TextSpan> spans) : spans_(std::move(spans)) {}

    void SetSize(double points);
    // The size for text set smaller (or larger) than its kind to fit its room: the paragraphs
    // keep the style of the size they had.
    void SetFittedSize(double points);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetSuperscript(bool on);

private:
    template <typename Change>
    void apply(Change change);

    std::vector<TextSpan> spans_;
};

// The paragraph settings of every paragraph a range touches.
class WordParagraphFormat {
public:
    explicit WordParagraphFormat(std::vector<TextSpan> spans) : spans_(std::move(spans)) {}

    void SetAlignment(WdAlignment alignment);
    void SetFirstLineIndent(double points);
    void SetSpaceBefore(double points);
    // The space above paragraphs taken away (or given) to fit their room: the paragraphs keep the
    // style of the space they had.
    void SetFittedSpaceBefore(double points);
    void SetSpaceAfter(double points);
    // Every line exactly this high, whatever its font.
    void SetExactLineHeight(double points);
    // Keeps the paragraph on the page of the paragraph that follows it.
    void SetKeepWithNext(bool keep);

private:
    template <typename Change>
    void apply(Change change);

    std::vector<TextSpan> spans_;
};

class WordRange {
public:
    WordRange() = default;
    explicit WordRange(std::vector<TextSpan> spans) : spans_(std::move(spans)) {}

    WordFont Font() const { return WordFont(spans_); }
    WordParagraphFormat ParagraphFormat() const { return WordParagraphFormat(spans_); }

    // The text, paragraphs separated by '\r'.
    QString Text() const;

    // The last count characters of the range (of its last paragraph, as typed text ends there).
    WordRange LastCharacters(int count) const;

    const std::vector<TextSpan>& spans() const { return spans_; }

private:
    std::vector<TextSpan> spans_;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class XmlStreamWriter;

// An element being written. Elements are written in document order straight into the text:
// appending a child closes whatever deeper elements are still open, so a handle must not be
// used once a later sibling of it (or of one of its ancestors) has been started. Attributes go
// in before the element's first child or text.
class XmlElement {
public:
    XmlElement append_child(const char* name) const;
    const XmlElement& attribute(const char* name, std::string_view value) const;
    const XmlElement& attribute(const char* name, long long value) const;
    void text(std::string_view value) const;
    // Appends XML written by another writer (a fragment) as this element's content.
    void raw(std::string xml) const;

private:
    friend class XmlStreamWriter;
    XmlElement(XmlStreamWriter& writer, std::size_t depth, std::size_t serial)
        : writer_(&writer), depth_(depth), serial_(serial)
    {
    }

    XmlStreamWriter* writer_;
    std::size_t depth_;   // open elements up to and including this one
    std::size_t serial_;  // which element of the document this is, counted from 1
};

// Writes an XML document as one string without building a tree, which keeps writing a large
// document fast and small in memory.
class XmlStreamWriter {
public:
    // Starts the document with its declaration (UTF-8, standalone) and makes room for about
    // `expectedSize` bytes.
    explicit XmlStreamWriter(std::size_t expectedSize = 0);
    // Starts the document as above, handing its text to `sink` in pieces of about `pieceSize`
    // bytes as it is written, so that the reader of a large document starts on it early.
    using PieceSink = std::function<void(std::string piece)>;
    XmlStreamWriter(PieceSink sink, std::size_t pieceSize);

    XmlElement root(const char* name);
    // Starts a fragment instead of a document: the content of an element `name` that another
    // writer writes, without the declaration and without the element's own tags.
    XmlElement fragment(const char* name);
    // Closes every open element and hands over the text (with a sink: its last piece to the
    // sink, and "" here).
    std::string finish();

private:
    friend class XmlElement;
    struct OpenElement {
        const char* name;
        std::size_t serial;
    };

    XmlElement openChild(const XmlElement* parent, const char* name);
    void requireOpen(const XmlElement& element) const;
    void closeDeeperThan(std::size_t depth);
    void endStartTag();
    void requireOpenStartTag(const XmlElement& element) const;
    void appendEscaped(std::string_view value, bool inAttribute);
    void handOverFullPiece();

    std::string text_;
    PieceSink sink_;
    std::size_t pieceSize_ = 0;
    std::vector<OpenElement> open_;
    std::size_t elementCount_ = 0;
    bool startTagOpen_ = false;
    bool fragment_ = false;
};

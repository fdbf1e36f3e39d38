#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class XmlStreamWriter;
class XmlDirect;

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
    friend class XmlDirect;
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
    friend class XmlDirect;
    struct OpenElement {
        const char* name;
        std::size_t length;
        std::size_t serial;
    };

    XmlElement openChild(const XmlElement* parent, const char* name);
    void requireOpen(const XmlElement& element) const;
    void closeDeeperThan(std::size_t depth);
    void endStartTag();
    void requireOpenStartTag(const XmlElement& element) const;
    void appendEscaped(std::string_view value, bool inAttribute);
    void appendAttribute(std::string_view name, std::string_view value, bool escaped);
    void appendAttribute(std::string_view name, long long value);
    void handOverFullPiece();
    // The text written so far, handed over whole.
    std::string takeText();

    // Room for `size` more bytes after the text, where they are written in place and then
    // counted with wrote(): a document is written in millions of small pieces, each of which
    // would otherwise pay for the checks of a string append of its own.
    char* room(std::size_t size)
    {
        if (used_ + size > text_.size())
            grow(size);
        return text_.data() + used_;
    }
    void wrote(std::size_t size) { used_ += size; }
    void append(const char* data, std::size_t size)
    {
        std::memcpy(room(size), data, size);
        wrote(size);
    }
    void append(std::string_view text) { append(text.data(), text.size()); }
    void append(char c) { *room(1) = c, wrote(1); }
    void grow(std::size_t size);

    std::string text_;   // the text in its first used_ bytes; room for more after them
    std::size_t used_ = 0;
    PieceSink sink_;
    std::size_t pieceSize_ = 0;
    std::vector<OpenElement> open_;
    std::size_t elementCount_ = 0;
    bool startTagOpen_ = false;
    bool fragment_ = false;
};

// Elements written straight into a writer's text inside one of its elements, without an
// XmlElement for each: the many small elements of a large document (its cells, paragraphs and
// runs), opened and closed in order by the code that writes them. The text is what XmlElement
// writes: an element closes short ("/>") when nothing was written into it, texts and attribute
// values are escaped. The parent must stay the writer's innermost open element while this is
// used.
class XmlDirect {
public:
    // Writes into `parent`, after whatever it holds so far.
    explicit XmlDirect(const XmlElement& parent);

    void open(std::string_view name)
    {
        writer_.handOverFullPiece();
        endStartTag();
        char* out = writer_.room(name.size() + 1);
        *out = '<';
        std::memcpy(out + 1, name.data(), name.size());
        writer_.wrote(name.size() + 1);
        writer_.startTagOpen_ = true;
    }
    // Closes the element opened last and still open, which is `name`.
    void close(std::string_view name)
    {
        if (writer_.startTagOpen_) {
            writer_.append("/>", 2);
            writer_.startTagOpen_ = false;
            return;
        }
        char* out = writer_.room(name.size() + 3);
        out[0] = '<';
        out[1] = '/';
        std::memcpy(out + 2, name.data(), name.size());
        out[name.size() + 2] = '>';
        writer_.wrote(name.size() + 3);
    }
    // An attribute of the element just opened, before anything is written into it.
    void attribute(std::string_view name, std::string_view value) { writer_.appendAttribute(name, value, true); }
    void attribute(std::string_view name, long long value) { writer_.appendAttribute(name, value); }
    void attribute(std::string_view name, const char* value) { attribute(name, std::string_view(value)); }
    void text(std::string_view value)
    {
        endStartTag();
        writer_.appendEscaped(value, false);
    }
    // An element with nothing in it, or with one attribute.
    void empty(std::string_view name)
    {
        open(name);
        close(name);
    }
    template <typename Value>
    void empty(std::string_view name, std::string_view attributeName, const Value& value)
    {
        open(name);
        attribute(attributeName, value);
        close(name);
    }

private:
    void endStartTag()
    {
        if (writer_.startTagOpen_) {
            writer_.append('>');
            writer_.startTagOpen_ = false;
        }
    }

    XmlStreamWriter& writer_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Thrown where the scanner meets what it does not take on.
struct NotPlainXml {};

// Hands over a text too large to hold whole, piece by piece: appends the next piece to `text`
// and returns true, or returns false at the end. It may throw NotPlainXml.
using XmlTextSource = std::function<bool(std::string& text)>;

// Walks an XML text element by element without building a tree, so that a reader can hand each
// element it wants to the parser on its own. It takes on only the plain form of a document:
// UTF-8, no internal DTD subset, no processing instruction past the declaration, nothing after
// the root element but white space and comments. It finds where elements begin and end and
// checks the end tags of the elements it walks into; it leaves the rest of what makes XML
// well-formed to whoever parses the elements. Anything else throws NotPlainXml.
//
// The texts it returns stay valid until its next call.
class XmlElementScanner {
public:
    // The whole text in memory.
    explicit XmlElementScanner(std::string_view text);
    // The text read piece by piece, of which it holds little more than the element it is at:
    // memory follows the largest element walked over, not the text.
    explicit XmlElementScanner(XmlTextSource source);

    // Past the prolog to the root element's start tag.
    void toRoot();

    // At an element's start tag: reads it. `name` is the element's name and `tag` the tag as
    // written; returns false for an empty element ("<name/>"), whose end this is, and true when
    // its content follows.
    bool readStartTag(std::string& name, std::string_view& tag);

    // Within the content of the element `parent`: true at the start tag of its next child, false
    // once past the parent's end tag. Text, comments and CDATA sections between are passed over.
    bool nextChild(const std::string& parent);

    // At an element's start tag: its name, the position kept.
    std::string peekName();

    // At an element's start tag: past the whole element, which it returns as written.
    std::string_view skipElement();

    // Past the root element: only white space and comments may follow.
    void toEnd();

private:
    [[noreturn]] static void giveUp() { throw NotPlainXml(); }
    bool fill();
    void release();
    bool available(std::size_t count);
    bool at(std::string_view text);
    std::size_t find(std::string_view text);
    void skipPast(std::string_view end);
    void skipSpace();
    void skipComment();
    void skipDoctype();
    bool toMarkup();
    std::size_t nameEnd(std::size_t from);
    std::string readName();

    XmlTextSource m_source;
    std::string m_buffer;
    std::string_view m_text;
    std::size_t m_at = 0;
};
